/*
 * Writes each fuzz input to a scratch file, because the workbook readers take a path rather than
 * bytes. scratchWorkbook names that file, writeScratch fills it, and checkWorkbook aborts the
 * process when the returned Workbook breaks any of the readers' limits.
 */
#pragma once
// The workbook readers read files: an input goes into a scratch file, and what comes back must
// keep the readers' limits whatever the bytes were.
#include "admin/WorkbookReader.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace fuzz {

inline QString scratchWorkbook(const char *suffix)
{
    // On Linux /dev/shm is memory-backed, which keeps each input from touching the disk; otherwise
    // the system temp folder is used.
    const QString folder =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    // The process id keeps parallel fuzzing processes off each other's file. For pid 4242 and
    // "xlsx" the path is /dev/shm/orv-fuzz-workbook-4242.xlsx.
    return QStringLiteral("%1/orv-fuzz-workbook-%2.%3").arg(folder).arg(getpid()).arg(suffix);
}

inline bool writeScratch(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    return true;
}

inline void checkWorkbook(const Workbook &book)
{
    const auto fail = [](const char *what) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    };
    // A failed book with sheets must carry a message, while a failed book without sheets passes
    // whatever its error.
    if (!book.ok() && !book.sheets.isEmpty() && book.error.isEmpty())
        fail("an error without a message");
    qsizetype cells = 0;
    for (const WorkbookSheet &sheet : book.sheets) {
        if (sheet.rows.size() > WorkbookReader::MaxRows)
            fail("more rows than a sheet may hold");
        if (!sheet.problem.isEmpty() && !sheet.rows.isEmpty())
            fail("rows of a refused sheet");
        for (const QStringList &row : sheet.rows) {
            if (row.size() > WorkbookReader::MaxColumns)
                fail("more columns than a sheet may hold");
            // Rows must be trimmed of trailing empty cells, though an empty row itself is allowed.
            if (!row.isEmpty() && row.constLast().isEmpty())
                fail("a row ending in an empty cell");
            cells += row.size();
        }
    }
    // The total may exceed MaxCells by as many as MaxRows cells.
    if (cells > WorkbookReader::MaxCells + WorkbookReader::MaxRows)
        fail("more cells than a workbook may hold");
}

} // namespace fuzz
