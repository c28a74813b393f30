/*
 * Opens real list windows by command number inside the real main window, after logging in. Closing
 * a list by Esc or by its exit button must delete both the list and its MDI frame, and remove its
 * entry from the window menu. Reopening must give one visible, active window. New frames must fit
 * in the area's viewport unless the active one is maximised, in which case the new one opens
 * maximised. The main title must name the active child and go back to the bare product text when
 * none is left. Command 110 must close the repairs window while the connection and the desktop
 * window stay.
 */
#include "app/DataModule.h"
#include "mainwin/MainWindow.h"
#include "support/TestMain.h"
#include "support/program/ProgramFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QToolButton>

// Real list windows inside the real main window: how they open, close and reopen, where they
// stand, and what the main window's title says meanwhile.
namespace {

// This is the main window's title when no child window names itself.
const QString Product = QStringLiteral("澄舟车辆信息管理软件 v1.90(企业版)");

QMdiSubWindow *frameOf(QWidget *child)
{
    // A list's frame is its parent widget. The result is null for a null list or a parent that is
    // not an MDI subwindow.
    return child ? qobject_cast<QMdiSubWindow *>(child->parentWidget()) : nullptr;
}

QStringList windowMenuEntries(MainWindow &main)
{
    // Emitting aboutToShow runs whatever fills the menu on showing. Actions starting with '&' have
    // their first space-separated part dropped, so "&1 X" gives "X".
    emit main.windowMenu()->aboutToShow();
    QStringList entries;
    for (QAction *action : main.windowMenu()->actions()) {
        if (action->text().startsWith(QLatin1Char('&')))
            entries << action->text().section(QLatin1Char(' '), 1);
    }
    return entries;
}

void closeByEsc(QWidget *list)
{
    // The key goes to the focused child when there is one, so the list's own key handling sees it.
    QTest::keyClick(list->focusWidget() ? list->focusWidget() : list, Qt::Key_Escape);
}

void closeByExitButton(QWidget *list)
{
    auto *exit = list->findChild<QToolButton *>(QStringLiteral("tbExit"));
    // A failed QVERIFY here returns only from this helper and records the failure.
    QVERIFY(exit);
    QTest::mouseClick(exit, Qt::LeftButton);
}

} // namespace

class ChildWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void closedListIsFreedAndReopens_data();
    void closedListIsFreedAndReopens();
    void newListOpensInsideTheAreaOrMaximised();
    void titleFollowsTheActiveChild();
    void desktopStaysThroughCompaction();
};

void ChildWindowsTest::closedListIsFreedAndReopens_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("byEsc");
    // Each command is closed once by Esc and once by its 退出 button.
    for (const auto &[command, caption] :
         {std::pair{301, "车辆维修记录管理"}, std::pair{201, "员工资料管理"},
          std::pair{203, "修理工厂资料管理"}}) {
        QTest::addRow("%d Esc", command) << command << QString::fromUtf8(caption) << true;
        QTest::addRow("%d 退出", command) << command << QString::fromUtf8(caption) << false;
    }
    // The reminder list has no 退出 button.
    QTest::newRow("401 Esc") << 401 << QStringLiteral("车辆信息提醒统计列表") << true;
}

void ChildWindowsTest::closedListIsFreedAndReopens()
{
    QFETCH(int, command);
    QFETCH(QString, caption);
    QFETCH(bool, byEsc);
    orvtest::LoggedInProgram program;
    QVERIFY(program.loggedIn());
    // QPointer turns null once the widget is deleted, which lets the test see the deletion.
    QPointer<QWidget> list = program.openCommand(command);
    QVERIFY(list);
    QPointer<QMdiSubWindow> frame = frameOf(list);
    QVERIFY(frame);
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QVERIFY(windowMenuEntries(program.main()).contains(caption));

    if (byEsc)
        closeByEsc(list);
    else
        closeByExitButton(list);
    // QTRY_VERIFY processes events while polling, so deletion that happens later in the event loop
    // still counts.
    QTRY_VERIFY(!frame);
    QVERIFY(!list);
    QVERIFY(!windowMenuEntries(program.main()).contains(caption));

    QWidget *again = program.openCommand(command);
    QVERIFY(again);
    QVERIFY(frameOf(again));
    QVERIFY(again->isVisible());
    QVERIFY(frameOf(again)->isVisible());
    QCOMPARE(program.main().mdiArea()->activeSubWindow(), frameOf(again));
    // Exactly one entry shows that the closed window left nothing behind in the menu.
    QCOMPARE(windowMenuEntries(program.main()).count(caption), 1);
}

void ChildWindowsTest::newListOpensInsideTheAreaOrMaximised()
{
    orvtest::LoggedInProgram program;
    QMdiArea *area = program.main().mdiArea();
    const QRect visible = area->viewport()->rect();
    QMdiSubWindow *first = nullptr;
    // Each new window is placed by the area first, before it has its size.
    for (int command : {301, 302, 303, 201}) {
        QMdiSubWindow *frame = frameOf(program.openCommand(command));
        // Each frame's geometry must lie inside the viewport rectangle and must not be maximised.
        QVERIFY(frame);
        QVERIFY2(visible.contains(frame->geometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                                .arg(command)
                                .arg(frame->x())
                                .arg(frame->y())
                                .arg(frame->width())
                                .arg(frame->height())
                                .arg(visible.width())
                                .arg(visible.height())));
        QVERIFY(!frame->isMaximized());
        if (!first)
            first = frame;
    }

    area->setActiveSubWindow(first);
    // Once the active frame is maximised, the next list opens maximised and becomes active.
    first->showMaximized();
    QMdiSubWindow *next = frameOf(program.openCommand(304));
    QVERIFY(next->isMaximized());
    QCOMPARE(area->activeSubWindow(), next);
}

void ChildWindowsTest::titleFollowsTheActiveChild()
{
    orvtest::LoggedInProgram program;
    MainWindow &main = program.main();
    // Trimming allows for trailing spaces when no child is active.
    QCOMPARE(main.windowTitle().trimmed(), Product);

    QWidget *repairs = program.openCommand(301);
    QCOMPARE(main.windowTitle(), Product + QStringLiteral(" - [车辆维修记录管理]"));
    QWidget *insurance = program.openCommand(302);
    QCOMPARE(main.windowTitle(), Product + QStringLiteral(" - [车辆投保记录管理]"));

    // Maximised and closed again, the title still names the window that is active.
    frameOf(insurance)->showMaximized();
    QCOMPARE(main.windowTitle(), Product + QStringLiteral(" - [车辆投保记录管理]"));
    QPointer<QMdiSubWindow> frame = frameOf(insurance);
    closeByEsc(insurance);
    QTRY_VERIFY(!frame);
    // After the close, the test waits until some frame is active and checks by title that it is
    // the repairs window.
    QTRY_VERIFY(main.mdiArea()->activeSubWindow());
    QCOMPARE(main.mdiArea()->activeSubWindow()->widget()->windowTitle(), repairs->windowTitle());
    QCOMPARE(main.windowTitle(), Product + QStringLiteral(" - [车辆维修记录管理]"));

    frame = frameOf(repairs);
    closeByExitButton(repairs);
    QTRY_VERIFY(!frame);
    // With the last list closed, the title goes back to the product text.
    QTRY_COMPARE(main.windowTitle().trimmed(), Product);
}

void ChildWindowsTest::desktopStaysThroughCompaction()
{
    orvtest::LoggedInProgram program;
    MainWindow &main = program.main();
    // The platform's earlier record is cleared before the commands.
    program.env().platform().clearRecord();
    QPointer<QWidget> desktop = main.desktopWindow();
    QVERIFY(desktop);
    QPointer<QWidget> repairs = program.openCommand(301);
    frameOf(repairs)->showMaximized();

    program.openCommand(110);
    // Command 110 leaves the repairs window deleted. The connection stays, and the desktop frame
    // stays visible, not minimised and filling the viewport.
    QTRY_VERIFY(!repairs);
    QVERIFY(dm().IsConnected);
    QVERIFY(desktop);
    QMdiSubWindow *frame = frameOf(desktop);
    QVERIFY(frame->isVisible());
    QVERIFY(!frame->isMinimized());
    QCOMPARE(frame->geometry(), main.mdiArea()->viewport()->rect());
    QCOMPARE(main.windowTitle().trimmed(), Product);
}

ORV_TEST(ChildWindowsTest)
#include "ChildWindowsTest.moc"
