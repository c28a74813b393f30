/*
 * Helpers open a command's statistics window and read or type into it as an operator would.
 * withCommandWindow looks the command up in CommandTable and takes one of two paths: a child
 * window comes straight back from openCommand, while a modal window must be caught by a handler
 * registered by window class before the command runs. adminReport runs the admin tool's report on
 * the program's database file. typeDate, clickTickBox and activate drive a DatePicker and the
 * active window through real mouse and key events.
 */
#include "ReportsFixture.h"

#include "mainwin/Command.h"
#include "mainwin/CommandTable.h"
#include "support/AdminTool.h"
#include "support/ModalHelper.h"
#include "widgets/DatePicker.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace reporttest {

// An unknown command number returns false without running anything.
bool withCommandWindow(orvtest::LoggedInProgram &program, int number,
                       const std::function<void(QWidget *window)> &act)
{
    const Command *command = CommandTable::find(number);
    if (!command)
        return false;
    bool opened = false;
    // A child window is returned by openCommand, so act runs directly and the window is then
    // closed.
    if (command->opening == Command::Opening::Child) {
        if (QWidget *window = program.openCommand(number)) {
            opened = true;
            act(window);
            window->close();
        }
        return opened;
    }
    // A modal window blocks openCommand until it closes, so the handler is registered beforehand
    // by window class. opened becomes true only if a window of that class actually appears.
    orvtest::whenModalNamed(command->windowClass, [&](QWidget *window) {
        opened = true;
        act(window);
        window->close();
    });
    program.openCommand(number);
    return opened;
}

QString adminReport(orvtest::LoggedInProgram &program, const QString &name,
                    const QStringList &arguments)
{
    // The tool is called as report NAME DATABASE followed by the extra arguments.
    const orvtest::AdminRun run = orvtest::runAdmin(
        QStringList{QStringLiteral("report"), name, program.env().databasePath()} + arguments);
    // On a nonzero exit code the error output is returned with a prefix, so a comparison against
    // the expected report shows why it failed.
    if (run.exitCode != 0)
        return QStringLiteral("failed: ") + run.err;
    return run.out;
}

QString isoDate(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

void typeDate(DatePicker *picker, const QDate &date)
{
    QLineEdit *line = picker->findChild<QLineEdit *>();
    const QString shown = line->text();
    // The click lands 2 pixels into the last character of the shown text, at half the line's
    // height.
    const QPoint onDay(line->textMargins().left() + 2 +
                           line->fontMetrics().horizontalAdvance(shown.left(shown.size() - 1)),
                       line->height() / 2);
    QTest::mouseClick(line, Qt::LeftButton, {}, onDay);
    // The keys go to the picker, not to its line, as digits without separators; 2024-02-29 becomes
    // "20240229".
    QTest::keyClicks(picker, date.toString(QStringLiteral("yyyyMMdd")));
}

void clickTickBox(DatePicker *picker)
{
    // Clicks the first check box found among the picker's children.
    QTest::mouseClick(picker->findChild<QCheckBox *>(), Qt::LeftButton);
}

bool activate(QWidget *window)
{
    // activateWindow only asks for activation; the wait returns false if the window never becomes
    // active.
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace reporttest
