/*
 * Walks through the program under a script and saves a PNG picture of each screen. runScreenshots
 * starts the program through Startup::run, with hooks that photograph the login window and start
 * an admin session in place of the dialog. It then photographs the main window, each visible menu,
 * each navigation group, every command that has a window, the due board at each urgency, and a
 * list of dialogs that no command opens by itself. Child windows are found in the MDI area,
 * grabbed and closed. Modal windows block the call that opens them, so a ModalGrabber is built
 * before that call; it polls for the new modal, prepares it, grabs it and closes it so that the
 * call returns. PictureFolder writes the files and records any failure for the exit status.
 */
#include "Screenshots.h"

#include "CommandTable.h"
#include "CommandWindows.h"
#include "MainWindow.h"
#include "NavigationBar.h"
#include "ShowOrActivateChild.h"

#include "admin/DataClearing.h"
#include "app/DataModule.h"
#include "app/ScriptedPlatform.h"
#include "app/Startup.h"
#include "app/WindowPlacement.h"
#include "archive/VehicleArchiveWindow.h"
#include "codes/UnitPickDialog.h"
#include "db/DataSet.h"
#include "db/PartnerKinds.h"
#include "partners/EmployeeEditor.h"
#include "partners/PartnerEditor.h"
#include "records/RecordEditor.h"
#include "reports/ChartWindow.h"
#include "reports/DueBoardWindow.h"
#include "reports/ServiceScheduleEditor.h"
#include "reports/StatisticPage.h"
#include "reports/StatisticWindow.h"
#include "session/OperatorEditor.h"
#include "session/OperatorListWindow.h"
#include "session/OperatorLoginWindow.h"
#include "session/Session.h"
#include "stats/DueDigest.h"
#include "tools/CompanyInfoWindow.h"
#include "tools/DataClearWindow.h"
#include "tools/ExcelImportWizard.h"
#include "tools/ImportFilePage.h"
#include "tools/ImportPreviewModel.h"
#include "tools/ImportPreviewPage.h"
#include "tools/SettingsWindow.h"
#include "vehicles/ImageViewer.h"
#include "vehicles/VehicleEditor.h"
#include "vehicles/VehiclePicker.h"
#include "vehicles/VehicleQueryDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace {

// Lets the windows lay themselves out and paint.
void settle(int ms = 200)
{
    // Runs events in slices of up to 20 ms, with 5 ms sleeps between them, until ms milliseconds
    // have passed. Layouts, timers and repaints queued by the previous step therefore run before a
    // grab.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

class PictureFolder {
public:
    explicit PictureFolder(const QString &folder) : m_dir(folder) {}

    // mkpath(".") creates the folder and any missing parents, and also succeeds when the folder
    // already exists.
    bool prepare() { return m_dir.mkpath(QStringLiteral(".")); }

    void save(const QPixmap &picture, const QString &name)
    {
        const QString path = m_dir.absoluteFilePath(name + QStringLiteral(".png"));
        // A null pixmap counts as a failure. Each saved path goes to stdout; a failure goes to
        // stderr and sets m_failed, which makes runScreenshots return 1. For example, the name
        // "menu-1" is written as menu-1.png in the folder.
        if (!picture.isNull() && picture.save(path, "PNG")) {
            std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
            ++m_saved;
        } else {
            std::fprintf(stderr, "could not save %s\n", qPrintable(path));
            m_failed = true;
        }
    }

    bool failed() const { return m_failed; }
    int saved() const { return m_saved; }

private:
    QDir m_dir;
    int m_saved = 0;
    bool m_failed = false;
};

// Photographs the next modal window once it is up and closes it, so that the call that opened
// it returns.
class ModalGrabber : public QObject {
public:
    using Prepare = std::function<void(QWidget *window)>;

    // `prepare` makes the window show what the picture is for (a query run) before it is taken.
    ModalGrabber(PictureFolder &pictures, QString name, Prepare prepare = {})
        : m_pictures(pictures), m_name(std::move(name)), m_prepare(std::move(prepare)),
          m_before(QApplication::activeModalWidget())
    {
        // The grabber is built before the blocking call, so this 20 ms timer fires inside the
        // modal window's own event loop. m_before holds the modal that was already active, so that
        // poll waits for a different one.
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, &ModalGrabber::poll);
        m_timer.start(20);
    }

    bool done() const { return m_done; }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_before) {
            // When no new modal has appeared after 10 s, polling stops and done() stays false,
            // which the callers report as a window that never showed.
            if (m_clock.elapsed() > 10000)
                m_timer.stop();
            return;
        }
        // The timer is stopped first, because prepare and settle process events and a further
        // timeout would otherwise run poll again on the same window.
        m_timer.stop();
        if (m_prepare)
            m_prepare(modal);
        settle(300);
        m_pictures.save(modal->grab(), m_name);
        // The guard catches a window that close() deleted. A window that is still visible after
        // close() is hidden, so that the modal call that opened it can return.
        QPointer<QWidget> window = modal;
        window->close();
        if (window && window->isVisible())
            window->hide();
        m_done = true;
    }

    PictureFolder &m_pictures;
    QString m_name;
    Prepare m_prepare;
    QWidget *m_before;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_done = false;
};

void photographLogin(PictureFolder &pictures)
{
    // Built only to be photographed: the window is shown without waiting for input and is
    // destroyed when the function returns.
    OperatorLoginWindow login(LoginMode::FirstLogin, nullptr);
    login.show();
    settle();
    pictures.save(login.grab(), QStringLiteral("login"));
}

void photographMenus(MainWindow &main, PictureFolder &pictures)
{
    // n counts only the menus that are photographed, so hidden or menu-less entries leave no gaps:
    // the pictures run menu-1, menu-2 and so on, left to right.
    int n = 0;
    for (QAction *action : main.menuBar()->actions()) {
        QMenu *menu = action->menu();
        if (!menu || !action->isVisible())
            continue;
        const QRect place = main.menuBar()->actionGeometry(action);
        // The popup is a separate top-level window that main.grab() leaves out. Its own grab is
        // therefore painted onto the main picture at its screen position mapped into the main
        // window's coordinates. The painter is scoped so that it ends before the picture is saved.
        menu->popup(main.menuBar()->mapToGlobal(place.bottomLeft()));
        settle();
        QPixmap picture = main.grab();
        {
            QPainter painter(&picture);
            painter.drawPixmap(main.mapFromGlobal(menu->pos()), menu->grab());
        }
        menu->hide();
        pictures.save(picture, QStringLiteral("menu-%1").arg(++n));
    }
}

void photographNavigation(MainWindow &main, PictureFolder &pictures)
{
    NavigationBar *bar = main.navigationBar();
    // The group that was open is remembered and reopened afterwards, so the later pictures show
    // the navigation bar as it was. Group 0 is saved as nav-1.
    const int open = bar->openGroupIndex();
    for (int group = 0; group < bar->groupCount(); ++group) {
        bar->openGroup(group);
        settle(100);
        pictures.save(main.grab(), QStringLiteral("nav-%1").arg(group + 1));
    }
    bar->openGroup(open);
}

// A statistics window with figures: every page queried over the demo data, the first in front;
// the charts with their first grouping.
void showFigures(QWidget *window)
{
    if (auto *statistics = qobject_cast<StatisticWindow *>(window)) {
        // Every page runs its query, and the window's own query click then brings the first page
        // to the front with its figures.
        for (StatisticPage *page : statistics->pages())
            page->query();
        statistics->tbQueryClick();
    } else if (auto *charts = qobject_cast<ChartWindow *>(window)) {
        charts->groupingList()->setCurrentRow(0);
        charts->ShowSelectedStatistic();
    }
}

void photographCommands(MainWindow &main, PictureFolder &pictures)
{
    for (const Command &command : CommandTable::all()) {
        // Commands that open nothing, and commands with no entry in CommandWindows, get no
        // picture.
        if (command.opening == Command::Opening::None || !CommandWindows::find(command.number))
            continue;
        const QString name = QString::number(command.number);
        // A child command opens its window inside the MDI area and returns at once. The frame is
        // grabbed, so the title bar is included, and then closed so that the next command starts
        // from a clear area.
        if (command.opening == Command::Opening::Child) {
            main.runCommand(command.number);
            settle(300);
            QWidget *window = findChildWindow(main.mdiArea(), command.windowClass);
            if (!window) {
                std::fprintf(stderr, "command %d opened no window\n", command.number);
                continue;
            }
            QWidget *frame = window->parentWidget() ? window->parentWidget() : window;
            pictures.save(frame->grab(), name);
            frame->close();
            settle(50);
        } else {
            // Any other command opens a modal window, and runCommand returns only after the
            // grabber has closed it. showFigures fills statistics and chart windows and leaves
            // every other window unchanged.
            ModalGrabber grabber(pictures, name, showFigures);
            main.runCommand(command.number);
            if (!grabber.done())
                std::fprintf(stderr, "command %d showed no window\n", command.number);
        }
    }
    // The about box is modal as well, so its grabber must exist before showAbout() blocks; it is
    // saved as about.png.
    ModalGrabber about(pictures, QStringLiteral("about"));
    main.showAbout();
}

// The due board narrowed to each urgency in turn (411-1 已过期 ... 411-4 以后): the opening
// picture shows the most urgent items only.
void photographDueLevels(MainWindow &main, PictureFolder &pictures)
{
    main.runCommand(411);
    settle(300);
    auto *board = qobject_cast<DueBoardWindow *>(
        findChildWindow(main.mdiArea(), DueBoardWindow::WindowClass));
    if (!board) {
        std::fprintf(stderr, "command 411 opened no window\n");
        return;
    }
    QWidget *frame = board->parentWidget() ? board->parentWidget() : board;
    // Index 0 is the board's opening look, already saved as 411.png by photographCommands. With
    // five entries in the box, levels 1 to 4 give 411-1.png to 411-4.png.
    for (int level = 1; level < board->urgencyBox()->count(); ++level) {
        board->urgencyBox()->setCurrentIndex(level);
        settle(100);
        pictures.save(frame->grab(), QStringLiteral("411-%1").arg(level));
    }
    frame->close();
    settle(50);
}

// Takes the import wizard over the shipped vehicle sample to a page; on the preview, `marked`
// puts a date it refuses into the first row.
void advanceImport(QWidget *window, int page, bool marked)
{
    auto *wizard = qobject_cast<ExcelImportWizard *>(window);
    if (!wizard)
        return;
    // The sample path is filled in before each step, so a wizard that is opened afresh reaches the
    // requested page.
    wizard->filePage->edtXlsFileName->setText(wizard->samplePath());
    while (wizard->currentIndex() < page) {
        const int before = wizard->currentIndex();
        // next() may start work that keeps the wizard busy. Each step waits up to 10 s for that
        // work, then checks whether the page index moved.
        wizard->next();
        QElapsedTimer clock;
        clock.start();
        while (wizard->isBusy() && clock.elapsed() < 10000)
            settle(50);
        if (wizard->currentIndex() == before)
            return; // refused (no sample beside the program): the picture shows the page
    }
    if (marked) {
        constexpr int MadeOn = 10; // 生产日期
        ImportPreviewModel *model = wizard->previewPage->model();
        // Sets column 10 of row 0 to a text that is not a date, then scrolls the grid so that the
        // cell is in view for the picture.
        model->setValue({0}, MadeOn, QStringLiteral("下周"));
        wizard->previewPage->DBGrid3->scrollTo(model->index(0, MadeOn));
    }
}

// The dialogs that no command opens by itself: the editors and pickers, each over the demo data.
struct DialogShot {
    // A raw pointer, so the bytes must outlive the list: either string literals or the entries of
    // the static name lists below.
    const char *name;
    std::function<void(QWidget *mainWindow)> open;
    ModalGrabber::Prepare prepare = {};
};

// Each shot's open builds a modal window on the stack over the main window and makes the call that
// blocks until the grabber closes the window. prepare, when set, runs on the window before it is
// grabbed.
std::vector<DialogShot> makeDialogShots()
{
    std::vector<DialogShot> shots{
        {"vehicle-editor",
         [](QWidget *main) {
             DataSet vehicles;
             // The vehicle editor gets every vehicle, ordered by code, as its source.
             dm().OpenQuery(QStringLiteral("select * from T_cars order by F_code"), vehicles);
             VehicleEditor editor(main);
             editor.setSource(&vehicles);
             DispFormPos(&editor, 1);
             editor.OpenEditor(true);
         }},
        {"vehicle-picker",
         [](QWidget *main) {
             VehiclePicker picker(main);
             DispFormPos(&picker, 1);
             picker.PickVehicle();
         }},
        {"vehicle-query",
         [](QWidget *main) {
             VehicleQueryDialog dialog(main);
             dialog.QueryText();
         }},
        {"image-viewer",
         [](QWidget *main) {
             ImageViewer viewer(main);
             // A 480 by 320 picture filled with a single colour gives the viewer something to show
             // without any file; ShowPicture gets an empty name.
             QImage picture(480, 320, QImage::Format_RGB32);
             picture.fill(QColor(70, 110, 160));
             viewer.setPicture(picture);
             DispFormPos(&viewer, 0);
             viewer.ShowPicture(QString());
         }},
    };
    // The archive's printout and its template in the designer: the vehicle with the most repairs
    // and its repair page.
    auto inArchive = [](QWidget *main, void (VehicleArchiveWindow::*act)()) {
        // The archive itself is shown without a modal loop; only the print or designer action
        // called on it opens the modal window that is grabbed.
        VehicleArchiveWindow archive(main);
        archive.show();
        settle();
        // The F_mainID with the most T_WXrec rows; ties go to the smallest id. For example, counts
        // of 7 for id 3 and 7 for id 5 pick 3.
        const int busiest =
            dm().QueryInt(QStringLiteral("select F_mainID from T_WXrec group by F_mainID "
                                         "order by count(*) desc, F_mainID limit 1"));
        archive.rows()->locate(u"F_ID", busiest);
        (archive.*act)();
    };
    shots.push_back({"archive-print-preview", [inArchive](QWidget *main) {
                         inArchive(main, &VehicleArchiveWindow::tbPrintClick);
                     }});
    shots.push_back({"archive-report-designer", [inArchive](QWidget *main) {
                         inArchive(main, &VehicleArchiveWindow::tbsetClick);
                     }});
    // The statistics beyond their opening look: the chart's bars, the other detail tabs, and
    // the printouts of the summary and the chart.
    const auto charts = [](QWidget *main) {
        ChartWindow window(main);
        DispFormPos(&window, 0);
        window.exec();
    };
    // The chart dialog runs modally, and prepare fills it and switches to tab 0 before the picture
    // is taken.
    shots.push_back({"402-bars", charts, [](QWidget *window) {
                         showFigures(window);
                         static_cast<ChartWindow *>(window)->tabs()->setCurrentIndex(0);
                     }});
    shots.push_back({"402-print-preview", [](QWidget *main) {
                         ChartWindow window(main);
                         // Shown without exec, so the window can be filled and switched to tab 0
                         // before Button2Click opens the modal window that the grabber takes.
                         window.show();
                         settle();
                         showFigures(&window);
                         window.tabs()->setCurrentIndex(0);
                         settle();
                         window.Button2Click();
                     }});
    for (int tab = 1; tab < 5; ++tab) {
        // The static list keeps the bytes that each shot's raw name points to for the life of the
        // program. Tabs 1 to 4 are named 404-2 to 404-5.
        static QList<QByteArray> names;
        names << QByteArray("404-") + QByteArray::number(tab + 1);
        shots.push_back({names.constLast().constData(),
                         [](QWidget *main) {
                             StatisticWindow window(QStringLiteral("TfrmCLinfoDetailTJ"),
                                                    QStringLiteral("车辆信息明细统计"), main);
                             DispFormPos(&window, 0);
                             window.exec();
                         },
                         [tab](QWidget *window) {
                             auto *detail = static_cast<StatisticWindow *>(window);
                             detail->tabs()->setCurrentIndex(tab);
                             // The tab is switched before the query is clicked, so the picture
                             // shows that tab's figures.
                             detail->tbQueryClick();
                         }});
    }
    shots.push_back({"403-print-preview", [](QWidget *main) {
                         StatisticWindow window(QStringLiteral("TfrmCLinfoTotalTJ"),
                                                QStringLiteral("车辆信息汇总统计"), main);
                         window.show();
                         settle();
                         window.tbQueryClick();
                         // The summary window is shown and queried first; triggering its print
                         // action then opens the modal window that is grabbed.
                         window.action(QStringLiteral("tbPrint"))->trigger();
                     }});
    // The second pages of the settings and the company information.
    shots.push_back({"105-2",
                     [](QWidget *main) {
                         SettingsWindow window(main);
                         DispFormPos(&window, 1);
                         window.exec();
                     },
                     [](QWidget *window) {
                         // The window runs modally; prepare turns it to its second page before the
                         // grab.
                         static_cast<SettingsWindow *>(window)->pages()->setCurrentIndex(1);
                     }});
    shots.push_back({"101-2",
                     [](QWidget *main) {
                         CompanyInfoWindow window(main);
                         DispFormPos(&window, 1);
                         window.exec();
                     },
                     [](QWidget *window) {
                         static_cast<CompanyInfoWindow *>(window)->pages()->setCurrentIndex(1);
                     }});
    // Each record kind's editor on the last record of its kind.
    for (const RecordKind &kind : RecordKinds::all()) {
        static QList<QByteArray> names;
        names << QByteArray("editor-") + kind.word.toLatin1();
        const RecordKind *k = &kind;
        shots.push_back({names.constLast().constData(), [k](QWidget *main) {
                             DataSet records;
                             dm().OpenQuery(QStringLiteral("select * from ") + k->table +
                                                QStringLiteral(" order by F_ID"),
                                            records);
                             // Moves to the last record by F_ID. OpenEditor is told whether any
                             // record exists.
                             records.last();
                             RecordEditor editor(*k, main);
                             editor.setSource(&records);
                             DispFormPos(&editor, 1);
                             editor.OpenEditor(!records.isEmpty());
                         }});
    }
    // Each partner kind's editor on its first unit, and the employee editor on the first one.
    for (const PartnerKind &kind : PartnerKinds::all()) {
        static QList<QByteArray> names;
        // The kind's word in lower case with "office" appended; a word "Repair" would give
        // editor-repairoffice.
        names << QByteArray("editor-") + kind.word.toLower().toLatin1() + "office";
        const PartnerKind *k = &kind;
        shots.push_back({names.constLast().constData(), [k](QWidget *main) {
                             DataSet units;
                             dm().OpenQuery(QStringLiteral("select * from ") + k->table +
                                                QStringLiteral(" order by F_code"),
                                            units);
                             PartnerEditor editor(*k, main);
                             editor.setSource(&units);
                             DispFormPos(&editor, 1);
                             editor.OpenEditor(!units.isEmpty());
                         }});
    }
    shots.push_back({"editor-wxplan", [](QWidget *main) {
                         DataSet schedules;
                         // ServiceSchedules::list() supplies the query, and OpenEditor is told
                         // whether any schedule exists.
                         dm().OpenQuery(ServiceSchedules::list(), schedules);
                         ServiceScheduleEditor editor(main);
                         editor.setSource(&schedules);
                         DispFormPos(&editor, 1);
                         editor.OpenEditor(!schedules.isEmpty());
                     }});
    shots.push_back({"editor-employee", [](QWidget *main) {
                         DataSet employees;
                         // The editor gets the employees ordered by code and is told whether any
                         // exist.
                         dm().OpenQuery(QStringLiteral("select * from T_employee order by F_code"),
                                        employees);
                         EmployeeEditor editor(main);
                         editor.setSource(&employees);
                         DispFormPos(&editor, 1);
                         editor.OpenEditor(!employees.isEmpty());
                     }});
    // The import wizard's pages after the first, which its command shows.
    const auto importWizard = [](QWidget *main) {
        ExcelImportWizard wizard(QStringLiteral("t_cars"), main);
        DispFormPos(&wizard, 1);
        wizard.exec();
    };
    // The four shots each open a fresh wizard and advance it to page index 1, 2 or 3; the last
    // also marks a date on the preview.
    shots.push_back({"109-2-sheet", importWizard, [](QWidget *w) { advanceImport(w, 1, false); }});
    shots.push_back({"109-3-map", importWizard, [](QWidget *w) { advanceImport(w, 2, false); }});
    shots.push_back(
        {"109-4-preview", importWizard, [](QWidget *w) { advanceImport(w, 3, false); }});
    shots.push_back({"109-4-marked", importWizard, [](QWidget *w) { advanceImport(w, 3, true); }});
    // The clearing window with the vehicles ticked, which ticks the eleven record boxes too.
    shots.push_back({"107-vehicles",
                     [](QWidget *main) {
                         DataClearWindow window(main);
                         DispFormPos(&window, 1);
                         window.exec();
                     },
                     [](QWidget *window) {
                         // Only the vehicles box is checked here.
                         static_cast<DataClearWindow *>(window)
                             ->box(DataClearing::vehiclesItem())
                             ->setChecked(true);
                     }});
    // The operators: the list and the editor on the first restricted operator, and the unit
    // choice the editor opens.
    const auto restrictedOperator = [](DataSet &operators) {
        // Moves to the first operator whose F_clFlag is 1; when there is none, find returns a
        // negative row and row 0 is used.
        const int row = operators.find(u"F_clFlag", 1);
        operators.moveTo(row < 0 ? 0 : row);
    };
    shots.push_back({"operator-list-restricted", [restrictedOperator](QWidget *main) {
                         OperatorListWindow list(main);
                         restrictedOperator(*list.operators());
                         DispFormPos(&list, 1);
                         list.exec();
                     }});
    shots.push_back({"operator-editor", [restrictedOperator](QWidget *main) {
                         OperatorListWindow list(main);
                         restrictedOperator(*list.operators());
                         // The editor works on the list's operator data, positioned on the row
                         // chosen above, in edit mode.
                         OperatorEditor editor(list.operators(), main);
                         editor.prepare(OperatorEditor::Mode::Edit);
                         DispFormPos(&editor, 1);
                         editor.exec();
                     }});
    shots.push_back({"operator-units", [restrictedOperator](QWidget *main) {
                         OperatorListWindow list(main);
                         restrictedOperator(*list.operators());
                         UnitPickDialog units(main);
                         units.setWindowTitle(OperatorEditor::UnitsCaption);
                         DispFormPos(&units, 1);
                         QString chosen;
                         // The unit choice starts from the current operator's F_carS text; the
                         // result left in chosen is not used.
                         units.PickUnits(list.operators()->fieldText(u"F_carS"), chosen);
                     }});
    return shots;
}

const std::vector<DialogShot> &dialogShots()
{
    // Built once on the first call and kept for the life of the program, so the static name lists
    // are also filled only once.
    static const std::vector<DialogShot> shots = makeDialogShots();
    return shots;
}

void photographDialogs(MainWindow &main, PictureFolder &pictures)
{
    for (const DialogShot &shot : dialogShots()) {
        // The grabber must exist before open(), because open() blocks until the grabber closes the
        // window.
        ModalGrabber grabber(pictures, QString::fromLatin1(shot.name), shot.prepare);
        shot.open(&main);
        if (!grabber.done())
            std::fprintf(stderr, "%s showed no window\n", shot.name);
    }
}

} // namespace

int runScreenshots(DataModule &dm, const QString &folder)
{
    // The script stays in force for the whole tour, because it lives until runScreenshots returns.
    ScriptedPlatform scripted; // every question answered No, nothing waits for a person
    PictureFolder pictures(folder);
    // Exit status: 2 when the folder cannot be made, 1 when the database does not open or any
    // picture fails, and 0 otherwise.
    if (!pictures.prepare()) {
        std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(folder));
        return 2;
    }

    StartupHooks hooks;
    hooks.createMainWindow = [] { return std::unique_ptr<QWidget>(new MainWindow); };
    // Replaces the login dialog: the login window is photographed and an admin session is started
    // on the new main window. Returning true lets the startup go on.
    hooks.firstLogin = [&pictures](QWidget *window) {
        photographLogin(pictures);
        Session::StartSession(QStringLiteral("admin"), qobject_cast<MainWindow *>(window));
        return true;
    };
    std::unique_ptr<QWidget> window = Startup::run(dm, hooks);
    auto *main = qobject_cast<MainWindow *>(window.get());
    // Startup::run gives back no MainWindow when the database could not be opened.
    if (!main) {
        std::fprintf(stderr, "the database could not be opened\n");
        return 1;
    }
    // The same picture size on every machine.
    main->resize(1100, 720);
    main->show();
    DueDigest::waitForRunning(10000); // the login's digest in the picture
    // After the digest wait, extra time lets the result and the resized window paint before the
    // first grab.
    settle(500);
    pictures.save(main->grab(), QStringLiteral("main"));
    // The order matters: the main picture is taken first, while no window is open, and each later
    // step closes whatever it opens.
    photographMenus(*main, pictures);
    photographNavigation(*main, pictures);
    photographCommands(*main, pictures);
    photographDueLevels(*main, pictures);
    photographDialogs(*main, pictures);
    return pictures.failed() ? 1 : 0;
}
