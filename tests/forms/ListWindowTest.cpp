/*
 * Drives ListWindow through a small subclass over T_cars that adds a search box, a record-count
 * label, a group panel on F_GSoffice and a set of toolbar commands. Each test connects a
 * TestEnvironment, adds vehicles and shows the window before acting on it. The tests check that
 * choosing a group row narrows the rows by a bound value, that Home, End and Delete edit the
 * search box while the page keys and the grid's keys move the list, and that DispFormPos centres a
 * dialog on its owner without resizing it.
 */
#include "forms/ListWindow.h"
#include "app/DataModule.h"
#include "app/WindowPlacement.h"
#include "forms/GroupPanel.h"
#include "grids/DataGrid.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

// A list window with a search box and the group panel over the vehicles: what a list window
// writes itself is its filter bar, its statement and its commands.
class VehicleList : public ListWindow {
public:
    // The Delete command only counts how often it fires, so a test can tell whether a key reached
    // it without any row being removed.
    VehicleList() : ListWindow(QStringLiteral("TestList"), QStringLiteral("测试"), {}, nullptr)
    {
        setTools({Tools::New, Tools::Delete, Tools::Separator, Tools::First, Tools::Prior,
                  Tools::Next, Tools::Last, Tools::Separator, Tools::Exit});
        search = new QLineEdit;
        search->setObjectName(QStringLiteral("Edit1"));
        setFilterBar(search);
        setCountLabel(QStringLiteral("记录数："));
        // Choosing a row in the group panel calls refresh, which rebuilds the statement with the
        // panel's new filter.
        GroupPanel *groups = addGroupPanel([this] { refresh(); });
        // There is one group type. Its statement lists the distinct offices as F_name, and
        // choosing one filters on F_GSoffice.
        groups->setTypes({{QStringLiteral("归属单位"), QStringLiteral("归属单位"),
                           [] {
                               return SqlStatement(QStringLiteral("select distinct F_GSoffice as "
                                                                  "F_name from T_cars order by "
                                                                  "F_GSoffice"));
                           },
                           QStringLiteral("F_GSoffice")}});
        connect(action(Tools::Delete.objectName), &QAction::triggered, this, [this] { ++deletes; });
    }
    // The statement is rebuilt from the panel's current filter on every call, so choosing row 0
    // again brings every car back.
    void refresh()
    {
        SqlStatement s(QStringLiteral("select * from T_cars where (1=1) "));
        s.append(groupPanel()->filter());
        s.append(QStringLiteral("order by F_code"));
        openRows(s);
    }
    // Returns the F_code of each loaded row in the current sort order.
    QStringList plates()
    {
        QStringList p;
        for (int row = 0; row < rows()->rowCount(); ++row)
            p << rows()->text(row, u"F_code");
        return p;
    }
    QLineEdit *search;
    int deletes = 0;

protected:
    // The group list is filled when the window is first shown, so the panel has its rows right
    // after show().
    void firstShow() override { groupPanel()->fillGroupList(0); }
};

} // namespace

class ListWindowTest : public QObject {
    Q_OBJECT
private slots:
    void groupPanelNarrowsByABoundValue();
    void homeEndAndDeleteEditInTheSearchBox();
    void placementKeepsTheDesignedSize();
};

void ListWindowTest::groupPanelNarrowsByABoundValue()
{
    TestEnvironment env;
    env.connect();
    orvtest::addVehicle(QStringLiteral("浙A1"), orvtest::QuotedUnit);
    orvtest::addVehicle(QStringLiteral("浙A2"), orvtest::PlainUnit);
    orvtest::addVehicle(QStringLiteral("浙A3"), QStringLiteral("O"));
    VehicleList list;
    list.show();
    GroupPanel *groups = list.groupPanel();
    // Three distinct offices plus row 0 give 4 rows, and row 0 holds 全部. The count label is its
    // prefix followed by 3.
    QCOMPARE(groups->rowCount(), 4);
    QCOMPARE(groups->valueAt(0), QStringLiteral("全部"));
    QCOMPARE(list.plates(), (QStringList{"浙A1", "浙A2", "浙A3"}));
    QCOMPARE(list.countPanel()->text(), QStringLiteral("记录数：3"));

    // The unit with a quote matches as it is, and only itself.
    const int quoted =
        int(groups->list()
                ->model()
                ->match(groups->list()->model()->index(0, 1), Qt::DisplayRole, orvtest::QuotedUnit)
                .value(0)
                .row());
    groups->chooseRow(quoted);
    QCOMPARE(list.plates(), QStringList{"浙A1"});
    groups->chooseRow(0);
    QCOMPARE(list.plates().size(), 3);
}

void ListWindowTest::homeEndAndDeleteEditInTheSearchBox()
{
    TestEnvironment env;
    env.connect();
    for (const char *plate : {"浙A1", "浙A2", "浙A3"})
        orvtest::addVehicle(QString::fromUtf8(plate));
    VehicleList list;
    list.show();
    // The window is made active and the test waits for it, so the key clicks go to the focused
    // widget.
    QApplication::setActiveWindow(&list);
    QVERIFY(QTest::qWaitForWindowActive(&list));

    // In the search box Home, End and Delete edit the text, and the list stays where it is.
    list.search->setFocus();
    // After typing abc, Home moves to 0 and Delete removes the a, leaving bc. End then moves to 2,
    // while the list stays on row 0 and the delete count stays 0.
    QTest::keyClicks(list.search, QStringLiteral("abc"));
    QTest::keyClick(list.search, Qt::Key_Home);
    QCOMPARE(list.search->cursorPosition(), 0);
    QTest::keyClick(list.search, Qt::Key_Delete);
    QCOMPARE(list.search->text(), QStringLiteral("bc"));
    QTest::keyClick(list.search, Qt::Key_End);
    QCOMPARE(list.search->cursorPosition(), 2);
    QCOMPARE(list.rows()->currentRow(), 0);
    QCOMPARE(list.deletes, 0);
    // The page keys edit nothing there: they move the list.
    QTest::keyClick(list.search, Qt::Key_PageDown);
    QTest::keyClick(list.search, Qt::Key_PageDown);
    QCOMPARE(list.rows()->currentRow(), 2);
    QTest::keyClick(list.search, Qt::Key_PageUp);
    QCOMPARE(list.rows()->currentRow(), 1);
    QCOMPARE(list.search->text(), QStringLiteral("bc"));
    QCOMPARE(QApplication::focusWidget(), list.search);
    // Returning to row 0 makes the grid checks below start from the top.
    list.rows()->first();

    // Elsewhere they act on the list.
    list.grid()->view()->setFocus();
    // End goes to row 2, where the Last command is disabled. PageUp goes to 1, Home goes to 0, and
    // Delete fires the command once.
    QTest::keyClick(list.grid()->view(), Qt::Key_End);
    QCOMPARE(list.rows()->currentRow(), 2);
    QVERIFY(!list.action(QStringLiteral("tbLast"))->isEnabled());
    QTest::keyClick(list.grid()->view(), Qt::Key_PageUp);
    QCOMPARE(list.rows()->currentRow(), 1);
    QTest::keyClick(list.grid()->view(), Qt::Key_Home);
    QCOMPARE(list.rows()->currentRow(), 0);
    QTest::keyClick(list.grid()->view(), Qt::Key_Delete);
    QCOMPARE(list.deletes, 1);
    // Esc closes the window.
    QTest::keyClick(list.grid()->view(), Qt::Key_Escape);
    // The window may close after the key event is handled, so the check retries until it is
    // hidden.
    QTRY_VERIFY(!list.isVisible());
}

void ListWindowTest::placementKeepsTheDesignedSize()
{
    QWidget owner;
    owner.resize(760, 560);
    owner.show();
    QDialog dialog(&owner);
    dialog.resize(500, 400);
    // The dialog must keep its 500 by 400 size. Its frame centre must lie within 2 pixels, summed
    // across both axes, of the owner's centre, and a failure prints the offset.
    DispFormPos(&dialog, 1);
    QCOMPARE(dialog.size(), QSize(500, 400));
    const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

ORV_TEST(ListWindowTest)
#include "ListWindowTest.moc"
