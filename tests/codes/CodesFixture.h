#pragma once
// The code dictionary in a real database as the tests of this folder set it up and read it back.
#include "app/DataModule.h"
#include "db/SqlDialect.h"
#include "support/TestData.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QStringList>
#include <QWidget>

namespace codestest {

// Chinese text arrives through the input method, as a committed string.
inline void typeText(QWidget *control, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(control, &event);
}

// The names of a type in table order (blank ones included, null as empty).
inline QStringList names(const QString &key)
{
    QStringList result;
    const QueryResult rows = dm().db().query(
        QStringLiteral("select F_name from t_code where F_type = :type order by F_ID"),
        {{QStringLiteral("type"), key}});
    for (int row = 0; row < rows.rows.rowCount(); ++row)
        result << rows.rows.text(row, 0);
    return result;
}

// Every row of the table as "type|name", in table order: what a test compares to see that
// nothing changed.
inline QStringList allRows()
{
    QStringList result;
    const QueryResult rows =
        dm().db().query(QStringLiteral("select F_ID, F_type, F_name from t_code order by F_ID"));
    for (int row = 0; row < rows.rows.rowCount(); ++row)
        result << rows.rows.text(row, 0) + u'|' + rows.rows.text(row, 1) + u'|' +
                      rows.rows.text(row, 2);
    return result;
}

inline void replaceCodes(const QString &key, const QStringList &newNames)
{
    dm().db().exec(QStringLiteral("delete from t_code where F_type = :type"),
                   {{QStringLiteral("type"), key}});
    for (const QString &name : newNames)
        dm().db().exec(QStringLiteral("insert into t_code(F_type,F_name) values(:type,:name)"),
                       {{QStringLiteral("type"), key}, {QStringLiteral("name"), name}});
}

// Makes the engine refuse to write a code of that name (the way a test gets a database error in
// the middle of a batch).
inline orvtest::Refusal nameRefusal(const QString &name = {})
{
    return {QStringLiteral("refuse_code"), QStringLiteral("insert"), QStringLiteral("t_code"),
            QStringLiteral("new.F_name = %1").arg(SqlDialect::quoted(name)),
            QStringLiteral("code refused by trigger")};
}

inline const orvtest::Refusal DeleteRefusal{QStringLiteral("refuse_delete"),
                                            QStringLiteral("delete"), QStringLiteral("t_code"),
                                            QString(), QStringLiteral("delete refused by trigger")};

inline bool refuseName(const QString &name)
{
    return orvtest::refuse(dm().db(), nameRefusal(name));
}

inline bool refuseDeletes()
{
    return orvtest::refuse(dm().db(), DeleteRefusal);
}

inline void dropTriggers()
{
    orvtest::dropRefusal(dm().db(), nameRefusal());
    orvtest::dropRefusal(dm().db(), DeleteRefusal);
}

} // namespace codestest
