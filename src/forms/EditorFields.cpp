/*
 * Builds the parameterised INSERT and UPDATE text for an editor's field table and binds each row's
 * value by its parameter name. For example, rows F_Code/code and F_Name/name on table T give
 * "Insert into T(F_Code,F_Name) Values(:code,:name)".
 */
#include "EditorFields.h"

#include <QStringList>

namespace {

SqlParams paramsOf(const QList<EditorField> &fields, const QVariantMap &values)
{
    // A parameter missing from values is bound as a default QVariant, since QVariantMap::value
    // returns one.
    SqlParams params;
    for (const EditorField &row : fields)
        params.insert(row.param, values.value(row.param));
    return params;
}

} // namespace

SqlStatement EditorStatements::insert(const QString &table, const QList<EditorField> &fields,
                                      const QVariantMap &values)
{
    QStringList columns;
    QStringList params;
    for (const EditorField &row : fields) {
        columns << row.field;
        params << QLatin1Char(':') + row.param;
    }
    return SqlStatement(QStringLiteral("Insert into ") + table + QLatin1Char('(') +
                            columns.join(QLatin1Char(',')) + QStringLiteral(") Values(") +
                            params.join(QLatin1Char(',')) + QLatin1Char(')'),
                        paramsOf(fields, values));
}

SqlStatement EditorStatements::update(const QString &table, const QList<EditorField> &fields,
                                      const QVariantMap &values, qint64 id)
{
    QStringList sets;
    QList<EditorField> written;
    for (const EditorField &row : fields) {
        // Insert-only rows are left out of both the SET list and the bindings. With F_Num
        // insert-only and F_Code written, the text is "Update T set F_Code = :code Where F_ID =
        // :ID".
        if (!row.inUpdate)
            continue;
        sets << row.field + QStringLiteral(" = :") + row.param;
        written << row;
    }
    SqlStatement statement(QStringLiteral("Update ") + table + QStringLiteral(" set ") +
                               sets.join(QLatin1Char(',')) + QStringLiteral(" Where F_ID = :ID"),
                           paramsOf(written, values));
    // ID is bound after the field parameters.
    return statement.bind(QStringLiteral("ID"), id);
}
