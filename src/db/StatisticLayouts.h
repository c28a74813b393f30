#pragma once
#include "Database.h"

// Writes the design-time grid layouts of the statistics (reminder tabs, summary, detail tabs,
// per-kind lists, chart list) into cfg_grid as the database creator stages its seed rows.
bool stageStatisticLayouts(Db &db, QString *error);
