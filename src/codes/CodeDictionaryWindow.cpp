/*
 * Runs the code dictionary as a fixed-size modal dialog: one tab per code type over a one-column
 * grid of names held in m_codes, the list window's own data set. Choosing a tab sets m_codeType
 * and reopens the set through openCodes(), which also takes m_batch's snapshot.
 * EnableBrowseButtons() switches between the browse and edit states and keeps m_editing in step.
 * 保存 commits the open cell, stamps the type, collects the pending changes, writes them and reopens
 * on the same row. 取消 only reopens, which drops unsaved rows. 删除 writes at once and then logs.
 */
#include "CodeDictionaryWindow.h"

#include "CodeStatements.h"
#include "CodeTypeTabs.h"
#include "CodeTypes.h"

#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/Messages.h"
#include "app/WindowPlacement.h"
#include "grids/DataGrid.h"
#include "grids/GridModel.h"
#include "output/PrintGrid.h"
#include "widgets/EnterMovesFocus.h"
#include "widgets/WindowKeys.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString IdField = QStringLiteral("F_ID");
const QString NameField = QStringLiteral("F_Name");
constexpr int NameColumnWidth = 269;

} // namespace

CodeDictionaryWindow::CodeDictionaryWindow(QWidget *parent)
    : ListWindow(QStringLiteral("TFrmCodeMan"), Caption, QString(), parent), m_codes(*rows())
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Starts on the first type, the one matching tab 0, which firstShow() selects.
    m_codeType = CodeTypes::all().front().key;

    setTools({Tools::New, Tools::Edit, Tools::Delete, Tools::Separator, Tools::Save, Tools::Cancel,
              Tools::Separator, Tools::Print, Tools::Refresh, Tools::Separator, Tools::Exit});
    // Save and Cancel start disabled because the window opens in the browse state, even though
    // EnableBrowseButtons has not run yet.
    action(Tools::Save.objectName)->setEnabled(false);
    action(Tools::Cancel.objectName)->setEnabled(false);
    setStatusPanels({120, 120, 50, 50});

    PageControl1 = new CodeTypeTabs(this);
    setFilterBar(PageControl1);

    GridColumn name;
    name.fieldName = NameField;
    name.title = FirstTitle;
    name.width = NameColumnWidth;
    // The column itself is writable, but the grid as a whole stays read-only until 新增 or 修改 turns
    // editing on.
    name.readOnly = false;
    DBGridEh1->setColumns({name});
    DBGridEh1->setEditable(false);
    DBGridEh1->setMinimumSize(560, 300);
    // With a fixed-size constraint the dialog takes its layout's size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Connects one tool's action, found by its object name, to a member handler.
    const auto on = [this](const ToolAction &tool, void (CodeDictionaryWindow::*handler)()) {
        connect(action(tool.objectName), &QAction::triggered, this, handler);
    };
    on(Tools::New, &CodeDictionaryWindow::tbNewClick);
    on(Tools::Edit, &CodeDictionaryWindow::tbEditClick);
    on(Tools::Delete, &CodeDictionaryWindow::tbDelClick);
    on(Tools::Save, &CodeDictionaryWindow::tbSaveClick);
    on(Tools::Cancel, &CodeDictionaryWindow::tbCancelClick);
    on(Tools::Print, &CodeDictionaryWindow::tbPrintClick);
    on(Tools::Refresh, &CodeDictionaryWindow::tbRefreshClick);
    connect(PageControl1, &CodeTypeTabs::currentChanged, this,
            &CodeDictionaryWindow::PageControl1Change);

    // In the edit state Down on the last row appends a row, as typing a list of names asks.
    keys()->bind(
        Qt::Key_Down, [this] { moveDownInGrid(); }, [this] { return m_editing && gridHasFocus(); });
}

void CodeDictionaryWindow::run(QWidget *mainWindow)
{
    // The window lives on the stack, so it is destroyed as soon as exec() returns.
    CodeDictionaryWindow window(mainWindow);
    DispFormPos(&window, 1);
    window.exec();
}

void CodeDictionaryWindow::firstShow()
{
    setGridTitle(FirstTitle);
    m_codeType = CodeTypes::all().front().key;
    // The set is opened here directly rather than left to the tab change that follows.
    openCodes();
    PageControl1->setCurrentIndex(0);
}

void CodeDictionaryWindow::EnableBrowseButtons(bool browsing)
{
    // Browse tools follow browsing while Save and Cancel take the opposite state. The tabs are
    // locked while editing, because a tab change would reopen the set and lose the pending rows.
    for (const ToolAction *tool :
         {&Tools::New, &Tools::Edit, &Tools::Delete, &Tools::Exit, &Tools::Refresh, &Tools::Print})
        action(tool->objectName)->setEnabled(browsing);
    PageControl1->setEnabled(browsing);
    action(Tools::Save.objectName)->setEnabled(!browsing);
    action(Tools::Cancel.objectName)->setEnabled(!browsing);
    m_editing = !browsing;
}

void CodeDictionaryWindow::PageControl1Change(int index)
{
    SelectCodeType(index);
}

void CodeDictionaryWindow::SelectCodeType(int index)
{
    QAbstractButton *tab = PageControl1->tab(index);
    // An index with no tab is ignored. The type key comes from the tab's object name, and the
    // tab's text becomes the column title.
    if (!tab)
        return;
    m_codeType = CodeTypes::keyFromTabName(tab->objectName());
    setGridTitle(tab->text());
    openCodes();
}

void CodeDictionaryWindow::StampCodeType()
{
    // Repainting is suspended while every row's type is set, so the grid redraws once instead of
    // once per row.
    DBGridEh1->setUpdatesEnabled(false);
    CodeBatch::stampCodeType(m_codes, m_codeType);
    DBGridEh1->setUpdatesEnabled(true);
}

void CodeDictionaryWindow::openCodes(int currentRow)
{
    const SqlStatement query = CodeStatements::codesOfType(m_codeType);
    // Reopening replaces the rows and the snapshot together, so pendingChanges() compares against
    // what was just read.
    dm().OpenQuery(query.sql, m_codes, query.params);
    m_batch.remember(m_codes);
    // A row past the end is clamped: with 5 rows and currentRow 7, the cursor moves to row 4. A
    // value of 0 or less keeps the position the query gave.
    if (currentRow > 0 && !m_codes.isEmpty())
        m_codes.moveTo(std::min(currentRow, m_codes.rowCount() - 1));
}

void CodeDictionaryWindow::setGridTitle(const QString &title)
{
    GridColumn column = DBGridEh1->columnAt(0);
    column.title = title;
    DBGridEh1->setColumn(0, column);
}

QString CodeDictionaryWindow::currentCaption() const
{
    const CodeType *type = CodeTypes::find(m_codeType);
    // An unknown key gives an empty caption instead of failing.
    return type ? type->caption : QString();
}

QString CodeDictionaryWindow::deleteQuestion() const
{
    // Keeps the caption's blanks and quotes it, with the name following directly after the closing
    // quote.
    return QStringLiteral("真的要删除 ") + QLatin1Char('"') + currentCaption() + QLatin1Char('"') +
           m_codes.fieldText(NameField) + QStringLiteral("吗？");
}

QString CodeDictionaryWindow::deleteLogEntry() const
{
    // The tab caption without the blanks that space it out on the tab: "删除选项设置：职务 会计！".
    return QStringLiteral("删除") + Caption + QStringLiteral("：") +
           currentCaption().remove(QLatin1Char(' ')) + QLatin1Char(' ') +
           m_codes.fieldText(NameField) + QStringLiteral("！");
}

void CodeDictionaryWindow::tbNewClick()
{
    // Checked before entering the edit state, so a set that could not be read never leaves Save
    // and Cancel enabled.
    if (m_codes.fieldIndex(NameField) < 0)
        return; // the type's codes could not be read (already reported)
    EnableBrowseButtons(false);
    DBGridEh1->setEditable(true);
    appendRowAndEdit();
}

void CodeDictionaryWindow::tbEditClick()
{
    // 修改 on an empty type refuses because there is no row to edit; 新增 adds the first code.
    if (m_codes.isEmpty()) {
        ShowMess(this, NothingToEditMessage, MessageKind::Error);
        return;
    }
    EnableBrowseButtons(false);
    DBGridEh1->setEditable(true);
    DBGridEh1->view()->setFocus();
}

void CodeDictionaryWindow::tbSaveClick()
{
    // The open cell editor is committed first. Otherwise the name being typed would not reach the
    // set before the changes are collected.
    DBGridEh1->commitCellEdit();
    StampCodeType();
    const std::vector<CodeBatch::Change> changes = m_batch.pendingChanges(m_codes);
    if (const CodeBatch::Change *blank = CodeBatch::firstBlankName(changes)) {
        ShowMess(this, EmptyNameMessage, MessageKind::Information);
        // The blank change is found by its storage row, mapped back through sourceRow(), and
        // opened in the cell editor so it can be fixed in place. Nothing is written.
        for (int row = 0; row < m_codes.rowCount(); ++row)
            if (m_codes.sourceRow(row) == blank->row)
                editRow(row);
        return;
    }
    const DbResult written = CodeBatch::write(dm().db(), changes);
    if (!written) {
        // Nothing was written; the window stays in the edit state with every change pending.
        ShowMess(this, SaveFailedMessage + QLatin1Char('\n') + written.error, MessageKind::Error);
        return;
    }
    // Only a successful write returns to browsing. The reload then renews the snapshot, so the
    // written rows stop counting as pending.
    EnableBrowseButtons(true);
    DBGridEh1->setEditable(false);
    openCodes(m_codes.currentRow());
}

void CodeDictionaryWindow::tbCancelClick()
{
    // The cell edit is cancelled, not committed, and the reload reads the stored rows again,
    // discarding appended and changed ones.
    DBGridEh1->cancelCellEdit();
    EnableBrowseButtons(true);
    DBGridEh1->setEditable(false);
    openCodes(m_codes.currentRow());
}

void CodeDictionaryWindow::tbDelClick()
{
    if (m_codes.isEmpty() || m_codes.currentRow() < 0) {
        ShowMess(this, NothingToDeleteMessage, MessageKind::Information);
        return;
    }
    if (ShowMess(this, deleteQuestion(), MessageKind::Question) == Answer::No)
        return;
    // The row and the log entry are taken before deleting, because both read the current row,
    // which the delete and the reload change.
    const int row = m_codes.currentRow();
    const QString entry = deleteLogEntry();
    const DbResult removed = CodeBatch::remove(dm().db(), m_codes.fieldValue(IdField).toLongLong());
    if (!removed) {
        ShowMess(this, DataModule::DeleteFailed + QLatin1Char('\n') + removed.error,
                 MessageKind::Error);
        return;
    }
    // The log is written only after a successful delete, and the set is reopened near the deleted
    // row's position.
    dm().WriteLog(entry);
    openCodes(row);
}

void CodeDictionaryWindow::tbPrintClick()
{
    // Prints the grid's columns and rows under the current column title followed by 设置.
    PrintGrid(DBGridEh1->columns(), m_codes, DBGridEh1->columnAt(0).title + QStringLiteral("设置"),
              1, QStringLiteral("date"), QString(), this);
}

void CodeDictionaryWindow::tbRefreshClick()
{
    openCodes(m_codes.currentRow());
}

void CodeDictionaryWindow::tbExitClick()
{
    close();
}

void CodeDictionaryWindow::moveDownInGrid()
{
    // Commits the cell before moving so the typed name is kept, then steps down when a row lies
    // below. On an empty set the current row is -1, which is not below -1, so a first row is
    // appended.
    DBGridEh1->commitCellEdit();
    const int row = m_codes.currentRow();
    if (row < m_codes.rowCount() - 1) {
        m_codes.moveTo(row + 1);
        return;
    }
    // A blank appended row is not followed by another one.
    const bool blankAppended = row >= 0 && m_codes.value(row, IdField).isNull() &&
                               m_codes.text(row, NameField).trimmed().isEmpty();
    if (!blankAppended)
        appendRowAndEdit();
}

void CodeDictionaryWindow::appendRowAndEdit()
{
    DBGridEh1->commitCellEdit();
    // appendRow() returns the new row's index, which is opened in the cell editor at once.
    editRow(m_codes.appendRow());
}

void CodeDictionaryWindow::editRow(int row)
{
    QTableView *view = DBGridEh1->view();
    // Focus, then current index, then edit: the editor opens on column 0 of the given row inside
    // the focused view.
    view->setFocus();
    const QModelIndex index = DBGridEh1->model()->index(row, 0);
    view->setCurrentIndex(index);
    view->edit(index);
}

bool CodeDictionaryWindow::gridHasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    // Counts the grid and any widget inside it, such as the view or an open cell editor, so Down
    // is taken over only while the operator works in the grid.
    return focus && (focus == DBGridEh1 || DBGridEh1->isAncestorOf(focus));
}
