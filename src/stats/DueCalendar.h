#pragma once
#include "DueItems.h"

#include <QDateTime>

// The due items as an iCalendar file (RFC 5545) that calendar programs import: one all-day
// event per item with a due date, its UID stable from one export to the next so that a new
// import updates the events rather than doubling them. Items by distance without a forecast
// have no day and are left out.
namespace DueCalendar {
QString ics(const QList<DueItem> &items, const DueThresholds &thresholds, const QDateTime &stamp);
// A text value with its commas, semicolons, backslashes and line breaks escaped.
QString escaped(const QString &text);
// A content line folded at 75 octets, never inside a character.
QByteArray folded(const QString &line);
} // namespace DueCalendar
