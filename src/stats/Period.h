#pragma once
#include "db/SqlStatement.h"

#include <QDate>
#include <optional>

// The period of a statistic: records dated from `from` to `to`, both days included; an unset
// bound is open (a date box left unticked).
struct Period {
    std::optional<QDate> from;
    std::optional<QDate> to;

    // The calendar year of `today` (本年).
    static Period yearOf(const QDate &today);
    // The first day of `today`'s month through `today` (the date boxes' preset).
    static Period monthTo(const QDate &today);
    // `today` through the same day of the next month, clamped to that month's last day.
    static Period monthAhead(const QDate &today);

    // Appends "and <column> >= :fromDate " and "and <column> <= :toDate " for the bounds set.
    void appendTo(SqlStatement &statement, const QString &column) const;

    bool operator==(const Period &other) const = default;
};
