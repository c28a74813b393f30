#include "SqlDialect.h"

#include <QRegularExpression>

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Copies a quoted run starting at i (the opening quote) up to and including its closing quote.
// A doubled closing quote inside the run is part of it.
qsizetype copyQuoted(const QString &sql, qsizetype i, QChar close, QString &out)
{
    const qsizetype n = sql.size();
    out += sql[i++];
    while (i < n) {
        const QChar c = sql[i++];
        out += c;
        if (c == close) {
            if (i < n && sql[i] == close && close != u']') {
                out += sql[i++];
                continue;
            }
            break;
        }
    }
    return i;
}

// "#2009-3-1#" (also with '/' or '.' separators and an optional time) -> "'2009-03-01'".
bool dateLiteral(QStringView body, QString &out)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(\d{4})[-/.](\d{1,2})[-/.](\d{1,2})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    const auto m = re.match(body.toString());
    if (!m.hasMatch())
        return false;
    auto two = [](QStringView s) {
        return s.size() == 1 ? QStringLiteral("0") + s.toString() : s.toString();
    };
    QString text = m.captured(1) + u'-' + two(m.capturedView(2)) + u'-' + two(m.capturedView(3));
    if (m.capturedLength(4) > 0)
        text += u' ' + two(m.capturedView(4)) + u':' + m.captured(5) + u':' +
                (m.capturedLength(6) > 0 ? m.captured(6) : QStringLiteral("00"));
    out += u'\'' + text + u'\'';
    return true;
}

// "in (select F_code from T_cars" right after a column: the column is tested against the
// vehicles' sub-select.
bool vehicleSubselectFollows(const QString &sql, qsizetype at)
{
    static const QRegularExpression re(
        QStringLiteral(R"(\s*in\s*\(\s*select\s+F_code\s+from\s+T_cars\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return re
        .match(sql, at, QRegularExpression::NormalMatch,
               QRegularExpression::AnchorAtOffsetMatchOption)
        .hasMatch();
}

// The parameter's number in the server's form ($1, $2, ...): one number per name, whatever its
// case, so a name used twice binds one value.
int parameterNumber(QStringList *names, QStringView name)
{
    for (int k = 0; k < names->size(); ++k)
        if (QStringView(names->at(k)).compare(name, Qt::CaseInsensitive) == 0)
            return k + 1;
    names->append(name.toString());
    return int(names->size());
}

// The words after position `at` (blanks skipped) when they are `word`: where they end, else -1.
qsizetype wordFollows(const QString &sql, qsizetype at, QStringView word)
{
    qsizetype k = at;
    while (k < sql.size() && sql[k].isSpace())
        ++k;
    if (k == at || QStringView(sql).mid(k, word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return -1;
    const qsizetype end = k + word.size();
    return end < sql.size() && isWordChar(sql[end]) ? -1 : end;
}

// A word after which a truth value is a whole condition rather than a value compared.
bool standsAsCondition(QStringView before)
{
    for (const char16_t *word : {u"where", u"and", u"or", u"not", u"having", u"on"})
        if (before.compare(QStringView(word), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A "+" with nothing before it to add to: the output so far ends where an operand begins.
bool unaryPlus(QStringView before)
{
    before = before.trimmed();
    if (before.isEmpty())
        return true;
    const QChar last = before.back();
    if (!isWordChar(last))
        return QStringView(u"(,=<>!*/%+-|&~").contains(last);
    qsizetype k = before.size();
    while (k > 0 && isWordChar(before[k - 1]))
        --k;
    const QStringView word = before.mid(k);
    for (const char16_t *keyword :
         {u"select", u"where", u"and", u"or", u"not", u"when", u"then", u"else", u"on", u"having",
          u"between", u"by", u"distinct", u"like", u"ilike", u"case", u"is"})
        if (word.compare(QStringView(keyword), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Both engines' forms of a statement. The server's: parameters numbered, names of the file's
// schemas mapped to the server's, quoted names folded to lower case as the server folds bare
// ones, and none of the file's planner hints.
QString rewrite(const QString &sql, QStringList *serverParameters)
{
    const bool server = serverParameters != nullptr;
    QString out;
    out.reserve(sql.size() + 8);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // The name being written (wx.F_CPcode): where its output began, -1 where a plus before it
    // could change the statement; the end of the last word written; the last word.
    qsizetype nameStart = -1;
    qsizetype wordEnd = -1;
    QStringView lastWord;
    while (i < n) {
        const QChar c = sql[i];
        if (!c.isSpace() && !isWordChar(c) && !(c == u'-' && i + 1 < n && sql[i + 1] == u'-') &&
            !(c == u'/' && i + 1 < n && sql[i + 1] == u'*'))
            lastWord = {};
        if (server && (c == u'"' || c == u'`' || c == u'[')) {
            QString name;
            i = copyQuoted(sql, i, c == u'[' ? QChar(u']') : c, name);
            out += u'"' +
                   name.mid(1, name.size() - 2).toLower().replace(u'"', QStringLiteral("\"\"")) +
                   u'"';
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            i = copyQuoted(sql, i, c, out);
        } else if (c == u'[') {
            i = copyQuoted(sql, i, u']', out);
        } else if (server && c == u':' && i + 1 < n && isWordChar(sql[i + 1]) &&
                   (i == 0 || sql[i - 1] != u':')) {
            qsizetype j = i + 1;
            while (j < n && isWordChar(sql[j]))
                ++j;
            out += u'$' + QString::number(parameterNumber(serverParameters,
                                                          QStringView(sql).mid(i + 1, j - i - 1)));
            lastWord = {};
            nameStart = -1;
            i = j;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            const qsizetype stop = end < 0 ? n : end;
            out += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            out += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == u'#') {
            const qsizetype close = sql.indexOf(u'#', i + 1);
            if (close > i && dateLiteral(QStringView(sql).mid(i + 1, close - i - 1), out)) {
                i = close + 1;
            } else {
                out += c;
                ++i;
            }
        } else if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(sql[j]))
                ++j;
            const QStringView word = QStringView(sql).mid(i, j - i);
            const QChar before = i > 0 ? sql[i - 1] : QChar(u' ');
            const bool parameter = before == u':' || before == u'@' || before == u'$' ||
                                   before == u'?' || before == u'#';
            const bool bare = !parameter && before != u'.';
            if (before == u'.') {
                if (out.size() != wordEnd + 1) // after a quoted name or a blank
                    nameStart = -1;
            } else if (parameter || lastWord.compare(u"collate", Qt::CaseInsensitive) == 0 ||
                       word.compare(u"not", Qt::CaseInsensitive) == 0 ||
                       QStringView(out).trimmed().endsWith(u'.')) {
                nameStart = -1;
            } else {
                nameStart = out.size();
            }
            qsizetype after = -1;
            const bool truth = word.compare(u"true", Qt::CaseInsensitive) == 0 ||
                               word.compare(u"false", Qt::CaseInsensitive) == 0;
            if (server && bare && truth && standsAsCondition(lastWord))
                out += word; // "where false": the server wants a condition, not a number
            else if (bare && word.compare(u"true", Qt::CaseInsensitive) == 0)
                out += u'1';
            else if (bare && word.compare(u"false", Qt::CaseInsensitive) == 0)
                out += u'0';
            else if (server && bare && word.compare(u"like", Qt::CaseInsensitive) == 0)
                out += QStringLiteral("ilike"); // the file's like ignores case
            else if (server && bare && word.compare(u"ifnull", Qt::CaseInsensitive) == 0)
                out += QStringLiteral("coalesce");
            else if (server && bare && word.compare(u"collate", Qt::CaseInsensitive) == 0 &&
                     (after = wordFollows(sql, j, u"nocase")) > 0)
                j = after; // text columns compare case-blind on the server by their kind
            else if (server && bare && j < n && sql[j] == u'.' &&
                     word.compare(u"main", Qt::CaseInsensitive) == 0)
                out += QStringLiteral("public");
            else if (server && bare && j < n && sql[j] == u'.' &&
                     word.compare(u"temp", Qt::CaseInsensitive) == 0)
                out += QStringLiteral("pg_temp");
            else if (server && bare && word.compare(u"is", Qt::CaseInsensitive) == 0 &&
                     wordFollows(sql, j, u"null") < 0 && wordFollows(sql, j, u"not") < 0)
                out += QStringLiteral("is not distinct from");
            else
                out += word;
            wordEnd = out.size();
            lastWord = word;
            if (!server && nameStart >= 0 && vehicleSubselectFollows(sql, j))
                out.insert(nameStart, u'+');
            i = j;
        } else if (server && c == u'+' && unaryPlus(out)) {
            ++i; // the file's planner hint (notIndexKey); the server has no unary plus for text
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace

QString SqlDialect::normalize(const QString &sql)
{
    return rewrite(sql, nullptr);
}

QString SqlDialect::serverForm(const QString &sql, QStringList *parameters)
{
    parameters->clear();
    return rewrite(sql, parameters);
}

QString SqlDialect::quoted(const QString &value)
{
    QString v = value;
    v.replace(u'\'', QStringLiteral("''"));
    return u'\'' + v + u'\'';
}

QString SqlDialect::notIndexKey(const QString &column)
{
    // Keeps value and collation, as normalize() does for the plate; the server's form drops it.
    return u'+' + column;
}
