// What the restricted operator (units PlainUnit and QuotedUnit) sees of other units: nothing. One
// table of windows, each opened the way the operator opens it over the data of the two units, a
// vehicle of theirs out of service and a vehicle of another unit, and read the way the operator
// reads it: the cells of its rows, the values of each group type, the items of its pick lists.
//
// Every value of the other unit's vehicle and records holds OtherMark, its plate is OtherPlate;
// the out-of-service vehicle's hold StoppedMark and StoppedPlate. A new window adds one row to
// windows() below.
#include "app/DataModule.h"
#include "archive/VehicleArchiveWindow.h"
#include "db/DataSet.h"
#include "db/PartnerKinds.h"
#include "db/RecordKinds.h"
#include "forms/DetailPages.h"
#include "forms/GroupPanel.h"
#include "grids/DataGrid.h"
#include "mainwin/Command.h"
#include "mainwin/CommandTable.h"
#include "mainwin/DueDigestNotice.h"
#include "mainwin/MainWindow.h"
#include "mainwin/ShowOrActivateChild.h"
#include "reports/ChartWindow.h"
#include "reports/DueBoardWindow.h"
#include "reports/ReminderWindow.h"
#include "reports/ServiceScheduleEditor.h"
#include "reports/ServiceScheduleWindow.h"
#include "reports/StatisticPage.h"
#include "reports/StatisticWindow.h"
#include "session/WorkLogWindow.h"
#include "stats/DueDigest.h"
#include "support/ModalHelper.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/program/GuiSession.h"
#include "support/program/ProgramFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

const QDate Today{2024, 3, 15};
const QString OwnMark = QStringLiteral("本队");
const QString OtherMark = QStringLiteral("外队");
const QString OtherPlate = QStringLiteral("浙B7");
const QString StoppedMark = QStringLiteral("停驶");
const QString StoppedPlate = QStringLiteral("浙A9");
const QStringList OwnPlates{QStringLiteral("浙A1"), QStringLiteral("浙A2")};
const QString PartnerName = QStringLiteral("友邦修理厂");
const QString EmployeeName = QStringLiteral("赵六");

// The vehicles of both units, with their records of every kind dated today: the text of every
// grouped field and of the memo carries the vehicle's mark.
void addTwoUnits()
{
    struct Car {
        QString plate;
        QString unit;
        QString mark;
        bool outOfService;
    };
    const Car cars[] = {
        {OwnPlates.at(0), orvtest::PlainUnit, OwnMark, false},
        {OwnPlates.at(1), orvtest::QuotedUnit, OwnMark, false},
        {StoppedPlate, orvtest::PlainUnit, StoppedMark, true},
        {OtherPlate, OtherMark + QStringLiteral("车队"), OtherMark, false},
    };
    for (const Car &car : cars) {
        const qint64 id =
            orvtest::addRow(QStringLiteral("T_cars"),
                            {{QStringLiteral("F_code"), car.plate},
                             {QStringLiteral("F_GSoffice"), car.unit},
                             {QStringLiteral("F_useFlag"), car.outOfService},
                             {QStringLiteral("F_pinPai"), car.mark + QStringLiteral("品牌")},
                             {QStringLiteral("F_type"), car.mark + QStringLiteral("车型")},
                             {QStringLiteral("F_yanSE"), car.mark + QStringLiteral("颜色")},
                             {QStringLiteral("F_JSempname"), car.mark + QStringLiteral("司机")},
                             {QStringLiteral("F_memo1"), car.mark}});
        QVERIFY(id);
        for (const RecordKind &kind : RecordKinds::all()) {
            SqlParams fields{{QStringLiteral("F_mainID"), id},
                             {QStringLiteral("F_CPcode"), car.plate},
                             {kind.dateField, Today.toString(Qt::ISODate)},
                             {QStringLiteral("F_memo1"), car.mark}};
            for (const RecordGroup &group : kind.groups)
                fields.insert(group.field, car.mark + group.field);
            // Due within the reminder list's opening month.
            if (!kind.nextDateField.isEmpty())
                fields.insert(kind.nextDateField, Today.addDays(7).toString(Qt::ISODate));
            QVERIFY(orvtest::addRow(kind.table, fields));
        }
        // A service schedule of the vehicle, and one of its vehicle type.
        QVERIFY(orvtest::addRow(QStringLiteral("T_WXplan"),
                                {{QStringLiteral("F_WXtype"), car.mark + QStringLiteral("保养")},
                                 {QStringLiteral("F_mainID"), id},
                                 {QStringLiteral("F_CPcode"), car.plate},
                                 {QStringLiteral("F_everyMonths"), 6},
                                 {QStringLiteral("F_memo1"), car.mark}}));
    }
    QVERIFY(orvtest::addRow(QStringLiteral("T_WXplan"),
                            {{QStringLiteral("F_WXtype"), QStringLiteral("常规保养")},
                             {QStringLiteral("F_CLtype"), OwnMark + QStringLiteral("车型")},
                             {QStringLiteral("F_everyKm"), 5000}}));
    for (const PartnerKind &kind : PartnerKinds::all())
        QVERIFY(orvtest::addRow(kind.table, {{QStringLiteral("F_code"), QStringLiteral("0001")},
                                             {QStringLiteral("F_name"), PartnerName}}));
    QVERIFY(orvtest::addRow(QStringLiteral("t_employee"),
                            {{QStringLiteral("F_code"), QStringLiteral("0001")},
                             {QStringLiteral("F_name"), EmployeeName}}));
    // Another operator's work: deletes naming an own plate and the other unit's plate.
    for (const QString &plate : {OwnPlates.at(1), OtherPlate})
        QVERIFY(orvtest::addRow(
            QStringLiteral("LogRec"),
            {{QStringLiteral("F_EmpName"), QStringLiteral("admin")},
             {QStringLiteral("F_OperType"), VehicleArchiveWindow::deleteLogEntry(plate)},
             {QStringLiteral("F_OperDate"), Today.toString(Qt::ISODate)},
             {QStringLiteral("F_OperTime"), QStringLiteral("09:00:00")}}));
}

// What a window showed.
struct Shown {
    QStringList cells;         // every cell of every row of its lists
    QList<QStringList> groups; // the values of each group type, in the type box's order
    QStringList picks;         // the items of its pick lists
};

void addCells(Shown &shown, const DataSet &rows)
{
    for (int row = 0; row < rows.rowCount(); ++row)
        for (int column = 0; column < rows.columnCount(); ++column)
            shown.cells << rows.text(row, column);
}

// The list's rows and, when it has a group panel, the values each group type offers.
Shown readList(ListWindow &list)
{
    Shown shown;
    addCells(shown, *list.rows());
    if (GroupPanel *groups = list.groupPanel()) {
        for (int type = 0; type < groups->types().size(); ++type) {
            groups->fillGroupList(type);
            QStringList values;
            for (int row = 1; row < groups->rowCount(); ++row)
                values << groups->valueAt(row);
            shown.groups << values;
        }
    }
    return shown;
}

// A statistics window: every page (tab) queried as it opens, and the items its lists offer.
Shown readStatistics(QWidget *window)
{
    Shown shown;
    QList<StatisticPage *> pages;
    if (auto *statistics = qobject_cast<StatisticWindow *>(window))
        pages = statistics->pages();
    if (auto *reminders = qobject_cast<ReminderWindow *>(window))
        pages = reminders->pages();
    for (StatisticPage *page : pages) {
        page->query();
        addCells(shown, *page->rows());
    }
    if (auto *charts = qobject_cast<ChartWindow *>(window)) {
        for (int row = 0; row < charts->groupingList()->count(); ++row) {
            charts->groupingList()->setCurrentRow(row);
            charts->ShowSelectedStatistic();
            addCells(shown, *charts->grid()->dataSet());
        }
    }
    for (const QComboBox *box : window->findChildren<QComboBox *>())
        for (int item = 0; item < box->count(); ++item)
            shown.picks << box->itemText(item);
    return shown;
}

// The vehicle archive: its vehicles and, for each of them, the records on every page.
Shown readArchive(VehicleArchiveWindow &archive, bool withGroups)
{
    Shown shown;
    DataSet &vehicles = *archive.rows();
    for (int row = 0; row < vehicles.rowCount(); ++row) {
        vehicles.moveTo(row);
        for (int page = 0; page < archive.details()->pageCount(); ++page)
            addCells(shown, *archive.details()->rows(page));
    }
    // Read last: a group fill refreshes the vehicles.
    const Shown list = withGroups ? readList(archive) : Shown{};
    shown.cells << list.cells;
    addCells(shown, vehicles);
    shown.groups = list.groups;
    return shown;
}

using Reader = std::function<Shown(QWidget *window)>;

// Runs the main window's command and reads the window it opens, child or modal; closes it.
Shown throughCommand(orvtest::LoggedInProgram &program, int number, const Reader &read)
{
    Shown shown;
    const Command *command = CommandTable::find(number);
    if (!command)
        return shown;
    if (command->opening == Command::Opening::Child) {
        if (QWidget *window = program.openCommand(number)) {
            shown = read(window);
            window->close();
        }
        return shown;
    }
    orvtest::whenModalNamed(command->windowClass, [&](QWidget *window) {
        shown = read(window);
        window->close();
    });
    program.openCommand(number);
    return shown;
}

Reader listReader()
{
    return [](QWidget *window) { return readList(static_cast<ListWindow &>(*window)); };
}

// The vehicle picker as a record editor opens it: the list's 新增, then the plate's pick button.
Shown readPicker(orvtest::LoggedInProgram &program, const RecordKind &kind)
{
    return throughCommand(program, kind.command(), [&](QWidget *window) {
        auto &list = static_cast<ListWindow &>(*window);
        Shown shown;
        orvtest::whenModalNamed(kind.editorClass(), [&](QWidget *editor) {
            orvtest::whenModalNamed(QStringLiteral("TDLGcarXZ"), [&](QWidget *picker) {
                shown = readList(static_cast<ListWindow &>(*picker));
                picker->close();
            });
            editor->findChild<QToolButton *>(QStringLiteral("sbSPcode"))->click();
            editor->close();
        });
        list.tbNewClick();
        return shown;
    });
}

// The schedule list, and what its editor offers: the codes of its drop-downs and the vehicles
// of its picker.
Shown readSchedules(QWidget *window)
{
    auto &list = static_cast<ListWindow &>(*window);
    Shown shown = readList(list);
    orvtest::whenModalNamed(ServiceScheduleEditor::WindowClass, [&](QWidget *editor) {
        orvtest::whenModalNamed(QStringLiteral("TDLGcarXZ"), [&](QWidget *picker) {
            const Shown picked = readList(static_cast<ListWindow &>(*picker));
            shown.picks << picked.cells;
            shown.groups << picked.groups;
            picker->close();
        });
        editor->findChild<QToolButton *>(QStringLiteral("sbSPcode"))->click();
        for (const QComboBox *box : editor->findChildren<QComboBox *>())
            for (int item = 0; item < box->count(); ++item)
                shown.picks << box->itemText(item);
        editor->close();
    });
    list.tbNewClick();
    return shown;
}

// The archive's 高级查找 with every criterion empty and every status: all the dialog can find.
Shown readAdvancedQuery(orvtest::LoggedInProgram &program)
{
    return throughCommand(program, 202, [](QWidget *window) {
        auto &archive = static_cast<VehicleArchiveWindow &>(*window);
        orvtest::whenModalNamed(QStringLiteral("TDlgCarinfoCX"), [](QWidget *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("rbAll"))->setChecked(true);
            dialog->findChild<QPushButton *>(QStringLiteral("btnQuery"))->click();
        });
        archive.findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->click();
        return readArchive(archive, false);
    });
}

// The due digest of a login over the two units' data, and the board a click on it opens.
Shown readDueDigest(orvtest::LoggedInProgram &program)
{
    Shown shown;
    MainWindow &main = program.main();
    if (!loginThroughWindow(main, orvtest::RestrictedName, {}, true) ||
        !DueDigest::waitForRunning(20000))
        return shown;
    QCoreApplication::processEvents(); // the digest posted back
    shown.cells << main.dueNotice()->text();
    QTest::mouseClick(main.dueNotice(), Qt::LeftButton);
    if (auto *board = qobject_cast<ListWindow *>(
            findChildWindow(main.mdiArea(), DueBoardWindow::WindowClass))) {
        addCells(shown, *board->rows());
        board->close();
    }
    return shown;
}

struct Window {
    QString name;
    std::function<Shown(orvtest::LoggedInProgram &)> open;
    // Texts the window must show: the own units' data, or everyone's in windows that no unit
    // narrows. Without them an empty window would pass.
    QStringList mustShow;
    // The window lists the own units' vehicles out of service (and their records) on request.
    bool showsOwnOutOfService = false;
};

std::vector<Window> windows()
{
    std::vector<Window> all;
    const QStringList ownRows = OwnPlates + QStringList{OwnMark};
    for (const RecordKind &kind : RecordKinds::all()) {
        const int number = kind.command();
        all.push_back({kind.listCaption,
                       [number](auto &p) { return throughCommand(p, number, listReader()); },
                       ownRows});
    }
    all.push_back({QStringLiteral("vehicle picker"),
                   [](auto &p) { return readPicker(p, RecordKinds::all().at(0)); }, ownRows});
    all.push_back({QStringLiteral("vehicle archive"),
                   [](auto &p) {
                       return throughCommand(p, 202, [](QWidget *w) {
                           return readArchive(static_cast<VehicleArchiveWindow &>(*w), true);
                       });
                   },
                   ownRows});
    all.push_back({QStringLiteral("vehicle archive, 包含已停用"),
                   [](auto &p) {
                       return throughCommand(p, 202, [](QWidget *w) {
                           auto &archive = static_cast<VehicleArchiveWindow &>(*w);
                           archive.findChild<QCheckBox *>(QStringLiteral("CheckBox2"))->click();
                           return readArchive(archive, false);
                       });
                   },
                   ownRows + QStringList{StoppedPlate}, true});
    all.push_back(
        {QStringLiteral("高级查找"), readAdvancedQuery, ownRows + QStringList{StoppedPlate}, true});
    // The reminder list, the charts, the summary (plates and figures), the detail tabs and the
    // per-kind lists. The summary totals every vehicle of the units, in service or not.
    struct Statistic {
        int command;
        QStringList mustShow;
        bool showsOutOfService = false;
    };
    const Statistic statistics[] = {
        {401, ownRows}, {402, {OwnMark}}, {403, OwnPlates, true}, {404, ownRows}, {405, ownRows},
        {406, ownRows}, {407, ownRows},   {408, ownRows},         {409, ownRows}, {410, ownRows}};
    for (const Statistic &statistic : statistics) {
        const int command = statistic.command;
        all.push_back({CommandTable::find(command)->windowClass,
                       [command](auto &p) { return throughCommand(p, command, readStatistics); },
                       statistic.mustShow, statistic.showsOutOfService});
    }
    // The due board: the next dates of the units' vehicles in service.
    all.push_back({DueBoardWindow::WindowClass,
                   [](auto &p) { return throughCommand(p, 411, listReader()); }, ownRows});
    // The service schedules: those of every vehicle type and of the units' vehicles, in service
    // or not (a stopped vehicle's schedule stays there to be changed or deleted).
    all.push_back({ServiceScheduleWindow::WindowClass,
                   [](auto &p) { return throughCommand(p, 412, readSchedules); },
                   ownRows + QStringList{StoppedPlate, QStringLiteral("常规保养")}, true});
    // The login's digest of the same items: the insurance, fee and inspection of each of the two
    // vehicles in service, due in 7 days.
    all.push_back({QStringLiteral("due digest"), readDueDigest,
                   ownRows + QStringList{QStringLiteral("6 项 7 天内到期")}});
    // No unit narrows these: they show what the administrator sees.
    for (const PartnerKind &kind : PartnerKinds::all()) {
        const int number = kind.command;
        all.push_back({kind.word + QStringLiteral(" list"),
                       [number](auto &p) { return throughCommand(p, number, listReader()); },
                       {PartnerName}});
    }
    all.push_back({QStringLiteral("employee list"),
                   [](auto &p) { return throughCommand(p, 201, listReader()); },
                   {EmployeeName}});
    all.push_back({QStringLiteral("work log"),
                   [](auto &p) {
                       return throughCommand(p, 104, [](QWidget *w) {
                           auto &log = static_cast<WorkLogWindow &>(*w);
                           log.action(QStringLiteral("tbQuery"))->trigger();
                           Shown shown = readList(log);
                           // Its pick lists fill as they take the focus.
                           for (QComboBox *box : log.findChildren<QComboBox *>()) {
                               QFocusEvent in(QEvent::FocusIn);
                               QCoreApplication::sendEvent(box, &in);
                               for (int item = 0; item < box->count(); ++item)
                                   shown.picks << box->itemText(item);
                           }
                           return shown;
                       });
                   },
                   {orvtest::RestrictedName, OwnPlates.at(1)}});
    all.push_back({QStringLiteral("code dictionary"),
                   [](auto &p) { return throughCommand(p, 206, listReader()); },
                   {}});
    return all;
}

// The texts that hold one of the marks.
QStringList marked(const QStringList &texts, const QStringList &marks)
{
    QStringList found;
    for (const QString &text : texts)
        for (const QString &mark : marks)
            if (text.contains(mark))
                found << text;
    return found;
}

} // namespace

class RestrictedOperatorTest : public QObject {
    Q_OBJECT
private slots:
    void showsNothingOfOtherUnits_data()
    {
        QTest::addColumn<int>("entry");
        const std::vector<Window> all = windows();
        for (int i = 0; i < int(all.size()); ++i)
            QTest::newRow(qPrintable(all[std::size_t(i)].name)) << i;
    }
    void showsNothingOfOtherUnits()
    {
        QFETCH(int, entry);
        const Window window = windows().at(std::size_t(entry));
        orvtest::LoggedInProgram program(orvtest::Operator::Restricted);
        QVERIFY(program.loggedIn());
        program.env().platform().clock = QDateTime(Today, QTime(10, 0));
        addTwoUnits();
        if (QTest::currentTestFailed())
            return;
        program.env().platform().clearRecord();

        const Shown shown = window.open(program);
        QStringList everything = shown.cells + shown.picks;
        for (const QStringList &values : shown.groups)
            everything << values;

        QStringList hidden{OtherMark, OtherPlate};
        if (!window.showsOwnOutOfService)
            hidden << StoppedMark << StoppedPlate;
        const QStringList leaked = marked(everything, hidden);
        QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(QLatin1Char('|'))));

        QVERIFY2(!shown.cells.isEmpty(), "the window showed no row");
        for (const QString &text : window.mustShow)
            QVERIFY2(!marked(shown.cells, {text}).isEmpty(), qPrintable(text));
        // The own units have a value for every group: a type that offers none failed or
        // narrowed too far.
        for (int type = 0; type < shown.groups.size(); ++type)
            QVERIFY2(!shown.groups.at(type).isEmpty(), qPrintable(QString::number(type)));
        QCOMPARE(program.env().platform().texts(), QStringList());
    }
};

ORV_TEST(RestrictedOperatorTest)
#include "RestrictedOperatorTest.moc"
