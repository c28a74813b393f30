// The due digest a login shows: its counts in the status bar and on the desktop, worked out
// after the window shows, nothing when nothing is due, a click that opens the due board where the
// operator may open it, and only the operator's own vehicles counted.
#include "stats/DueDigest.h"
#include "app/DataModule.h"
#include "mainwin/DesktopWindow.h"
#include "mainwin/DueDigestNotice.h"
#include "mainwin/MainWindow.h"
#include "mainwin/ShowOrActivateChild.h"
#include "reports/DueBoardWindow.h"
#include "support/OperatorFixture.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/program/GuiSession.h"

#include <QtTest>
#include <memory>

namespace {

const QDate Today{2024, 6, 1};
const QString Restricted = QStringLiteral("受限");
const QString NoBoard = QStringLiteral("无提醒");

void addInsurance(const QString &plate, int number, int days)
{
    const qint64 car = dm().QueryInt(QStringLiteral("select F_ID from T_cars where F_code = :p"),
                                     {{QStringLiteral("p"), plate}});
    QVERIFY(orvtest::addRow(
        QStringLiteral("T_TBrec"),
        {{QStringLiteral("F_mainID"), car},
         {QStringLiteral("F_CPcode"), plate},
         {QStringLiteral("F_BXtype"), QStringLiteral("险种%1").arg(number)},
         {QStringLiteral("F_TBdate"), QStringLiteral("2023-06-01")},
         {QStringLiteral("F_NextTBdate"), Today.addDays(days).toString(Qt::ISODate)}}));
}

// A database with the vehicles "浙A1" of the restricted operator's unit and "浙B2" of another,
// the operators 受限 (that unit, every permission) and 无提醒 (every unit, every permission but
// the board's), and the platform's clock on Today.
struct Program {
    TestEnvironment env;
    std::unique_ptr<MainWindow> main;

    Program()
    {
        env.connect();
        env.platform().clock = QDateTime(Today, QTime(9, 0));
        orvtest::addVehicle(QStringLiteral("浙A1"), orvtest::PlainUnit);
        orvtest::addVehicle(QStringLiteral("浙B2"), QStringLiteral("别的车队"));
        QStringList all, allButBoard;
        const QueryResult limits =
            dm().db().query(QStringLiteral("select F_name, F_code from Limits"));
        for (int row = 0; limits.ok && row < limits.rows.rowCount(); ++row) {
            all << limits.rows.text(row, 0);
            if (limits.rows.text(row, 1) != QLatin1String("411"))
                allButBoard << limits.rows.text(row, 0);
        }
        orvtest::addOperator(Restricted, {}, orvtest::restrictedUnitsStored(), all);
        orvtest::addOperator(NoBoard, {}, {}, allButBoard);
    }

    // Shows the main window, logs in and waits for the digest.
    bool login(const QString &name = QStringLiteral("admin"))
    {
        const bool change = main != nullptr;
        if (!main) {
            main = std::make_unique<MainWindow>();
            main->show();
        }
        if (!loginThroughWindow(*main, name, {}, change))
            return false;
        settle();
        return true;
    }
    static void settle()
    {
        if (DueDigest::waitForRunning(20000))
            QCoreApplication::processEvents(); // the text posted back
    }

    DueDigestNotice *statusNotice() const { return main->dueNotice(); }
    DueDigestNotice *desktopNotice() const
    {
        return static_cast<DesktopWindow *>(main->desktopWindow())->dueNotice();
    }
    // The digest where it shows; empty where it is hidden.
    QStringList shown() const
    {
        QStringList texts;
        for (const DueDigestNotice *notice : {statusNotice(), desktopNotice()})
            texts << (notice->isVisibleTo(main.get()) ? notice->text() : QString());
        return texts;
    }
    QWidget *board() const { return findChildWindow(main->mdiArea(), DueBoardWindow::WindowClass); }
};

} // namespace

class DueDigestTest : public QObject {
    Q_OBJECT
private slots:
    void countsShownAfterLogin_data()
    {
        QTest::addColumn<QList<int>>("days"); // insurance items of 浙A1, due in so many days
        QTest::addColumn<QString>("digest");
        QTest::newRow("overdue and within 7 days")
            << QList<int>{-30, -1, 0, 7, 8, 40} << QStringLiteral("2 项已过期，2 项 7 天内到期");
        QTest::newRow("overdue only") << QList<int>{-2, 31} << QStringLiteral("1 项已过期");
        QTest::newRow("within 7 days only")
            << QList<int>{3, 30} << QStringLiteral("1 项 7 天内到期");
        QTest::newRow("nothing within 7 days") << QList<int>{8, 30, 400} << QString();
        QTest::newRow("no items") << QList<int>{} << QString();
    }
    void countsShownAfterLogin()
    {
        QFETCH(QList<int>, days);
        QFETCH(QString, digest);
        Program program;
        for (int i = 0; i < days.size(); ++i)
            addInsurance(QStringLiteral("浙A1"), i, days.at(i));
        QVERIFY(program.login());
        QCOMPARE(program.shown(), (QStringList{digest, digest}));
        QCOMPARE(program.env.platform().texts(), QStringList());
    }

    // Either line opens the board, as command 411 does; without its permission the line only
    // informs: no board, no message.
    void clickOpensTheBoard_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<bool>("onDesktop");
        QTest::addColumn<bool>("opens");
        QTest::newRow("status bar") << QStringLiteral("admin") << false << true;
        QTest::newRow("desktop") << QStringLiteral("admin") << true << true;
        QTest::newRow("status bar, no permission") << NoBoard << false << false;
        QTest::newRow("desktop, no permission") << NoBoard << true << false;
    }
    void clickOpensTheBoard()
    {
        QFETCH(QString, who);
        QFETCH(bool, onDesktop);
        QFETCH(bool, opens);
        Program program;
        addInsurance(QStringLiteral("浙A1"), 1, -1);
        QVERIFY(program.login(who));
        DueDigestNotice *notice = onDesktop ? program.desktopNotice() : program.statusNotice();
        QCOMPARE(notice->text(), QStringLiteral("1 项已过期"));
        QVERIFY(!program.board());
        QTest::mouseClick(notice, Qt::LeftButton);
        QCOMPARE(program.board() != nullptr, opens);
        if (opens)
            QCOMPARE(static_cast<DueBoardWindow *>(program.board())->rows()->rowCount(), 1);
        QCOMPARE(program.env.platform().texts(), QStringList());
    }

    // The restricted operator's digest counts their unit's vehicles only, as their board lists;
    // a change of operator replaces the digest of the one before.
    void countsOnlyTheOperatorsVehicles()
    {
        Program program;
        addInsurance(QStringLiteral("浙A1"), 1, -1);
        addInsurance(QStringLiteral("浙B2"), 1, -1);
        addInsurance(QStringLiteral("浙B2"), 2, 3);
        QVERIFY(program.login());
        QCOMPARE(program.statusNotice()->text(), QStringLiteral("2 项已过期，1 项 7 天内到期"));
        QVERIFY(program.login(Restricted));
        QCOMPARE(program.shown(),
                 (QStringList{QStringLiteral("1 项已过期"), QStringLiteral("1 项已过期")}));
    }

    // The digest of a window closed before it arrives goes nowhere.
    void windowClosedBeforeTheDigest()
    {
        Program program;
        addInsurance(QStringLiteral("浙A1"), 1, -1);
        program.main = std::make_unique<MainWindow>();
        program.main->show();
        QVERIFY(loginThroughWindow(*program.main, QStringLiteral("admin"), {}));
        program.main.reset();
        Program::settle();
        QCoreApplication::processEvents();
    }
};

ORV_TEST(DueDigestTest)
#include "DueDigestTest.moc"
