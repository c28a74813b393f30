#pragma once
#include <QStringList>

// orvcars-admin due DATABASE [--days N] [--operator NAME] [--format tsv|csv|json|ics]
//     [--out FILE]
// The due board's items, with the thresholds' defaults, written to stdout or FILE. Returns the
// exit status: 0 done, 1 the database failed, 2 a wrong request (one line on stderr).
int dueCommand(const QStringList &arguments);
