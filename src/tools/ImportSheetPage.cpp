/*
 * Lets the operator pick one worksheet of the workbook held in the shared ImportSession, and
 * previews its rows in a read-only grid through a SheetModel. enter refills the combo box from the
 * session's workbook and selects the first sheet. Each change of sheet writes the index into the
 * session, raises sourceVersion so later pages rebuild from the new sheet, and shows that sheet's
 * problem text in red. validate lets the wizard go on only when a sheet exists and reports no
 * problem.
 */
#include "ImportSheetPage.h"

#include "SheetModel.h"

#include "app/Messages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int ColumnWidth = 75;
}

ImportSheetPage::ImportSheetPage(ImportSession &session, QWidget *parent)
    : WizardPage(Title, parent), m_session(session)
{
    setObjectName(QStringLiteral("TabSheet2"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setMinimumWidth(200);
    m_model = new SheetModel(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(m_model);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    // Each row is one line of the grid's font plus 6 pixels high.
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setStyleSheet(QStringLiteral("color: #c00000"));
    lblProblem->setWordWrap(true);

    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("请选择一个表名："), this));
    choice->addWidget(ComboBox1);
    choice->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(lblProblem);
    layout->addWidget(new QLabel(QStringLiteral("以上是要导入的数据，请检查是否有误！"), this));

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &ImportSheetPage::ComboBox1Change);
}

bool ImportSheetPage::enter()
{
    // Signals are blocked while the list is rebuilt, so clear and addItem do not each run
    // ComboBox1Change. The explicit call below runs it exactly once for the first sheet, even when
    // the index was already 0.
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->clear();
    for (const WorkbookSheet &sheet : m_session.book.sheets)
        ComboBox1->addItem(sheet.name);
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change(0);
    return true;
}

void ImportSheetPage::ComboBox1Change(int index)
{
    // Raised even when the same index is chosen again, so a page built from the previous visit
    // rebuilds. With no sheets the index is 0 but sheet() gives null: the grid empties and
    // validate keeps the wizard on this page.
    m_session.sheetIndex = index;
    ++m_session.sourceVersion;
    const WorkbookSheet *sheet = m_session.sheet();
    m_model->setSheet(sheet);
    lblProblem->setText(sheet ? sheet->problem : QString());
    lblProblem->setVisible(!lblProblem->text().isEmpty());
}

WizardPage::Leave ImportSheetPage::validate()
{
    const WorkbookSheet *sheet = m_session.sheet();
    if (sheet && !sheet->problem.isEmpty()) {
        ShowMess(this, sheet->problem, MessageKind::Information);
        return Leave::Stay;
    }
    return sheet ? Leave::Go : Leave::Stay;
}
