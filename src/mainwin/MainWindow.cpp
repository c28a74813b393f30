/*
 * Builds the program's main window. Each command in CommandTable gets one QAction, and the menus,
 * tool bar and navigation bar all share it, so a permission that hides an action hides it in every
 * place. runCommand sends a command number to compaction, to an MDI child, or to a modal window or
 * runner found through CommandWindows. showSession fills the status panels and starts a due digest
 * once the window has been shown; each digest run is numbered so that late results are dropped. A
 * frameless desktop child sits behind the other children and follows the viewport's size, and a
 * one-second timer refreshes the clock panel.
 */
#include "MainWindow.h"

#include "AboutDialog.h"
#include "ActionBinding.h"
#include "BackupOffer.h"
#include "CommandIcon.h"
#include "CommandTable.h"
#include "CommandWindows.h"
#include "DesktopPrograms.h"
#include "DesktopWindow.h"
#include "DueDigestNotice.h"
#include "ModalRun.h"
#include "NavigationBar.h"
#include "ShowOrActivateChild.h"

#include "admin/EmptyRows.h"
#include "app/AppPaths.h"
#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/Messages.h"
#include "app/Platform.h"
#include "app/Settings.h"
#include "app/WindowPlacement.h"
#include "session/OperatorLoginWindow.h"
#include "stats/DueDigest.h"
#include "tools/EmptyRowsCommand.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

// Used for both the login time and the running clock in status panel 3.
const QString TimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Names of one command group's menu and navigation group, keyed by group number 1 to 4.
struct GroupInfo {
    int group;
    const char *menuName;
    const char *menuTitle;
    const char *navigationName;
    const char *navigationTitle;
};

// The four command groups: menus in menu-bar order, navigation groups in bar order below.
const GroupInfo Groups[] = {
    {1, "mnuSystem", "系统管理", "navSystem", "系统管理"},
    {2, "mnuBasic", "基本资料", "navBasic", "基本资料"},
    {3, "mnuBusiness", "业务管理", "navBusiness", "运营管理"},
    {4, "mnuReports", "报表中心", "navReports", "报表中心"},
};
// The navigation bar lists the groups as business, reports, basic, system, while the menu bar
// keeps the order 1 to 4.
const int NavigationOrder[] = {3, 4, 2, 1};

// There is no range check, so group must be 1 to 4; group 3, for example, reads Groups[2].
const GroupInfo &groupInfo(int group)
{
    return Groups[group - 1];
}

} // namespace

QString MainWindow::exitQuestion()
{
    return QStringLiteral("真的要退出“") + ProductName + QStringLiteral("”软件吗？");
}

QString MainWindow::productLine()
{
    // The trailing space pads the right-aligned product panel.
    return ProductName + VersionText + QStringLiteral(" ") + PublisherName + QStringLiteral(" ");
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TFrmMain"));
    setWindowTitle(ProductName + VersionText);
    setWindowIcon(CommandIcon::tile(QChar(u'车'), CommandIcon::groupColour(0)));

    m_mdi = new QMdiArea;
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A closed window hands over to the one used before it, not to the desktop behind.
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lets eventFilter refit the desktop whenever the viewport is resized.
    m_mdi->viewport()->installEventFilter(this);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MainWindow::followActiveChild);

    // Actions come first because the menus, tool bar and navigation bar look them up by number in
    // m_commands.
    createCommandActions();
    createMenus();
    createToolBar();
    createNavigationBar();
    createStatusBar();

    auto *split = new QSplitter;
    split->setObjectName(QStringLiteral("splitter"));
    split->addWidget(m_navigation);
    split->addWidget(m_mdi);
    // Only the MDI area grows with the window, and it cannot be collapsed; the navigation starts
    // at 180 px wide.
    split->setStretchFactor(1, 1);
    split->setCollapsible(1, false);
    split->setSizes({180, 800});
    setCentralWidget(split);

    m_clock = new QTimer(this);
    m_clock->setObjectName(QStringLiteral("Timer1"));
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::tick);
    m_clock->start();

    resize(794, 570);
    DispFormPos(this, 2);
}

MainWindow::~MainWindow() = default;

// A null glyph gives no icon and a null slot leaves the caller to connect triggered itself.
QAction *MainWindow::makeAction(const QString &objectName, const QString &text, QChar glyph,
                                void (MainWindow::*slot)())
{
    auto *action = new QAction(text, this);
    action->setObjectName(objectName);
    if (!glyph.isNull())
        action->setIcon(CommandIcon::tile(glyph, CommandIcon::groupColour(0)));
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    return action;
}

void MainWindow::createCommandActions()
{
    for (const Command &command : CommandTable::all()) {
        auto *action = new QAction(command.menuText(), this);
        // Command 203, for example, becomes the object name "Action203".
        action->setObjectName(QStringLiteral("Action%1").arg(command.number));
        action->setIcon(
            CommandIcon::tile(command.glyph, CommandIcon::groupColour(command.group())));
        const int number = command.number;
        // Captures the number rather than the Command, so the click goes through runCommand's
        // lookup each time.
        connect(action, &QAction::triggered, this, [this, number] { runCommand(number); });
        m_commands.insert(number, action);
    }
}

void MainWindow::createMenus()
{
    // Recording the menu in m_groupMenus lets updateCommandGroups hide the whole menu when none of
    // its commands is allowed.
    const auto commandMenuFor = [this](int group) {
        const GroupInfo &info = groupInfo(group);
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(info.menuTitle));
        menu->setObjectName(QString::fromUtf8(info.menuName));
        m_groupMenus.insert(group, menu);
        return menu;
    };
    // A 0 stands for a separator: {101, 102, 103, 104, 0, 105} gives four items, a line, then 105.
    const auto add = [this](QMenu *menu, std::initializer_list<int> numbers) {
        for (int number : numbers) {
            if (number == 0)
                menu->addSeparator();
            else
                menu->addAction(m_commands.value(number));
        }
    };

    QMenu *system = commandMenuFor(1);
    add(system, {101, 102, 103, 104, 0, 105});
    m_excelMenu = system->addMenu(QStringLiteral("Excel导数据"));
    m_excelMenu->setObjectName(QStringLiteral("mnuExcel"));
    // The empty-row items clean up after an import and come with its command.
    const auto emptyRows = [this](const char *name, const EmptyRowKind &kind, int import) {
        QAction *item = makeAction(QString::fromLatin1(name), kind.itemText, {}, nullptr);
        // kind is captured by reference, so it must outlive the menu item.
        connect(item, &QAction::triggered, this,
                [this, &kind] { EmptyRowsCommand::run(this, kind); });
        // followVisibility pairs the item with the import command's action.
        followVisibility(item, m_commands.value(import));
        return item;
    };
    m_excelMenu->addAction(m_commands.value(108));
    m_excelMenu->addAction(emptyRows("actClearEmpRows", EmptyRows::employees(), 108));
    m_excelMenu->addAction(m_commands.value(109));
    m_excelMenu->addAction(emptyRows("actClearCarRows", EmptyRows::vehicles(), 109));
    add(system, {0, 106, 107, 110, 0});
    system->addAction(
        makeAction(QStringLiteral("actExit"), QStringLiteral("退出系统"), {}, nullptr));
    // constLast is the exit item just added; closing goes through closeEvent's exit question.
    connect(system->actions().constLast(), &QAction::triggered, this, &QWidget::close);

    add(commandMenuFor(2), {201, 202, 203, 204, 205, 0, 206});
    add(commandMenuFor(3), {301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311});
    add(commandMenuFor(4), {401, 402, 403, 404, 0, 405, 406, 407, 408, 409, 410, 0, 411, 412});

    m_windowMenu = menuBar()->addMenu(QStringLiteral("窗体"));
    m_windowMenu->setObjectName(QStringLiteral("mnuWindow"));
    m_windowMenu->addAction(makeAction(QStringLiteral("actCascade"), QStringLiteral("重叠"), {},
                                       &MainWindow::cascadeWindows));
    m_windowMenu->addAction(makeAction(QStringLiteral("actTileHorizontal"),
                                       QStringLiteral("横向重排"), {},
                                       &MainWindow::tileHorizontally));
    m_windowMenu->addAction(makeAction(QStringLiteral("actTileVertical"),
                                       QStringLiteral("纵向重排"), {},
                                       &MainWindow::tileVertically));
    m_windowMenu->addSeparator();
    m_windowMenu->addAction(makeAction(QStringLiteral("actNextWindow"), QStringLiteral("切换"), {},
                                       &MainWindow::activateNextWindow));
    m_windowMenu->addAction(makeAction(QStringLiteral("actCloseWindow"), QStringLiteral("关闭"), {},
                                       &MainWindow::closeActiveWindow));
    m_windowMenu->addAction(makeAction(QStringLiteral("actCloseAll"), QStringLiteral("全部关闭"),
                                       {}, &MainWindow::closeAllWindows));
    // The window list is rebuilt every time the menu opens, so it never goes stale.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MainWindow::fillWindowList);

    m_toolsMenu = menuBar()->addMenu(QStringLiteral("辅助功能"));
    m_toolsMenu->setObjectName(QStringLiteral("mnuTools"));
    m_toolsMenu->addAction(makeAction(QStringLiteral("actUpgrade"), QStringLiteral("升级工具"), {},
                                      &MainWindow::startUpgrade));
    m_toolsMenu->addAction(makeAction(QStringLiteral("actCalculator"), QStringLiteral("计算器"), {},
                                      &MainWindow::startCalculator));
    m_toolsMenu->addAction(makeAction(QStringLiteral("actNotepad"), QStringLiteral("记事本"), {},
                                      &MainWindow::startNotepad));
    m_toolsMenu->addSeparator();
    m_toolsMenu->addAction(makeAction(QStringLiteral("actHelpMenu"), QStringLiteral("软件帮助"), {},
                                      &MainWindow::openHelp));
    m_toolsMenu->addAction(makeAction(QStringLiteral("actAbout"), QStringLiteral("关于我们"), {},
                                      &MainWindow::showAbout));
    m_toolsMenu->addSeparator();
    m_toolsMenu->addAction(makeAction(QStringLiteral("actWebSite"),
                                      QStringLiteral("访问我们的网站"), {},
                                      &MainWindow::openWebSite));
}

void MainWindow::createToolBar()
{
    m_toolBar = addToolBar(QStringLiteral("工具栏"));
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(32, 32));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->toggleViewAction()->setVisible(false);
    // Together with the hidden toggle action, this keeps the main window's own right-click menu
    // from offering to hide the tool bar.
    setContextMenuPolicy(Qt::NoContextMenu);

    m_navigate =
        makeAction(QStringLiteral("actNavigate"), QStringLiteral("导航"), QChar(u'航'), nullptr);
    m_navigate->setCheckable(true);
    // Checked before the connection is made, so no toggled signal reaches the lambda while
    // m_navigation is still null.
    m_navigate->setChecked(true);
    connect(m_navigate, &QAction::toggled, this, [this](bool on) { m_navigation->setVisible(on); });
    m_toolBar->addAction(m_navigate);
    m_toolBar->addAction(makeAction(QStringLiteral("actRelogin"), QStringLiteral("重新登录"),
                                    QChar(u'登'), &MainWindow::changeOperator));
    m_toolBar->addSeparator();
    for (const auto &[number, text] : {std::pair{201, "员工管理"}, std::pair{202, "车辆管理"}}) {
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("tbCommand%1").arg(number));
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(m_toolBar->iconSize());
        // The two buttons use the command actions but show their own shorter text, not the menu
        // text.
        followAction(button, m_commands.value(number), QString::fromUtf8(text), false);
        // Inside a tool bar the visibility belongs to the bar's own action for the button.
        QAction *place = m_toolBar->addWidget(button);
        place->setObjectName(QStringLiteral("tbAction%1").arg(number));
        followVisibility(place, m_commands.value(number));
    }
    m_toolBar->addSeparator();
    m_toolBar->addAction(makeAction(QStringLiteral("actHelp"), QStringLiteral("帮助"), QChar(u'?'),
                                    &MainWindow::openHelp));
    m_toolBar->addSeparator();
    QAction *close =
        makeAction(QStringLiteral("actClose"), QStringLiteral("关闭"), QChar(u'关'), nullptr);
    close->setIcon(CommandIcon::tile(QChar(u'关'), QColor(190, 60, 50)));
    // Like the exit item, this goes through closeEvent and its exit question.
    connect(close, &QAction::triggered, this, &QWidget::close);
    m_toolBar->addAction(close);
}

void MainWindow::createNavigationBar()
{
    m_navigation = new NavigationBar;
    for (int group : NavigationOrder) {
        const GroupInfo &info = groupInfo(group);
        const int index = m_navigation->addGroup(QString::fromUtf8(info.navigationName),
                                                 QString::fromUtf8(info.navigationTitle));
        // Bar indexes follow NavigationOrder, not group numbers, so the map is what
        // updateCommandGroups and the opening below use.
        m_navigationGroups.insert(group, index);
        for (const Command *command : CommandTable::group(group))
            m_navigation->addItem(index, m_commands.value(command->number), command->caption);
    }
    m_navigation->openGroup(m_navigationGroups.value(3));
}

void MainWindow::createStatusBar()
{
    // Widths for the first four panels only; the fifth, the product line, takes the remaining
    // stretch.
    const int widths[] = {60, 80, 100, 140};
    const QString names[] = {QStringLiteral("pnlUserCaption"), QStringLiteral("pnlUser"),
                             QStringLiteral("pnlTimeCaption"), QStringLiteral("pnlTime"),
                             QStringLiteral("pnlProduct")};
    const QString texts[] = {QStringLiteral(" 当前用户"), QString(),
                             QStringLiteral(" 当前日期时间"), QString(), productLine()};
    // Panel indexes are fixed by this order: 1 holds the operator and 3 the time, which
    // showSession, showEvent and tick write by index.
    for (int i = 0; i < 5; ++i) {
        auto *panel = new QLabel(texts[i]);
        panel->setObjectName(names[i]);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        if (i < 4) {
            panel->setMinimumWidth(widths[i]);
            statusBar()->addWidget(panel);
        } else {
            panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            statusBar()->addWidget(panel, 1);
        }
        m_panels.append(panel);
    }
    // Before the product line, which takes the rest of the bar.
    m_dueNotice = new DueDigestNotice(QStringLiteral("pnlDueDigest"));
    m_dueNotice->setFrameShape(QFrame::StyledPanel);
    m_dueNotice->setFrameShadow(QFrame::Sunken);
    m_dueNotice->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
    connect(m_dueNotice, &DueDigestNotice::clicked, this, &MainWindow::openDueBoardFromDigest);
    // The notice is inserted into the status bar only, so m_panels keeps its five entries and
    // their indexes.
    statusBar()->insertWidget(4, m_dueNotice);
    statusBar()->setSizeGripEnabled(true);
}

QAction *MainWindow::commandAction(int number) const
{
    return m_commands.value(number);
}

QMenu *MainWindow::commandMenu(int group) const
{
    return m_groupMenus.value(group);
}

QString MainWindow::statusText(int panel) const
{
    // Out-of-range panels give an empty string instead of failing.
    return panel >= 0 && panel < m_panels.size() ? m_panels.at(panel)->text() : QString();
}

// --- Session -------------------------------------------------------------------------------

QStringList MainWindow::permissionCodes() const
{
    QStringList codes;
    for (const Command &command : CommandTable::all())
        codes << command.permissionCode();
    return codes;
}

void MainWindow::applyPermissions(const QSet<QString> &granted)
{
    // Every command has an action from createCommandActions, so the lookup is not null; a code
    // missing from granted hides its command.
    for (const Command &command : CommandTable::all())
        m_commands.value(command.number)->setVisible(granted.contains(command.permissionCode()));
    updateCommandGroups();
}

void MainWindow::updateCommandGroups()
{
    for (const GroupInfo &info : Groups) {
        bool any = false;
        for (const Command *command : CommandTable::group(info.group))
            any = any || m_commands.value(command->number)->isVisible();
        m_groupMenus.value(info.group)->menuAction()->setVisible(any);
        m_navigation->setGroupVisible(m_navigationGroups.value(info.group), any);
    }
    // The Excel submenu stays as long as at least one of its two imports is allowed.
    m_excelMenu->menuAction()->setVisible(m_commands.value(108)->isVisible() ||
                                          m_commands.value(109)->isVisible());
}

void MainWindow::showSession(const QString &operatorName, const QDateTime &loginTime)
{
    m_panels.at(1)->setText(QStringLiteral(" ") + operatorName);
    m_panels.at(3)->setText(QStringLiteral(" ") + loginTime.toString(TimeFormat));
    // The previous operator's digest goes at once; the new one follows when it is worked out.
    showDueDigest({});
    // Before the first show, showEvent picks up this flag and starts the digest itself.
    m_duePending = true;
    if (m_shown)
        startDueDigest();
}

void MainWindow::startDueDigest()
{
    // The flag is cleared even when the database is closed, so that digest is not tried again.
    m_duePending = false;
    if (!dm().db().isOpen())
        return;
    // Each start gets a new number and the callback keeps its own: if runs 1 and 2 are both
    // pending, run 1's text arrives when m_dueRun is 2 and is dropped.
    const int run = ++m_dueRun;
    DueDigest::start(DueDigest::ofSession(dm().db(), platform().today()), this,
                     [this, run](const QString &text) {
                         if (run == m_dueRun)
                             showDueDigest(text);
                     });
}

void MainWindow::showDueDigest(const QString &text)
{
    m_dueText = text;
    // Clickability is read now, so a change of permissions shows only at the next showDigest.
    const bool opens = m_commands.value(411)->isVisible();
    m_dueNotice->showDigest(text, opens);
    // The desktop may not exist yet; openDesktop copies m_dueText into it when it opens.
    if (auto *desktop = qobject_cast<DesktopWindow *>(m_desktop.data()))
        desktop->dueNotice()->showDigest(text, opens);
}

void MainWindow::openDueBoardFromDigest()
{
    // Without the board's permission the digest only informs.
    if (m_commands.value(411)->isVisible())
        runCommand(411);
}

void MainWindow::changeOperator()
{
    ShowLogin(LoginMode::ChangeOperator, this, this);
}

// --- Showing and closing ---------------------------------------------------------------------

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show does this setup; later shows, such as a restore, skip it.
    if (m_shown)
        return;
    m_shown = true;
    setWindowTitle(ProductName + VersionText);
    openDesktop();
    if (m_duePending)
        startDueDigest();
    m_panels.at(1)->setText(QStringLiteral(" ") + Globals::CurrentOperator);
    tick();
    const Settings settings = Settings::program();
    // These program settings are copied into globals once per run, when the window first shows.
    Globals::AutoBackupMode = settings.integer(Setting::AutoBackupMode);
    Globals::AutoCode = settings.flag(Setting::AutoCode);
    Globals::AutoDocCode = settings.flag(Setting::AutoDocCode);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Any answer but Yes keeps the program open.
    if (ShowMess(this, exitQuestion(), MessageKind::Question) != Answer::Yes) {
        event->ignore();
        return;
    }
    // The question is asked only if a backup is due and the database is not a server one.
    if (backupOffered(Globals::AutoBackupMode, platform().today()) && !dm().db().isServer() &&
        ShowMess(this, BackupQuestion, MessageKind::Question) == Answer::Yes)
        dm().AutoBackup();
    m_clock->stop();
    event->accept();
}

void MainWindow::tick()
{
    m_panels.at(3)->setText(QStringLiteral(" ") + platform().now().toString(TimeFormat));
}

// --- Commands --------------------------------------------------------------------------------

void MainWindow::runCommand(int number)
{
    const Command *command = CommandTable::find(number);
    if (!command)
        return;
    // A command with no opening is compaction.
    if (command->opening == Command::Opening::None) {
        compactDatabase();
        return;
    }
    const CommandWindow *window = CommandWindows::find(number);
    // A missing entry, or one with neither a creator nor a runner, counts as not built.
    if (!window || (!window->create && !window->run)) {
        ShowMess(this, NotBuiltMessage, MessageKind::Information);
        return;
    }
    // Only a Child command that has a creator opens in the MDI area; a runner-only entry such as
    // 206 goes through openModal even then.
    if (command->opening == Command::Opening::Child && window->create) {
        ShowOrActivateChild(m_mdi, command->windowClass, window->create);
        return;
    }
    openModal(*command, *window);
}

void MainWindow::openModal(const Command &command, const CommandWindow &window)
{
    if (window.run) {
        window.run(this);
    } else {
        // A QPointer, so if the window is deleted while it runs, modal becomes null and the delete
        // below does nothing.
        QPointer<QWidget> modal = window.create(this);
        if (!modal)
            return;
        DispFormPos(modal, command.placeMode);
        if (command.centreOnMain) {
            // The frame's centre is moved onto the main window's centre, and its top-left then
            // places the window.
            QRect frame = modal->frameGeometry();
            frame.moveCenter(frameGeometry().center());
            modal->move(frame.topLeft());
        }
        execModal(modal);
        delete modal.data();
    }
    // The log line is written once the window returns, whatever the operator did in it.
    if (!command.logAfter.isEmpty())
        dm().WriteLog(command.logAfter);
}

void MainWindow::compactDatabase()
{
    // The file the program works on, which is the one "ds" names.
    closeAllWindows();
    // The compaction needs the file to itself: a login's digest still reading it ends first.
    DueDigest::waitForRunning(-1);
    const bool compacted = dm().compactDatabase();
    ShowMess(this, compacted ? CompactSucceeded : CompactFailed,
             compacted ? MessageKind::Information : MessageKind::Error);
    // Assumes command 110 is in the table; the log is written whether or not compaction succeeded.
    dm().WriteLog(CommandTable::find(110)->logAfter);
}

// --- Child windows ---------------------------------------------------------------------------

void MainWindow::openDesktop()
{
    ShowOrActivateChild(
        m_mdi, QStringLiteral("TFrmBtnImage"),
        [](QWidget *) -> QWidget * { return new DesktopWindow; }, &m_desktop);
    if (auto *sub =
            qobject_cast<QMdiSubWindow *>(m_desktop ? m_desktop->parentWidget() : nullptr)) {
        sub->setWindowFlags(Qt::FramelessWindowHint);
        // Closing must not destroy the desktop's subwindow, since DesktopWindow refuses to close.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->show();
        fitDesktop();
        sub->lower();
    }
    if (auto *desktop = qobject_cast<DesktopWindow *>(m_desktop.data())) {
        connect(desktop->dueNotice(), &DueDigestNotice::clicked, this,
                &MainWindow::openDueBoardFromDigest, Qt::UniqueConnection);
        desktop->dueNotice()->showDigest(m_dueText, m_commands.value(411)->isVisible());
    }
}

void MainWindow::followActiveChild(QMdiSubWindow *sub)
{
    const bool desktop = sub && m_desktop && sub->widget() == m_desktop;
    // The desktop stays behind every other child window, even when clicked.
    if (desktop)
        sub->lower();
    const QString product = ProductName + VersionText;
    if (!sub || desktop || !sub->widget())
        setWindowTitle(product);
    else
        setWindowTitle(product.trimmed() + QStringLiteral(" - [") + sub->widget()->windowTitle() +
                       QStringLiteral("]"));
}

void MainWindow::fitDesktop()
{
    auto *sub = qobject_cast<QMdiSubWindow *>(m_desktop ? m_desktop->parentWidget() : nullptr);
    // A minimised desktop keeps its icon place and is not stretched.
    if (sub && !sub->isMinimized())
        sub->setGeometry(m_mdi->viewport()->rect());
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mdi->viewport() && event->type() == QEvent::Resize)
        fitDesktop();
    return QMainWindow::eventFilter(watched, event);
}

QList<QMdiSubWindow *> MainWindow::arrangedWindows() const
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        // Hidden and minimised windows and the desktop are left where they are.
        if (sub->isVisible() && !sub->isMinimized() && sub->widget() != m_desktop)
            windows << sub;
    }
    return windows;
}

void MainWindow::cascadeWindows()
{
    const QList<QMdiSubWindow *> windows = arrangedWindows();
    const QRect area = m_mdi->viewport()->rect();
    const int step = 24;
    // Each window is three quarters of the viewport. Offsets wrap at the spare height: with a
    // height of 400 the window height is 300 and the modulus is 100, so offsets run 0, 24, 48, 72,
    // 96, 20.
    const QSize size(area.width() * 3 / 4, area.height() * 3 / 4);
    int offset = 0;
    for (QMdiSubWindow *sub : windows) {
        sub->setGeometry(QRect(QPoint(offset, offset), size));
        sub->raise();
        offset = (offset + step) % std::max(step, area.height() - size.height());
    }
}

void MainWindow::tileHorizontally()
{
    const QList<QMdiSubWindow *> windows = arrangedWindows();
    if (windows.isEmpty())
        return;
    const QRect area = m_mdi->viewport()->rect();
    // Integer division: a height of 500 shared by 3 windows gives 166 each and leaves 2 px unused.
    const int height = area.height() / int(windows.size());
    for (int i = 0; i < windows.size(); ++i)
        windows.at(i)->setGeometry(0, i * height, area.width(), height);
}

void MainWindow::tileVertically()
{
    const QList<QMdiSubWindow *> windows = arrangedWindows();
    if (windows.isEmpty())
        return;
    const QRect area = m_mdi->viewport()->rect();
    const int width = area.width() / int(windows.size());
    for (int i = 0; i < windows.size(); ++i)
        windows.at(i)->setGeometry(i * width, 0, width, area.height());
}

void MainWindow::activateNextWindow()
{
    m_mdi->activateNextSubWindow();
}

void MainWindow::closeActiveWindow()
{
    if (QMdiSubWindow *sub = m_mdi->activeSubWindow())
        sub->close();
}

void MainWindow::closeAllWindows()
{
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList();
    // Windows are closed in reverse list order; the desktop is asked too but refuses.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        (*it)->close();
}

void MainWindow::fillWindowList()
{
    // Drops the previous list, its separator included, before the new one is added.
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList();
    if (windows.isEmpty())
        return;
    m_windowListActions << m_windowMenu->addSeparator();
    int n = 0;
    for (QMdiSubWindow *sub : windows) {
        auto *action = m_windowMenu->addAction(
            QStringLiteral("&%1 %2").arg(++n).arg(sub->widget()->windowTitle()));
        action->setCheckable(true);
        action->setChecked(sub == m_mdi->activeSubWindow());
        // The raw sub pointer is used only until the next rebuild, which happens each time the
        // menu opens.
        connect(action, &QAction::triggered, this, [this, sub] {
            if (sub->isMinimized())
                sub->showNormal();
            m_mdi->setActiveSubWindow(sub);
        });
        m_windowListActions << action;
    }
}

// --- Tools -----------------------------------------------------------------------------------

void MainWindow::openHelp()
{
    platform().openUrl(QUrl::fromLocalFile(AppPaths::helpIndex()));
}

void MainWindow::showAbout()
{
    AboutDialog about(this);
    DispFormPos(&about, 1);
    about.exec();
}

void MainWindow::openWebSite()
{
    platform().openUrl(QUrl(WebSite));
}

void MainWindow::startUpgrade()
{
    const QFileInfo program(AppPaths::file(UpgradeProgram));
    // A missing file or one without execute permission only brings up a message.
    if (!program.isFile() || !program.isExecutable()) {
        ShowMess(this, NoUpgradeMessage, MessageKind::Information);
        return;
    }
    platform().startProgram(program.absoluteFilePath());
    // QCoreApplication::exit leaves the event loop directly, so closeEvent's exit question and
    // backup offer are not reached.
    emit terminating();
    QCoreApplication::exit(0);
}

void MainWindow::startCalculator()
{
    // A false return brings up a message instead of an error.
    if (!DesktopPrograms::startCalculator())
        ShowMess(this, NoCalculatorMessage, MessageKind::Information);
}

void MainWindow::startNotepad()
{
    if (!DesktopPrograms::startTextEditor())
        ShowMess(this, NoEditorMessage, MessageKind::Information);
}
