#pragma once
#include "db/SqlStatement.h"
#include "db/StatisticMembers.h"

#include <QMap>
#include <QString>

// The texts typed into a statistic's filter boxes, by the filter's option name ("plate").
using FilterValues = QMap<QString, QString>;

// Appends the condition of every filter whose trimmed text is not empty, in the filters' order,
// each matching the text as typed (bound, its "%" and "_" matching only themselves).
void appendFilters(SqlStatement &statement, const QList<StatFilter> &filters,
                   const FilterValues &values);
// One filter's condition, if its text is not empty.
void appendFilter(SqlStatement &statement, const StatFilter &filter, const FilterValues &values);
