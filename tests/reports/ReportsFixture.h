#pragma once
// Opening the statistics windows through the main window's commands and reading them as the
// operator does.
#include "support/program/ProgramFixture.h"

#include <QDate>
#include <QPoint>
#include <functional>

class DatePicker;
class QWidget;

namespace reporttest {

// Runs the command and acts on the window it opens, child or modal; the window is closed
// afterwards. False when no window of the command's class came up.
bool withCommandWindow(orvtest::LoggedInProgram &program, int number,
                       const std::function<void(QWidget *window)> &act);

// orvcars-admin report NAME on the program's database with these arguments: its output, or the
// tool's error text prefixed with "failed: ".
QString adminReport(orvtest::LoggedInProgram &program, const QString &name,
                    const QStringList &arguments);

QString isoDate(const QDate &date);

// As the operator does it: a click into the picker's date (which starts typing at the year),
// then the digits.
void typeDate(DatePicker *picker, const QDate &date);
void clickTickBox(DatePicker *picker);
// Waits until the window is active and its inputs take the focus.
bool activate(QWidget *window);

} // namespace reporttest
