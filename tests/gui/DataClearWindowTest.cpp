// The clearing window as the operator meets it: the boxes and their buttons, the question, and
// what one 确定 leaves behind.
#include "tools/DataClearWindow.h"
#include "admin/DataClearing.h"
#include "app/DataModule.h"
#include "db/RecordKinds.h"
#include "support/ModalHelper.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/program/ProgramFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

namespace {

using A = Platform::Answer;

// Row count through the program's connection, read from cell (0, 0) of the count query.
qint64 rowsOf(const QString &table)
{
    return dm().db().query(QStringLiteral("select count(*) from ") + table).rows.integer(0, 0);
}

// Row counts of every clearing item's table, keyed by table name, so one before-and-after
// comparison catches any table that was touched.
QMap<QString, qint64> counts()
{
    QMap<QString, qint64> rows;
    for (const ClearItem &item : DataClearing::items())
        rows.insert(item.table, rowsOf(item.table));
    return rows;
}

// A vehicle, an employee and a record of every kind.
bool fill()
{
    if (!orvtest::addVehicle(QStringLiteral("京A1")) ||
        !orvtest::addEmployee(QStringLiteral("张三")))
        return false;
    // One row for each record kind, tied to 京A1 through F_CPcode, so every record table starts
    // with at least one row.
    for (const RecordKind &kind : RecordKinds::all())
        if (!orvtest::addRow(kind.table, {{QStringLiteral("F_CPcode"), QStringLiteral("京A1")}}))
            return false;
    return true;
}

struct ClearWindow {
    TestEnvironment env;
    std::unique_ptr<DataClearWindow> window;

    ClearWindow()
    {
        env.connect();
        window = std::make_unique<DataClearWindow>();
        window->show();
    }
    // box(item) is the check box at an item's index in DataClearing::items().
    void click(int item) { QTest::mouseClick(window->box(item), Qt::LeftButton); }
    void press(const char *name)
    {
        QTest::mouseClick(window->findChild<QPushButton *>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }
};

// The items that ticking the vehicles box ticks along with it.
QList<int> records()
{
    return DataClearing::followers(DataClearing::vehiclesItem());
}

} // namespace

class DataClearWindowTest : public QObject {
    Q_OBJECT
private slots:
    void boxesFollowTheButtonsAndTheVehicles();
    void noBoxTicked_data();
    void noBoxTicked();
    void vehiclesOnlyKeepsTheRecords();
    void aFailingDeleteClearsNothingAndSaysSo();
    void commandLogsTheClearingIntoTheClearedLog();
};

void DataClearWindowTest::boxesFollowTheButtonsAndTheVehicles()
{
    ClearWindow w;
    QStringList captions;
    for (int i = 0; i < DataClearing::items().size(); ++i) {
        captions << w.window->box(i)->text();
        QVERIFY(!w.window->box(i)->isChecked());
    }
    // 18 items in all; the first caption is the employee archive and the last is the transaction
    // log.
    QCOMPARE(captions.size(), 18);
    QCOMPARE(captions.first(), QStringLiteral("员工档案资料"));
    QCOMPARE(captions.last(), QStringLiteral("事务日志"));

    const int vehicles = DataClearing::vehiclesItem();
    w.click(vehicles);
    // Ticking vehicles ticks vehicles first, then each of its followers.
    QCOMPARE(w.window->ticked(), QList<int>{vehicles} + records());
    // A record box can be changed on its own afterwards.
    w.click(records().at(2));
    QVERIFY(!w.window->box(records().at(2))->isChecked());
    QVERIFY(w.window->box(records().at(3))->isChecked());
    w.click(vehicles);
    // Unticking vehicles unticks all its followers, and the one already cleared by hand stays off.
    QVERIFY(w.window->ticked().isEmpty());

    w.press("btnAll");
    QCOMPARE(w.window->ticked().size(), 18);
    w.press("btnNone");
    QVERIFY(w.window->ticked().isEmpty());
}

void DataClearWindowTest::noBoxTicked_data()
{
    QTest::addColumn<A>("answer");
    QTest::addColumn<QStringList>("texts");
    // With no box ticked the question is still asked; confirming it reports the clearing as done,
    // yet no row changes.
    QTest::newRow("declined") << A::No << QStringList{DataClearing::Question};
    QTest::newRow("confirmed") << A::Yes
                               << QStringList{DataClearing::Question, DataClearing::Cleared};
}

void DataClearWindowTest::noBoxTicked()
{
    QFETCH(A, answer);
    QFETCH(QStringList, texts);
    ClearWindow w;
    QVERIFY(fill());
    const QMap<QString, qint64> before = counts();
    w.env.platform().answers.enqueue(answer);
    w.press("Button1");
    QCOMPARE(w.env.platform().texts(), texts);
    QCOMPARE(counts(), before);
    QVERIFY(w.window->isVisible());
}

void DataClearWindowTest::vehiclesOnlyKeepsTheRecords()
{
    ClearWindow w;
    QVERIFY(fill());
    QMap<QString, qint64> expected = counts();
    expected[QStringLiteral("T_cars")] = 0;
    w.click(DataClearing::vehiclesItem());
    // Each follower is clicked off again, leaving vehicles the only ticked item.
    for (int record : records())
        w.click(record);
    QCOMPARE(w.window->ticked(), QList<int>{DataClearing::vehiclesItem()});
    w.env.platform().answers.enqueue(A::Yes);
    w.press("Button1");
    QCOMPARE(w.env.platform().lastText(), DataClearing::Cleared);
    QCOMPARE(counts(), expected);
    // The T_YHrec row survives: clearing vehicles alone leaves the records tied to the plate.
    QCOMPARE(expected.value(QStringLiteral("T_YHrec")), 1);
    // The window stays with its boxes as they were.
    QVERIFY(w.window->isVisible());
    QCOMPARE(w.window->ticked(), QList<int>{DataClearing::vehiclesItem()});
}

void DataClearWindowTest::aFailingDeleteClearsNothingAndSaysSo()
{
    ClearWindow w;
    QVERIFY(fill());
    const QMap<QString, qint64> before = counts();
    // Writes to T_YHrec are made to fail; with every box ticked, the other tables keep their rows
    // too, so the clearing is all or nothing.
    QVERIFY(orvtest::refuseWrites(QStringLiteral("T_YHrec")));
    w.press("btnAll");
    w.env.platform().answers.enqueue(A::Yes);
    w.press("Button1");
    QCOMPARE(w.env.platform().texts(), (QStringList{DataClearing::Question, DataClearing::Failed}));
    QCOMPARE(w.env.platform().shown.last().kind, Platform::MessageKind::Error);
    QCOMPARE(counts(), before);
}

void DataClearWindowTest::commandLogsTheClearingIntoTheClearedLog()
{
    orvtest::LoggedInProgram program;
    QVERIFY(program.loggedIn());
    QVERIFY(rowsOf(QStringLiteral("LogRec")) > 0); // the login
    QString caption;
    orvtest::whenModalNamed(QStringLiteral("TFrmDataClear"), [&](QWidget *window) {
        auto *clear = static_cast<DataClearWindow *>(window);
        caption = clear->windowTitle();
        // Only the last item is ticked, the one captioned as the transaction log; Button1Click is
        // called directly on the modal window.
        clear->box(int(DataClearing::items().size()) - 1)->setChecked(true);
        program.env().platform().answers.enqueue(A::Yes);
        clear->Button1Click();
        clear->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    });
    program.openCommand(107);
    QCOMPARE(caption, DataClearWindow::Caption);
    QCOMPARE(program.env().platform().lastText(), DataClearing::Cleared);
    const QueryResult log = dm().db().query(QStringLiteral("select F_OperType from LogRec"));
    QCOMPARE(log.rows.rowCount(), 1);
    // LogRec ends with one row, the entry for this clearing, so the login entry was deleted and
    // the new entry written after the delete.
    QCOMPARE(log.rows.text(0, 0), DataClearing::LogEntry);
}

ORV_TEST(DataClearWindowTest)
#include "DataClearWindowTest.moc"
