/*
 * Shows the session's rows in an editable table over ImportPreviewModel and keeps a cached list of
 * cell problems for each row. Problems are refreshed after every edit through the model's edited
 * signal. enter reloads the model only when rowsVersion changed; otherwise it keeps the operator's
 * edits and checks the keys again. validate rechecks and refuses, naming the problem rows, while
 * any remain; otherwise it writes all rows through the session's WorkbookImport with progress
 * signals. A context menu sets one column over the selected rows or deletes rows.
 */
#include "ImportPreviewPage.h"

#include "ImportPreviewModel.h"

#include "app/Messages.h"
#include "codes/ValueInputDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int ColumnWidth = 75;

const QStringList Explanation{
    QStringLiteral("以上表格处于预览状态，未正式导入数据库中"),
    QStringLiteral("你可以在些表格中将各项补充完整"),
    QStringLiteral("要批量修改时，请先把鼠标移动在左边的固定列上，当鼠标变为黑箭头时，再配合CTRL或"
                   "SHIFT键"),
    QStringLiteral("来选择要修改的行，然后右键点击要修改的某列，在弹出的对话框中输入要修改的值即可"
                   "。"),
    QStringLiteral(
        "对于不需要导入的行（系统中不允许导入空行，如果出现空行，可以选中空行），然后删除"
        "。"),
};

} // namespace

ImportPreviewPage::ImportPreviewPage(ImportSession &session, QWidget *parent)
    : WizardPage(Title, parent), m_session(session)
{
    setObjectName(QStringLiteral("TabSheet4"));
    m_model = new ImportPreviewModel(this);
    DBGrid3 = new QTableView(this);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setModel(m_model);
    DBGrid3->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid3->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid3->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    // Row height is the font height plus 6 pixels; for example, a 13-pixel font gives 19-pixel
    // rows.
    DBGrid3->verticalHeader()->setDefaultSectionSize(DBGrid3->fontMetrics().height() + 6);
    DBGrid3->setContextMenuPolicy(Qt::CustomContextMenu);

    actBatchChange = new QAction(QStringLiteral("批量修改当前所选列"), this);
    actBatchChange->setObjectName(QStringLiteral("actBatchChange"));
    actDeleteRows = new QAction(QStringLiteral("删除当前指定所选行"), this);
    actDeleteRows->setObjectName(QStringLiteral("actDeleteRows"));
    connect(actBatchChange, &QAction::triggered, this, [this] {
        // From the menu this is the column under the mouse; triggered any other way, m_menuColumn
        // is -1 and the current cell's column is used.
        batchChange(m_menuColumn >= 0 ? m_menuColumn : DBGrid3->currentIndex().column());
    });
    connect(actDeleteRows, &QAction::triggered, this, &ImportPreviewPage::deleteRows);
    connect(DBGrid3, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // The column is -1 when the click lands outside any cell. It is reset after the modal menu
        // closes, so a later trigger falls back to the current column.
        m_menuColumn = DBGrid3->indexAt(at).column();
        QMenu menu(this);
        menu.addAction(actBatchChange);
        menu.addAction(actDeleteRows);
        menu.exec(DBGrid3->viewport()->mapToGlobal(at));
        m_menuColumn = -1;
    });
    // An edit rechecks the rows it names; removal sends an empty list, which rechecks every row.
    connect(m_model, &ImportPreviewModel::edited, this, &ImportPreviewPage::recheck);

    lblProblems = new QLabel(this);
    lblProblems->setObjectName(QStringLiteral("lblProblems"));
    lblProblems->setStyleSheet(QStringLiteral("color: #c00000"));
    lblProblems->setWordWrap(true);
    lblProblems->hide();

    auto *explanation = new QGroupBox(QStringLiteral("说明"), this);
    auto *lines = new QVBoxLayout(explanation);
    lines->setSpacing(2);
    for (const QString &text : Explanation) {
        auto *line = new QLabel(text, explanation);
        line->setWordWrap(true);
        lines->addWidget(line);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid3, 1);
    layout->addWidget(lblProblems);
    layout->addWidget(explanation);
}

bool ImportPreviewPage::enter()
{
    if (m_rowsVersion == m_session.rowsVersion) {
        recheck({-1}); // the keys again: the table may have changed meanwhile
        return true;
    }
    m_rowsVersion = m_session.rowsVersion;
    m_model->setFields(m_session.import.fields());
    m_model->setRows(m_session.rows);
    // The cache belongs to the old rows; recheck with no rows named rebuilds it for every row.
    m_cellProblems.clear();
    recheck();
    return true;
}

QList<int> ImportPreviewPage::selectedRows() const
{
    QList<int> rows;
    // selectedRows lists only rows whose every column is selected, so rows are picked from the row
    // header, not by single cells.
    for (const QModelIndex &index : DBGrid3->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ImportPreviewPage::batchChange(int column)
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        ShowMess(this, SelectRowsFirst, MessageKind::Information);
        return;
    }
    if (column < 0 || column >= m_model->columnCount())
        return;
    ValueInputDialog input(this);
    QString value;
    // Blank input after trimming changes nothing.
    input.InputValue(m_model->fields().at(column).field, value);
    if (!value.trimmed().isEmpty())
        m_model->setValue(rows, column, value.trimmed());
}

void ImportPreviewPage::deleteRows()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        // With no whole rows selected, only the current row is offered for deletion.
        const int current = DBGrid3->currentIndex().row();
        if (current >= 0 &&
            ShowMess(this, DeleteCurrentQuestion, MessageKind::Question) == Answer::Yes)
            m_model->removeRowsAt({current});
        return;
    }
    if (ShowMess(this, DeleteSelectedQuestion, MessageKind::Question) == Answer::Yes) {
        DBGrid3->clearSelection();
        m_model->removeRowsAt(rows);
    }
}

void ImportPreviewPage::recheck(const QList<int> &rows)
{
    // A check of every cell takes a while on a sheet of many rows; an edit checks only its own.
    const QList<ImportRow> &all = m_model->rows();
    const WorkbookImport &import = m_session.import;
    // A full check runs when no rows are named or when the cache size no longer matches the model,
    // as after removal. The list {-1} names no valid row, so it keeps the cache and only redoes
    // the key check.
    if (rows.isEmpty() || m_cellProblems.size() != all.size()) {
        m_cellProblems.clear();
        for (int r = 0; r < all.size(); ++r)
            m_cellProblems << import.cellProblems(r, all.at(r));
    } else {
        for (const int r : rows)
            if (r >= 0 && r < all.size())
                m_cellProblems[r] = import.cellProblems(r, all.at(r));
    }
    QList<ImportProblem> problems;
    for (const QList<ImportProblem> &row : std::as_const(m_cellProblems))
        problems << row;
    problems << import.keyProblems(all);
    // A stable sort by row keeps the relative order of problems within a row, cell problems before
    // key problems.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const ImportProblem &a, const ImportProblem &b) { return a.row < b.row; });
    m_model->setProblems(problems);
    showProblems();
}

void ImportPreviewPage::showProblems()
{
    const QList<ImportProblem> &problems = m_model->problems();
    lblProblems->setVisible(!problems.isEmpty());
    if (problems.isEmpty())
        return;
    // The label gives the refused rows and describes only the first problem.
    lblProblems->setText(WorkbookImport::HasProblems.arg(WorkbookImport::refusedRows(problems)) +
                         QStringLiteral("\n") +
                         WorkbookImport::describe(m_model->rows(), problems.first()));
}

void ImportPreviewPage::refuse()
{
    const QList<ImportProblem> &problems = m_model->problems();
    QStringList lines{WorkbookImport::HasProblems.arg(WorkbookImport::refusedRows(problems))};
    // Only the first NamedRows problems are described; for example, 14 problems give 10 lines and
    // an ellipsis.
    for (int i = 0; i < problems.size() && i < NamedRows; ++i)
        lines << WorkbookImport::describe(m_model->rows(), problems.at(i));
    if (problems.size() > NamedRows)
        lines << QStringLiteral("……");
    const ImportProblem &first = problems.first();
    // A whole-row problem has field -1, so column 0 is selected; a negative row leaves the current
    // cell where it is.
    if (first.row >= 0)
        DBGrid3->setCurrentIndex(m_model->index(first.row, std::max(0, first.field)));
    ShowMess(this, lines.join(u'\n'), MessageKind::Warning);
}

bool ImportPreviewPage::write()
{
    const QList<ImportRow> rows = m_model->rows();
    emit progress(0, int(rows.size()));
    QList<ImportProblem> problems;
    QString error;
    const bool written = m_session.import.write(
        rows,
        [this](int done, int total) {
            emit progress(done, total);
            // Events are processed so the progress bar repaints, with user input excluded so the
            // grid cannot be edited mid-write; the callback always returns true.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return true;
        },
        &problems, &error);
    emit progressDone();
    // Problems from the write are put in the grid and refused the same way as check failures, and
    // the page stays.
    if (!written && !problems.isEmpty()) {
        // Another copy of the program added a key since the preview was checked.
        m_model->setProblems(problems);
        showProblems();
        refuse();
        return false;
    }
    // Any other failure shows the general failure message and also keeps the page.
    ShowMess(this, written ? WorkbookImport::Succeeded : WorkbookImport::Failed,
             written ? MessageKind::Information : MessageKind::Error);
    return written;
}

WizardPage::Leave ImportPreviewPage::validate()
{
    recheck({-1}); // the keys again: another copy may have added one meanwhile
    // Any problem, in a cell or a key, blocks writing.
    if (!m_model->problems().isEmpty()) {
        refuse();
        return Leave::Stay;
    }
    // The wizard moves on only after a successful write.
    return write() ? Leave::Go : Leave::Stay;
}
