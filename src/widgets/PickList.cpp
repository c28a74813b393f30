/*
 * Fills combo boxes from the first column of a query and picks items in them. When the query
 * fails, FillPickList shows an error message and leaves the box as it was. Otherwise it replaces
 * the items with a blank first item followed by the non-blank texts, keeping what the box showed.
 * RefillPickListOnEnter attaches a filter object that repeats the fill each time the box gets the
 * focus, so the list takes in rows added since.
 */
#include "PickList.h"

#include "app/DataModule.h"
#include "app/Messages.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QListView>
#include <QSignalBlocker>

void FillPickList(const QString &sql, QComboBox *box)
{
    FillPickList(sql, {}, box);
}

void FillPickList(const QString &sql, const SqlParams &params, QComboBox *box)
{
    if (!box)
        return;
    const QueryResult result = dm().db().query(sql, params);
    if (!result.ok) {
        ShowMess(DataModule::OperationFailed, MessageKind::Error);
        return;
    }
    const ResultSet &rows = result.rows;
    QStringList items;
    items.reserve(rows.rowCount() + 1);
    // The blank item at index 0 is what a list-only box falls back to when its shown text is no
    // longer in the new list.
    items.append(QString());
    if (rows.columnCount() > 0) {
        for (int row = 0; row < rows.rowCount(); ++row) {
            QString text = rows.text(row, 0);
            if (!text.trimmed().isEmpty())
                items.append(std::move(text));
        }
    }

    // Blocks the box's signals so that clearing and refilling report no index or text changes to
    // whatever is connected.
    const QSignalBlocker blocker(box);
    const QString shown = box->currentText();
    const bool editable = box->isEditable();
    // One row height for all items: the pop-up need not measure 20,000 of them.
    if (auto *view = qobject_cast<QListView *>(box->view()))
        view->setUniformItemSizes(true);
    box->clear();
    box->addItems(items);
    if (editable) {
        box->setEditText(shown);
    } else {
        const int index = shown.isEmpty() ? 0 : box->findText(shown, Qt::MatchExactly);
        box->setCurrentIndex(index < 0 ? 0 : index);
    }
}

void SelectPickListItem(const QString &value, QComboBox *box)
{
    if (!box)
        return;
    const QString wanted = value.trimmed();
    int match = -1;
    // Searches from the end, so among items equal after trimming and ignoring case the last one is
    // chosen. With no match the current item stays.
    for (int i = box->count() - 1; i >= 0 && match < 0; --i)
        if (box->itemText(i).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            match = i;
    if (match >= 0)
        box->setCurrentIndex(match);
}

void makeEditablePickBox(QComboBox *box)
{
    box->setEditable(true);
    // Typed text is never added to the items. The completer fills in the first item that starts
    // with what was typed, in any case.
    box->setInsertPolicy(QComboBox::NoInsert);
    if (QCompleter *completer = box->completer()) {
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::InlineCompletion);
    }
}

void makeListOnlyPickBox(QComboBox *box)
{
    box->setEditable(false);
}

void FillPickList(const SqlStatement &statement, QComboBox *box)
{
    FillPickList(statement.sql, statement.params, box);
}

namespace {

// Lives as a child of its box and refills it on every focus-in.
class RefillOnEnter : public QObject {
public:
    RefillOnEnter(QComboBox *box, SqlStatement statement)
        : QObject(box), m_box(box), m_statement(std::move(statement))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusIn)
            FillPickList(m_statement, m_box);
        // Returns false so the focus-in still reaches the box after the refill.
        return false;
    }

private:
    QComboBox *m_box;
    SqlStatement m_statement;
};

} // namespace

void RefillPickListOnEnter(QComboBox *box, const SqlStatement &statement)
{
    new RefillOnEnter(box, statement);
}
