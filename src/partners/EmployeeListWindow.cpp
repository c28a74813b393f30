/*
 * Shows employee rows in a grid and opens EmployeeEditor to add or change them. The first show and
 * each search request from the bar run RefreshRecords. It rebuilds the statement from the bar's
 * search type, text and include check, through the builder shared with the partner lists. Deleting
 * asks with the current row's name and logs its code and name.
 */
#include "EmployeeListWindow.h"

#include "EmployeeEditor.h"
#include "PartnerStatements.h"

#include "app/DataModule.h"
#include "app/Messages.h"
#include "app/WindowPlacement.h"
#include "db/DataSet.h"
#include "db/EmployeeTable.h"
#include "forms/SearchBar.h"
#include "grids/DataGrid.h"
#include "records/RecordGridColumns.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

EmployeeListWindow::EmployeeListWindow(QWidget *parent)
    : ListWindow(QStringLiteral("TfrmEmpMan"), Caption, EmployeeTable::LayoutKey, parent)
{
    setTools(Tools::listTools());
    setReport(QStringLiteral("frEmpMan"));
    setExportTitle(QStringLiteral("员工资料"));
    setCountLabel(CountLabel);
    // Enter in the two search inputs searches instead of moving on.
    m_search = new SearchBar(SearchBar::OnEnter);
    m_search->addSearchTypes(EmployeeTable::searches());
    m_search->addSearchButton(QStringLiteral("查询"));
    m_search->addCheck(QStringLiteral("包含已离职"));
    m_search->addStretch();
    setSearchBar(m_search);
    connect(m_search, &SearchBar::searchRequested, this, &EmployeeListWindow::RefreshRecords);
    grid()->setColumns(RecordGridColumns::design(EmployeeTable::columns()));
    // Rows whose F_useFlag is set are marked. Going by the flag's checkbox text, these are the
    // employees who left.
    grid()->markRowsWhere(QStringLiteral("F_useFlag"));
    // Only a birthday left unset shows empty; any date that was typed shows as stored.
    rows()->setNoDateBlanking(NoDate::Blanking::StoredOnly);

    setEditor([](QWidget *parent) { return new EmployeeEditor(parent); });
    // Both lambdas read the current grid row when they are called, so the question and the log
    // entry name the row being deleted at that moment.
    setDelete(
        EmployeeTable::Table, [this] { return deleteQuestion(rows()->fieldText(u"F_Name")); },
        [this] {
            return EmployeeTable::deleteLogEntry(rows()->fieldText(u"F_code"),
                                                 rows()->fieldText(u"F_Name"));
        });
    resize(721, 501);
}

QString EmployeeListWindow::deleteQuestion(const QString &name)
{
    // The name goes between the quotes exactly as the grid shows it, without trimming.
    return QStringLiteral("真的要删除员工 \"") + name + QStringLiteral("\" 的资料吗？");
}

void EmployeeListWindow::firstShow()
{
    RefreshRecords();
}

void EmployeeListWindow::RefreshRecords()
{
    // With the include check off, the statement adds F_Useflag = false, so employees who left are
    // hidden by default.
    openRows(PartnerStatements::rows(
        EmployeeTable::Table, EmployeeTable::searches(),
        {m_search->searchType(), m_search->searchText(), m_search->includesOutOfUse()}));
}
