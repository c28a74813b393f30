#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The tables a workbook can be imported into, as data: everything in which the employee and the
// vehicle import differ.
struct ImportTarget {
    QString table;          // as the main window names it and cfg_import.F_tablename holds it
    QString word;           // the admin tool's name for it
    QString sample;         // the sample workbook beside the executable
    QString logEntry;       // the work-log entry after the import window closes
    QString keyField;       // no two rows may share it, nor a row and the table
    QString keyCaption;     // as messages name it
    QStringList dateFields; // text columns that hold dates
};

namespace ImportTargets {
const QList<ImportTarget> &all();
// By table name or word, in any case; null when there is none.
const ImportTarget *find(const QString &tableOrWord);
} // namespace ImportTargets
