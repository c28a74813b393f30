/*
 * Lists the rows of one partner kind and opens PartnerEditor for that kind. The search bar
 * searches while typing. Each search request, and the first show, rebuild the rows through
 * PartnerStatements using the kind's table.
 */
#include "PartnerListWindow.h"

#include "PartnerEditor.h"
#include "PartnerStatements.h"

#include "app/DataModule.h"
#include "app/Messages.h"
#include "app/WindowPlacement.h"
#include "forms/SearchBar.h"
#include "grids/DataGrid.h"
#include "records/RecordGridColumns.h"

#include <QAction>

PartnerListWindow::PartnerListWindow(const PartnerKind &kind, QWidget *parent)
    : ListWindow(kind.listClass(), kind.listCaption, kind.layoutKey(), parent), m_kind(kind)
{
    setTools(Tools::listTools());
    setReport(kind.reportName());
    setExportTitle(kind.exportTitle);
    setCountLabel(CountLabel);
    m_search = new SearchBar(SearchBar::WhileTyping);
    m_search->addSearchTypes(PartnerKinds::searches());
    m_search->addSearchButton(QStringLiteral("查询"));
    m_search->addCheck(QStringLiteral("包含已停用"));
    m_search->addStretch();
    setSearchBar(m_search);
    connect(m_search, &SearchBar::searchRequested, this, &PartnerListWindow::RefreshRecords);
    grid()->setColumns(RecordGridColumns::design(PartnerKinds::columns()));
    // Title clicks do not re-sort, so rows keep the statement's code order.
    grid()->setSortOnTitleClick(false);
    // Rows with F_useFlag set, the units out of use, are marked.
    grid()->markRowsWhere(QStringLiteral("F_useFlag"));

    // kind is captured by reference, so the PartnerKind passed in must outlive the window and
    // every editor it opens.
    setEditor([&kind](QWidget *parent) { return new PartnerEditor(kind, parent); });
    setDelete(
        kind.table, [this] { return m_kind.deleteQuestion(rows()->fieldText(u"F_Name")); },
        [this] {
            return m_kind.deleteLogEntry(rows()->fieldText(u"F_code"),
                                         rows()->fieldText(u"F_Name"));
        });
    resize(721, 501);
}

void PartnerListWindow::firstShow()
{
    RefreshRecords();
}

void PartnerListWindow::RefreshRecords()
{
    // Uses the kind's table with the search list shared by all partner kinds. Out-of-use rows are
    // left out unless the check is on.
    openRows(PartnerStatements::rows(
        m_kind.table, PartnerKinds::searches(),
        {m_search->searchType(), m_search->searchText(), m_search->includesOutOfUse()}));
}
