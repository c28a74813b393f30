/*
 * Turns a script of the file's tables into the server's SQL. statements splits it at unquoted
 * semicolons and drops line comments; serverScript rewrites column kinds in CREATE statements only
 * and passes each of them to withRowNumbers, which adds a bigserial rowid before the table's
 * closing parenthesis; the joined script, each statement ended by ";\n", then goes through
 * serverForm for the rest of the dialect.
 */
#include "SqlDialect.h"

#include <QRegularExpression>

namespace {

// Appends a `rowid` column to every CREATE TABLE of the script, before the parenthesis that
// closes its column list.
QString withRowNumbers(const QString &script)
{
    static const QRegularExpression create(
        QStringLiteral(R"(\bCREATE\s+(TEMP\s+|TEMPORARY\s+)?TABLE\b[^(;]*\()"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype from = 0;
    auto it = create.globalMatch(script);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // A match that starts before `from` lies inside a column list already copied, so it is
        // skipped.
        if (m.capturedStart() < from)
            continue;
        qsizetype k = m.capturedEnd();
        int depth = 1;
        bool quoted = false;
        for (; k < script.size() && depth > 0; ++k) {
            const QChar c = script[k];
            // A doubled quote toggles twice, so parentheses inside string literals are not
            // counted.
            if (c == u'\'')
                quoted = !quoted;
            else if (!quoted && c == u'(')
                ++depth;
            else if (!quoted && c == u')')
                --depth;
        }
        // An unclosed column list stops the scan, and the rest is copied unchanged below.
        if (depth != 0)
            break;
        // k stops one past the closing parenthesis. In "create table t (a int)", close points at
        // ")", so out gets "create table t (a int" plus ", rowid bigserial", and the ")" starts
        // the next copy.
        const qsizetype close = k - 1;
        out += QStringView(script).mid(from, close - from);
        out += QStringLiteral(", rowid bigserial");
        from = close;
    }
    out += QStringView(script).mid(from);
    return out;
}

// The statements of a script without their comments and the ";" that ends them.
QStringList statements(const QString &sql)
{
    QStringList list;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quoted && c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            i = end < 0 ? sql.size() : end;
            // The newline stands in for the comment, so the words on either side stay apart.
            current += u'\n';
            continue;
        }
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u';') {
            if (!current.trimmed().isEmpty())
                list << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        list << current.trimmed();
    return list;
}

} // namespace

QString SqlDialect::serverScript(const QString &sql)
{
    struct Kind {
        const char *file;
        const char *server;
    };
    // Longer forms come first, INTEGER PRIMARY KEY before INTEGER and TEXT COLLATE NOCASE before
    // COLLATE NOCASE, so "TEXT COLLATE NOCASE" becomes citext rather than keeping TEXT.
    static const Kind kinds[] = {
        {R"(\bINTEGER\s+PRIMARY\s+KEY(\s+AUTOINCREMENT)?\b)", "bigserial primary key"},
        {R"(\bTEXT\s+COLLATE\s+NOCASE\b)", "citext"},
        {R"(\bCOLLATE\s+NOCASE\b)", ""},
        {R"(\bINTEGER\b)", "bigint"},
        {R"(\bREAL\b)", "double precision"},
        {R"(\bBLOB\b)", "bytea"},
    };
    // Only the column kinds of CREATE statements change; the values of seed rows stay as written.
    static const QRegularExpression isCreate(QStringLiteral(R"(^\s*CREATE\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString script;
    for (const QString &statement : statements(sql)) {
        QString text = statement;
        if (isCreate.match(text).hasMatch()) {
            for (const Kind &kind : kinds)
                text.replace(QRegularExpression(QString::fromLatin1(kind.file),
                                                QRegularExpression::CaseInsensitiveOption),
                             QString::fromLatin1(kind.server));
            text = withRowNumbers(text);
        }
        script += text + QStringLiteral(";\n");
    }
    // The parameter names that serverForm collects are not returned.
    QStringList none;
    return serverForm(script, &none);
}
