#include "Database.h"
#include "SqlDialect.h"

#include <QRegularExpression>

bool SqlDialect::makePrivateTable(Db &db, const QString &table, QString *error)
{
    // The engine keeps a table's CREATE statement; the copy keeps its column kinds and their
    // case-blind comparison, which plates and names grouped in it rely on.
    const QueryResult shared =
        db.query(QStringLiteral("select sql from main.sqlite_master where type = 'table' and "
                                "name = :name collate nocase"),
                 {{QStringLiteral("name"), table}});
    QString message = shared.error;
    if (shared.ok && shared.rows.rowCount() == 1) {
        static const QRegularExpression head(
            QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(IF\\s+NOT\\s+EXISTS\\s+)?"),
            QRegularExpression::CaseInsensitiveOption);
        QString create = shared.rows.text(0, 0);
        if (head.match(create).hasMatch()) {
            create.replace(head, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS "));
            const DbResult made = db.exec(create);
            if (made)
                return true;
            message = made.error;
        }
    }
    if (error)
        *error = message.isEmpty() ? QStringLiteral("no table %1").arg(table) : message;
    return false;
}
