#pragma once
#include "db/ResultSet.h"
#include "db/StatisticMembers.h"

#include <QString>

// A statistic's rows as text for scripts, mail and spreadsheets: the first row names the fields
// in the window's column order; dates read "yyyy-MM-dd" and the no-date value reads empty;
// numbers are written plainly (no grouping, no fixed decimals).
namespace ReportText {
enum class Format { Tsv, Csv, Json };

// How a column's cells are written: a field whose name ends in "date" holds dates; a column
// whose cells are all numbers (or null) holds numbers; anything else is text.
enum class ColumnKind { Text, Number, Date };
ColumnKind kindOf(const ResultSet &rows, int column, const QString &field);

// A number without exponent or noise digits: 350.3, not 350.29999999999995.
QString plainNumber(double value);
// One cell as the report writes it (before any escaping or quoting).
QString cell(const ResultSet &rows, int row, int column, ColumnKind kind);
// Tab, line break and backslash written as \t, \n, \r, \\ so a value stays one tab-separated
// cell.
QString tsvEscaped(const QString &text);

// The whole report. Fields missing from the rows give empty cells.
QString text(const QList<StatColumn> &columns, const ResultSet &rows, Format format);
} // namespace ReportText
