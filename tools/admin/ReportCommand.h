#pragma once
#include <QStringList>

// orvcars-admin report NAME DATABASE [--from yyyy-MM-dd] [--to yyyy-MM-dd] [--operator NAME]
//     [--format tsv|csv|json|xlsx] [--out FILE] [--grouping NAME] [--FILTER TEXT ...]
// A statistic as its window computes it, written to stdout or FILE. Returns the exit status:
// 0 done, 1 the database failed, 2 a wrong request (one line on stderr).
int reportCommand(const QStringList &arguments);
