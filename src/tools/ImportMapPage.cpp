/*
 * Holds a two-column grid, with each import field's caption beside a drop-down of the sheet's
 * first-row titles. enter rebuilds the grid from the session's map only when sourceVersion has
 * changed since the last build, so choices survive moving back and forth. validate writes each
 * chosen column back into the map and makes the preview rows, then bumps rowsVersion so the
 * preview page reloads. It skips making the rows when neither the source nor the choices changed.
 */
#include "ImportMapPage.h"

#include "app/Messages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QStringList Explanation{
    QStringLiteral("源字段名"),
    QStringLiteral("是指在本系统资料中显示的字段名称（中文）"),
    QStringLiteral("对应的Excel字段"),
    QStringLiteral("是指在Excel表格中显示的第一行名称（中文）"),
    QStringLiteral("请从对应的Excel字段列表中选择相对应的项目来，"),
    QStringLiteral("匹配源字段；若没有对应的源字段，请把该源字段"),
    QStringLiteral("清为空白即可。"),
};

} // namespace

ImportMapPage::ImportMapPage(ImportSession &session, QWidget *parent)
    : WizardPage(Title, parent), m_session(session)
{
    setObjectName(QStringLiteral("TabSheet3"));
    // Starts with no rows; enter adds one per field.
    DBGrid2 = new QTableWidget(0, 2, this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels({FieldTitle, ColumnTitle});
    DBGrid2->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    DBGrid2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DBGrid2->setColumnWidth(0, 120);
    DBGrid2->setSelectionMode(QAbstractItemView::NoSelection);
    DBGrid2->verticalHeader()->hide();

    auto *explanation = new QGroupBox(QStringLiteral("说明"), this);
    auto *lines = new QVBoxLayout(explanation);
    for (int i = 0; i < Explanation.size(); ++i) {
        auto *line = new QLabel(Explanation.at(i), explanation);
        // The two terms stand out from the sentences that explain them.
        if (i == 0 || i == 2) {
            QFont bold = line->font();
            bold.setBold(true);
            line->setFont(bold);
        }
        lines->addWidget(line);
    }
    lines->addStretch(1);
    explanation->setFixedWidth(300);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(DBGrid2, 1);
    layout->addWidget(explanation);
}

bool ImportMapPage::enter()
{
    // The same worksheet as before: the choices made for it stay.
    if (m_shownVersion == m_session.sourceVersion)
        return true;
    QString error;
    // The stored map is loaded again for each new source. On failure the error is shown and false
    // is passed back to the wizard.
    if (!m_session.import.loadMap(&error)) {
        ShowMess(this, error, MessageKind::Error);
        return false;
    }
    QStringList titles;
    // Titles come only from the first row, trimmed, with blanks dropped and repeats kept once; for
    // example, " Name", "", "Name", "Age" gives Name, Age. Without a sheet only the blank choice
    // is offered.
    if (const WorkbookSheet *sheet = m_session.sheet())
        for (const QString &title : sheet->rows.value(0))
            if (!title.trimmed().isEmpty() && !titles.contains(title.trimmed()))
                titles << title.trimmed();

    const QList<ImportField> &fields = m_session.import.fields();
    DBGrid2->clearContents();
    DBGrid2->setRowCount(int(fields.size()));
    for (int f = 0; f < fields.size(); ++f) {
        auto *caption = new QTableWidgetItem(fields.at(f).caption);
        caption->setFlags(Qt::ItemIsEnabled);
        DBGrid2->setItem(f, 0, caption);
        auto *choice = new QComboBox(DBGrid2);
        choice->setObjectName(QStringLiteral("cbbColumn_") + fields.at(f).field);
        // Index 0 is the blank choice, meaning the field is not imported.
        choice->addItem(QString());
        choice->addItems(titles);
        // A stored column the sheet lacks is not offered: the field starts out not imported.
        const QString stored = fields.at(f).column;
        int at = 0;
        // Matches case-insensitively from index 1 and stops at the first hit; no match leaves 0,
        // the blank.
        for (int i = 1; i < choice->count() && at == 0; ++i)
            if (choice->itemText(i).compare(stored, Qt::CaseInsensitive) == 0)
                at = i;
        choice->setCurrentIndex(at);
        DBGrid2->setCellWidget(f, 1, choice);
    }
    m_shownVersion = m_session.sourceVersion;
    return true;
}

QComboBox *ImportMapPage::columnChoice(int field) const
{
    return qobject_cast<QComboBox *>(DBGrid2->cellWidget(field, 1));
}

WizardPage::Leave ImportMapPage::validate()
{
    // The source version leads the list, so a new workbook with the same column choices still
    // counts as changed.
    QStringList madeFrom{QString::number(m_session.sourceVersion)};
    for (int f = 0; f < DBGrid2->rowCount(); ++f) {
        if (const QComboBox *choice = columnChoice(f)) {
            // Each choice is written to the map whether or not the rows are rebuilt; a blank
            // clears the field's column.
            m_session.import.setColumn(f, choice->currentText());
            madeFrom << choice->currentText();
        }
    }
    // Unchanged since the preview was made: the preview keeps the operator's edits.
    if (madeFrom == m_madeFrom)
        return Leave::Go;
    const WorkbookSheet *sheet = m_session.sheet();
    QString error;
    // Rows are made into the session from the current sheet; without a sheet, or on failure, the
    // page stays and shows the error.
    if (!sheet || !m_session.import.rowsOf(*sheet, &m_session.rows, &error)) {
        ShowMess(this, error, MessageKind::Warning);
        return Leave::Stay;
    }
    // Remembered only on success, so a failed attempt is made again on the next try.
    m_madeFrom = madeFrom;
    // Tells the preview page to reload the rows instead of keeping its edits.
    ++m_session.rowsVersion;
    return Leave::Go;
}
