/*
 * Keeps one map from command number to a CommandWindow, which either builds a widget (create) or
 * runs something itself (run). The map is filled by builtWindows() the first time registry() is
 * called, so every public call already sees the built entries. registerWindow and registerRunner
 * replace an entry outright, unregister drops it, and find hands out a pointer into the map, or
 * nullptr. A later register or unregister of the same number therefore changes or ends what an
 * earlier pointer from find sees.
 */
#include "CommandWindows.h"

#include "CommandTable.h"

#include "archive/VehicleArchiveWindow.h"
#include "codes/CodeDictionaryWindow.h"
#include "db/PartnerKinds.h"
#include "db/RecordKinds.h"
#include "partners/EmployeeListWindow.h"
#include "partners/PartnerListWindow.h"
#include "records/RecordListWindow.h"
#include "reports/ChartWindow.h"
#include "reports/DueBoardWindow.h"
#include "reports/ReminderWindow.h"
#include "reports/ServiceScheduleWindow.h"
#include "reports/StatisticWindow.h"
#include "session/ChangePasswordDialog.h"
#include "session/OperatorListWindow.h"
#include "session/WorkLogWindow.h"
#include "tools/CompanyInfoWindow.h"
#include "tools/DataBackupWindow.h"
#include "tools/DataClearWindow.h"
#include "tools/ExcelImportWizard.h"
#include "tools/SettingsWindow.h"

#include <map>

namespace {

using Registry = std::map<int, CommandWindow>;

// The windows built so far, by command number. A window of a later part of the program adds
// its line here.
Registry builtWindows()
{
    // operator[] default-constructs an entry and each line fills one field, so most entries have
    // only create and 206 has only run; a later line for the same number overwrites that field.
    Registry r;
    r[101].create = [](QWidget *parent) -> QWidget * { return new CompanyInfoWindow(parent); };
    r[102].create = [](QWidget *parent) -> QWidget * { return new ChangePasswordDialog(parent); };
    r[103].create = [](QWidget *parent) -> QWidget * { return new OperatorListWindow(parent); };
    r[104].create = [](QWidget *parent) -> QWidget * { return new WorkLogWindow(parent); };
    r[105].create = [](QWidget *parent) -> QWidget * { return new SettingsWindow(parent); };
    r[106].create = [](QWidget *parent) -> QWidget * { return new DataBackupWindow(parent); };
    r[107].create = [](QWidget *parent) -> QWidget * { return new DataClearWindow(parent); };
    r[108].create = [](QWidget *parent) -> QWidget * {
        // One wizard class serves both import commands, told apart only by the table name it is
        // given.
        return new ExcelImportWizard(QStringLiteral("t_employee"), parent);
    };
    r[109].create = [](QWidget *parent) -> QWidget * {
        return new ExcelImportWizard(QStringLiteral("t_cars"), parent);
    };
    r[202].create = [](QWidget *parent) -> QWidget * { return new VehicleArchiveWindow(parent); };
    r[201].create = [](QWidget *parent) -> QWidget * { return new EmployeeListWindow(parent); };
    for (const PartnerKind &kind : PartnerKinds::all()) {
        // The lambda keeps a pointer, not a copy, so it relies on the kind it points at living as
        // long as the registry.
        const PartnerKind *k = &kind;
        r[kind.command].create = [k](QWidget *parent) -> QWidget * {
            return new PartnerListWindow(*k, parent);
        };
    }
    // With only run set, runCommand sends 206 to openModal, which calls run with the main window.
    r[206].run = [](QWidget *mainWindow) { CodeDictionaryWindow::run(mainWindow); };
    for (const RecordKind &kind : RecordKinds::all()) {
        const RecordKind *k = &kind;
        r[kind.command()].create = [k](QWidget *parent) -> QWidget * {
            return new RecordListWindow(*k, parent);
        };
    }
    r[401].create = [](QWidget *parent) -> QWidget * { return new ReminderWindow(parent); };
    r[402].create = [](QWidget *parent) -> QWidget * { return new ChartWindow(parent); };
    r[411].create = [](QWidget *parent) -> QWidget * { return new DueBoardWindow(parent); };
    r[412].create = [](QWidget *parent) -> QWidget * { return new ServiceScheduleWindow(parent); };
    // The summary, the detail tabs and the per-kind lists: one window over their rows.
    for (int number = 403; number <= 410; ++number) {
        // Numbers missing from CommandTable get no entry; runCommand already returns early for
        // them.
        const Command *command = CommandTable::find(number);
        if (!command)
            continue;
        // Copied at build time, so each StatisticWindow gets the class name and caption of its own
        // number.
        const QString windowClass = command->windowClass;
        const QString caption = command->windowCaption;
        r[number].create = [windowClass, caption](QWidget *parent) -> QWidget * {
            return new StatisticWindow(windowClass, caption, parent);
        };
    }
    return r;
}

Registry &registry()
{
    // A function-local static, built once on first use, with initialisation that C++ makes
    // thread-safe.
    static Registry windows = builtWindows();
    return windows;
}

} // namespace

void CommandWindows::registerWindow(int number,
                                    std::function<QWidget *(QWidget *mainWindow)> create)
{
    // Replacing the whole entry clears any runner this number had, and registerRunner likewise
    // clears any creator.
    registry()[number] = CommandWindow{std::move(create), {}};
}

void CommandWindows::registerRunner(int number, std::function<void(QWidget *mainWindow)> run)
{
    registry()[number] = CommandWindow{{}, std::move(run)};
}

void CommandWindows::unregister(int number)
{
    // Erasing a number that is not there does nothing.
    registry().erase(number);
}

const CommandWindow *CommandWindows::find(int number)
{
    const auto found = registry().find(number);
    return found == registry().end() ? nullptr : &found->second;
}
