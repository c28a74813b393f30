/*
 * Implements the numbered-editor base. afterLoad fills and locks the number box, and numberChecks
 * supplies the empty-number check. settleInSave settles the number inside the save's transaction,
 * and moveToSaved moves the list to the saved number. Every step reaches the number box only
 * through the control name held in m_numbering.
 */
#include "NumberedEditor.h"

#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/NumberSeries.h"
#include "db/DataSet.h"
#include "widgets/ReadOnlyLook.h"

#include <QLineEdit>

NumberedEditor::NumberedEditor(const QString &objectName, const QString &title, Numbering numbering,
                               QWidget *parent)
    : EditorDialog(objectName, numbering.table, {title, {}, {}}, parent),
      m_numbering(std::move(numbering))
{
}

QLineEdit *NumberedEditor::codeBox() const
{
    return static_cast<QLineEdit *>(input(m_numbering.codeControl));
}

QList<EditorCheck> NumberedEditor::numberChecks()
{
    // Only one rule: the code box must not be empty.
    return {{m_numbering.codeControl, EditorCheck::Rule::NotEmpty, m_numbering.emptyMessage}};
}

QString NumberedEditor::nextNumber() const
{
    const QString next =
        dm().NextCode(QStringLiteral("select max(F_code) from ") + m_numbering.table, Digits);
    // An empty result means no next code could be made. The box is then left empty, and afterLoad
    // leaves it open for typing.
    if (next.isEmpty())
        return {};
    // Past a widened series the text maximum lags behind (A9999 sorts after A10000).
    return NumberSeries::firstFree(dm().db(), m_numbering.table, next, Digits).code;
}

NumberedEditor::Settled NumberedEditor::settleInSave(Db &db, QVariantMap &values)
{
    // The number of a changed row is not written.
    if (EditMode)
        return {};
    // The code checked is the one about to be inserted, read from the save's parameter values.
    const QString code = values.value(m_numbering.codeParam).toString();
    const std::optional<bool> taken = NumberSeries::isTaken(db, m_numbering.table, code);
    // When the database gives no answer, the save fails rather than risk writing a duplicate.
    if (!taken)
        return {Settled::Outcome::Failed, {}, {}};
    if (!*taken)
        return {};
    const Settled duplicate{Settled::Outcome::Refused, m_numbering.duplicateMessage,
                            m_numbering.codeControl};
    if (!Globals::AutoCode)
        return duplicate;
    // Another copy took the generated number meanwhile: the next free one is used silently.
    const NumberSeries::Free free = NumberSeries::firstFree(db, m_numbering.table, code, Digits);
    // No free code but a message is a plain duplicate refusal. No code and no message means the
    // lookup itself failed.
    if (free.code.isEmpty())
        return free.message.isEmpty() ? Settled{Settled::Outcome::Failed, {}, {}} : duplicate;
    // Both the parameter and the box change, so the written row and the shown number agree.
    values.insert(m_numbering.codeParam, free.code);
    codeBox()->setText(free.code);
    return {};
}

void NumberedEditor::afterLoad(bool change)
{
    QLineEdit *code = codeBox();
    // For example, when adding with AutoCode on, the box gets nextNumber(). If that is empty, the
    // box stays editable and focus for the next record goes back to the code.
    const bool generate = !change && Globals::AutoCode;
    if (generate)
        code->setText(nextNumber());
    // A number that could not be made is typed by the operator.
    const bool generated = generate && !code->text().isEmpty();
    setReadOnlyLook(code, change || generated);
    setNextRecordFocus(generated ? m_numbering.nameControl : m_numbering.codeControl);
}

void NumberedEditor::moveToSaved(DataSet &source, qint64)
{
    // The saved row is found by the box's trimmed text, which settleInSave may have replaced. The
    // id is not used.
    source.locate(u"F_code", codeBox()->text().trimmed(), DataSet::Match::Exact);
}
