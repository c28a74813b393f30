#pragma once
#include <QDate>
#include <QString>

// The values of spreadsheet cells as the import understands them.
namespace SpreadsheetValues {

// A number as a cell text: whole numbers without a decimal point (up to 15 digits, exactly),
// others with up to 15 significant digits.
QString numberText(double value);

// The date (and time) of a spreadsheet serial number: days since 1899-12-30 (1904-01-01 for
// workbooks in the 1904 system), with the 1900 system's day 60 (the 29th of February 1900 that
// never was) as the 28th. "yyyy-MM-dd", or "yyyy-MM-dd hh:mm:ss" when the serial holds a time of
// day. Empty for a serial outside 1 .. 9999-12-31.
QString serialText(double serial, bool system1904 = false);

// A date typed or read into a cell: "yyyy-MM-dd" (also with a time after it), "yyyy/M/d",
// "yyyy年M月d日", or a serial number of the 1900 system. An invalid date when it is none.
QDate parseDate(const QString &text);

} // namespace SpreadsheetValues
