/*
 * Implements the server engine of the Connection interface over libpq. DbEngines::openServer
 * connects, and setUp fixes encoding, notices and lock timeout; when creating, it also requires an
 * empty public schema and installs citext and a text-summing aggregate. prepare rewrites each
 * statement into the server's form through SqlDialect and appends a returning clause to inserts,
 * so that PgStatement can report the new row's number. PgStatement binds named parameters, runs
 * them with PQexecParams and turns each result cell into a ResultSet kind by its column type,
 * restoring the program's spelling of column names. Before every statement, readyConnection lets a
 * dropped connection reset itself unless a transaction is open.
 */
#include "Connection.h"
#include "ServerTrace.h"
#include "SqlDialect.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <charconv>
#include <libpq-fe.h>

namespace {

// Type numbers of the server's built-in kinds (pg_type.oid), fixed across versions.
enum : Oid {
    BoolOid = 16,
    ByteaOid = 17,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    OidOid = 26,
    Float4Oid = 700,
    Float8Oid = 701,
    NumericOid = 1700,
};

// Stores the message only when the caller asked for one, and always returns false, so callers can
// write return failed(...) or ok || failed(...).
bool failed(const QString &message, QString *error)
{
    if (error)
        *error = message;
    return false;
}

// The connection's last libpq error, trimmed of the trailing newline libpq adds.
QString serverMessage(PGconn *conn)
{
    return QString::fromUtf8(PQerrorMessage(conn)).trimmed();
}

// Prefers the result's own error text; a null result, or one without text, falls back to the
// connection's message, as when the server could not be reached.
QString resultMessage(const PGresult *result, PGconn *conn)
{
    const QString text =
        result ? QString::fromUtf8(PQresultErrorMessage(result)).trimmed() : QString();
    return text.isEmpty() ? serverMessage(conn) : text;
}

// Owns one result of the server and clears it.
struct Result {
    PGresult *r;
    explicit Result(PGresult *result) : r(result) {}
    ~Result() { PQclear(r); }
    // Copying is forbidden so that each result is cleared exactly once, by the destructor of its
    // single owner.
    Result(const Result &) = delete;
    Result &operator=(const Result &) = delete;
    // Only command and row-returning statuses count as success; any other status sends the caller
    // to read the error text.
    bool ok() const
    {
        const ExecStatusType s = PQresultStatus(r);
        return r && (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK);
    }
};

// The server folds bare names to lower case; the names as the program spells them (those of the
// file's schema and of the statement) come back in their own case, so that column names read the
// same on both engines.
QHash<QString, QString> schemaSpellings()
{
    QHash<QString, QString> spellings;
    // The schema script is read from the program's resources; if it cannot be opened the map stays
    // empty and names keep the server's lower case.
    QFile file(QStringLiteral(":/db/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        return spellings;
    static const QRegularExpression word(QStringLiteral(R"(\b[A-Za-z_][A-Za-z0-9_]*\b)"));
    const QString text = QString::fromUtf8(file.readAll());
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const QString w = it.next().captured();
        // Every identifier-like word of the script is keyed by its lower-case form; a later
        // spelling of the same word replaces an earlier one.
        spellings.insert(w.toLower(), w);
    }
    return spellings;
}

const QHash<QString, QString> &spellings()
{
    // Built once, on first use, and shared by every statement of every connection.
    static const QHash<QString, QString> map = schemaSpellings();
    return map;
}

// A name that already has capitals is kept as the server gave it. Otherwise the statement's own
// spelling wins, then the schema's, then the name unchanged. Example: the server returns f_code
// for a statement that says F_code, and the column is named F_code.
QString spelled(const QString &name, const QString &statement)
{
    if (name != name.toLower())
        return name;
    // Only the first case-insensitive occurrence is tried. If it is part of a longer word (f_code
    // inside f_codes), the lookup falls through to the schema.
    const qsizetype at = statement.indexOf(name, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        const qsizetype end = at + name.size();
        const auto wordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
        if ((at == 0 || !wordChar(statement[at - 1])) &&
            (end >= statement.size() || !wordChar(statement[end])))
            return statement.mid(at, name.size());
    }
    return spellings().value(name, name);
}

// Declared ahead so that PgStatement can reach PgConnection::ready() while PgConnection is still
// an incomplete type.
class PgConnection;
// The connection, made again first when the server dropped it while no transaction was open.
PGconn *readyConnection(PgConnection *connection);

// One prepared statement. It keeps the caller's text for spelling column names, the server text as
// UTF-8, and the parameter names, whose order is the order the values are sent in. It also keeps
// whether prepare added a returning clause to an insert.
class PgStatement final : public PreparedStatement {
public:
    PgStatement(PgConnection *conn, QString original, QString text, QStringList names, bool inserts)
        : m_conn(conn), m_original(std::move(original)), m_text(text.toUtf8()),
          m_names(std::move(names)), m_inserts(inserts)
    {
    }

    // Rebuilds the five parallel arrays PQexecParams takes. A name is looked up exactly, then
    // case-insensitively, so :Code finds a value keyed "code"; a missing one fails the whole bind.
    // Every value goes as text with type 0, except blobs, which go in binary as bytea; a null gets
    // a null pointer.
    bool bind(const SqlParams &params, QString *error) override
    {
        m_values.clear();
        m_pointers.clear();
        m_lengths.clear();
        m_formats.clear();
        m_types.clear();
        std::vector<bool> nulls;
        for (const QString &name : std::as_const(m_names)) {
            auto it = params.constFind(name);
            if (it == params.constEnd())
                for (it = params.constBegin(); it != params.constEnd(); ++it)
                    if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                        break;
            if (it == params.constEnd())
                return failed(QStringLiteral("no value for parameter :%1").arg(name), error);
            const ResultSet::Stored stored = ResultSet::storedForm(it.value());
            QByteArray bytes;
            Oid type = 0; // the server infers the kind from where the value stands
            int format = 0;
            switch (stored.kind) {
            case ResultSet::Kind::Null:
                break;
            case ResultSet::Kind::Integer:
                bytes = QByteArray::number(stored.integer);
                break;
            case ResultSet::Kind::Real:
                // Seventeen significant digits let the server read back exactly the same double.
                bytes = QByteArray::number(stored.real, 'g', 17);
                break;
            case ResultSet::Kind::Text:
                bytes = stored.text.toUtf8();
                break;
            case ResultSet::Kind::Blob:
                bytes = stored.blob;
                type = ByteaOid;
                format = 1;
                break;
            }
            m_values.push_back(bytes);
            m_lengths.push_back(int(bytes.size()));
            m_formats.push_back(format);
            m_types.push_back(type);
            nulls.push_back(stored.kind == ResultSet::Kind::Null);
        }
        // The pointers only once every value has its place.
        for (std::size_t k = 0; k < m_values.size(); ++k)
            m_pointers.push_back(nulls[k] ? nullptr : m_values[k].constData());
        return true;
    }

    // Runs through fetch and copies its outcome. For a rewritten insert, the returning clause
    // makes the first column of the last returned row the new row's number; with no rows returned,
    // lastInsertId keeps its default.
    DbResult run(const SqlParams &params) override
    {
        DbResult result;
        QueryResult rows = fetch(params);
        result.ok = rows.ok;
        result.error = rows.error;
        result.changes = rows.changes;
        if (m_inserts && rows.ok && rows.rows.rowCount() > 0 && rows.rows.columnCount() > 0)
            result.lastInsertId = rows.rows.integer(rows.rows.rowCount() - 1, 0);
        return result;
    }

    // Binding comes before the connection is readied, so a missing parameter fails without
    // touching the server. The trace sees the values exactly as they are sent.
    QueryResult fetch(const SqlParams &params) override
    {
        QueryResult result;
        if (!bind(params, &result.error))
            return result;
        PGconn *conn = readyConnection(m_conn);
        if (ServerTrace::observing())
            trace();
        const Result r(PQexecParams(conn, m_text.constData(), int(m_pointers.size()),
                                    m_types.data(), m_pointers.data(), m_lengths.data(),
                                    m_formats.data(), 0));
        if (!r.ok()) {
            result.error = resultMessage(r.r, conn);
            return result;
        }
        result.ok = true;
        // PQcmdTuples gives an empty string for statements that carry no row count, which reads
        // here as 0 changes.
        result.changes = QByteArray(PQcmdTuples(r.r)).toLongLong();
        readRows(r.r, result);
        return result;
    }

private:
    // Hands the observer the sent text and, for each value, its bytes (or nullopt where a null
    // pointer was sent), its type and its format.
    void trace() const
    {
        ServerTrace::Statement statement{m_text, {}, {}, {}};
        for (std::size_t k = 0; k < m_values.size(); ++k) {
            statement.values.push_back(m_pointers[k] ? std::optional<QByteArray>(m_values[k])
                                                     : std::nullopt);
            statement.types.push_back(m_types[k]);
            statement.formats.push_back(m_formats[k]);
        }
        ServerTrace::sent(statement);
    }

    // Whole numbers and reals read straight from the server's text, without a copy per cell.
    static qint64 wholeOf(const char *value, int length, bool *ok = nullptr)
    {
        qint64 n = 0;
        // ok is set only when every byte was consumed. "42" gives 42 and true; "42.5" stops at the
        // dot and gives 42 and false.
        const auto [end, error] = std::from_chars(value, value + length, n);
        if (ok)
            *ok = error == std::errc() && end == value + length;
        return n;
    }
    static double realOf(const char *value, int length)
    {
        double x = 0;
        if (std::from_chars(value, value + length, x).ec != std::errc())
            x = QByteArray(value, length).toDouble(); // "Infinity", "NaN"
        return x;
    }

    void readRows(PGresult *r, QueryResult &result) const
    {
        // Column kinds are read once per column; each row is then appended, and a null cell is
        // simply left unset in it.
        const int columns = PQnfields(r);
        const int count = PQntuples(r);
        std::vector<Oid> types(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            types[std::size_t(c)] = PQftype(r, c);
            // Each column gets the program's spelling of its name and the kind the declared()
            // mapping gives its server type.
            result.rows.addColumn(spelled(QString::fromUtf8(PQfname(r, c)), m_original),
                                  declared(types[std::size_t(c)]));
        }
        result.rows.reserveRows(count);
        for (int row = 0; row < count; ++row) {
            result.rows.appendRow();
            for (int c = 0; c < columns; ++c) {
                if (PQgetisnull(r, row, c))
                    continue;
                const char *value = PQgetvalue(r, row, c);
                const int length = PQgetlength(r, row, c);
                switch (types[std::size_t(c)]) {
                case Int2Oid:
                case Int4Oid:
                case Int8Oid:
                case OidOid:
                    result.rows.setInteger(row, c, wholeOf(value, length));
                    break;
                case BoolOid:
                    // The server sends booleans in text form as 't' or 'f', stored here as 1 or 0.
                    result.rows.setInteger(row, c, value[0] == 't' ? 1 : 0);
                    break;
                case Float4Oid:
                case Float8Oid:
                    result.rows.setReal(row, c, realOf(value, length));
                    break;
                case NumericOid: {
                    // Sums of whole numbers stay whole, as on the file.
                    bool whole = false;
                    // Example: a sum of integers arrives as numeric "12" and is stored as integer
                    // 12; "12.50" fails the whole-number check and is stored as 12.5.
                    const qint64 n = wholeOf(value, length, &whole);
                    if (whole)
                        result.rows.setInteger(row, c, n);
                    else
                        result.rows.setReal(row, c, realOf(value, length));
                    break;
                }
                case ByteaOid: {
                    size_t size = 0;
                    // Results are requested in text format, so bytea arrives escaped. The
                    // unescaped copy lives in a libpq buffer that must be released with PQfreemem
                    // once copied.
                    unsigned char *bytes =
                        PQunescapeBytea(reinterpret_cast<const unsigned char *>(value), &size);
                    result.rows.setBlob(
                        row, c, QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)));
                    PQfreemem(bytes);
                    break;
                }
                default:
                    // Every other type, dates and citext included, is stored as UTF-8 text.
                    result.rows.setTextUtf8(row, c, value, length);
                    break;
                }
            }
        }
    }

    // Maps server types onto the four declared kinds INTEGER, REAL, BLOB and TEXT; bool counts as
    // INTEGER because its cells hold 0 or 1.
    static QString declared(Oid type)
    {
        switch (type) {
        case Int2Oid:
        case Int4Oid:
        case Int8Oid:
        case BoolOid:
        case OidOid:
            return QStringLiteral("INTEGER");
        case Float4Oid:
        case Float8Oid:
        case NumericOid:
            return QStringLiteral("REAL");
        case ByteaOid:
            return QStringLiteral("BLOB");
        default:
            return QStringLiteral("TEXT");
        }
    }

    PgConnection *m_conn;
    QString m_original;
    // The server text in UTF-8, sent unchanged on every run.
    QByteArray m_text;
    QStringList m_names;
    bool m_inserts;
    // m_values through m_types are filled by bind and kept parallel: index k describes the k-th
    // parameter.
    std::vector<QByteArray> m_values;
    // Each pointer points into m_values, or is null for a SQL null; they stay valid until the next
    // bind.
    std::vector<const char *> m_pointers;
    std::vector<int> m_lengths;
    std::vector<int> m_formats;
    std::vector<Oid> m_types;
};

// Some counts are kept in text columns; the file sums such texts as numbers, a text that is no
// number counting 0, and so does the server with this aggregate.
constexpr const char *TextSums = R"(
create or replace function orv_text_sum(total numeric, value citext) returns numeric
language sql immutable as $$
  select case when value is null then total
              else coalesce(total, 0) +
                   case when value::text ~ '^\s*[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?\s*$'
                        then trim(value::text)::numeric else 0 end end
$$;
create or replace aggregate sum(citext) (sfunc = orv_text_sum, stype = numeric);
)";

// Every writing transaction takes this lock first, so that writers follow one another as they do
// on the file: numbers taken as "the largest plus one" stay unique.
constexpr const char *WriterLock = "select pg_advisory_xact_lock(7130417)";

// Owns one libpq connection for its whole life and finishes it on destruction; copying is
// forbidden so it is finished only once. It also caches, per table, which column numbers its rows,
// and tracks whether this side has opened a transaction.
class PgConnection final : public Connection {
public:
    explicit PgConnection(PGconn *conn, QString address)
        : m_conn(conn), m_address(std::move(address))
    {
    }
    ~PgConnection() override { PQfinish(m_conn); }
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    // A connection the server dropped (restarted, a network break) is made again before the next
    // statement, unless a transaction was open: its work is lost, and the statements that follow
    // in it must fail rather than run on their own.
    PGconn *ready()
    {
        if (PQstatus(m_conn) != CONNECTION_BAD || m_transactionOpen)
            return m_conn;
        // PQreset reconnects the same PGconn with the same parameters. On success, the session
        // settings are applied again (never schema creation), and the row-number cache is emptied
        // so that each table is asked anew.
        PQreset(m_conn);
        if (PQstatus(m_conn) == CONNECTION_OK) {
            m_idTables.clear();
            setUp(false, nullptr);
        }
        return m_conn;
    }

    // Sends one or more statements in a single PQexec, without parameters. ready() comes first,
    // and the error is then read from m_conn, the same object a reset keeps.
    bool run(const QString &sql, QString *error)
    {
        const QByteArray text = sql.toUtf8();
        if (ServerTrace::observing())
            ServerTrace::sent({text, {}, {}, {}});
        const Result r(PQexec(ready(), text.constData()));
        return r.ok() || failed(resultMessage(r.r, m_conn), error);
    }

    // Prepares, then fetches; when preparing fails, the result carries only the prepare error.
    QueryResult query(const QString &sql, const SqlParams &params = {})
    {
        QueryResult result;
        const auto statement = prepare(sql, &result.error);
        return statement ? statement->fetch(params) : result;
    }

    // Runs right after connecting, and again after each reset with create false.
    bool setUp(bool create, QString *error)
    {
        // UTF8 matches the toUtf8 and fromUtf8 conversions applied to every statement and result.
        PQsetClientEncoding(m_conn, "UTF8");
        // The server's notices ("table exists, skipping") are not the program's output.
        PQsetNoticeProcessor(
            m_conn, [](void *, const char *) {}, nullptr);
        // A lock held by another copy is waited for as long as on the file, then reported.
        if (!run(QStringLiteral("set lock_timeout = %1; set client_min_messages = warning")
                     .arg(Db::BusyTimeoutMs),
                 error))
            return false;
        if (create) {
            // Creation goes ahead only when the public schema has no ordinary table; any count
            // above zero is refused and names the address.
            const QueryResult found = query(QStringLiteral(
                "select count(*) from pg_class where relnamespace = 'public'::regnamespace and "
                "relkind = 'r'"));
            if (!found)
                return failed(found.error, error);
            if (found.rows.integer(0, 0) > 0)
                return failed(
                    QStringLiteral("the database already holds tables: %1").arg(m_address), error);
            // citext must exist before the aggregate script, whose function and aggregate take
            // citext arguments.
            if (!run(QStringLiteral("create extension if not exists citext"), error) ||
                !run(QLatin1String(TextSums), error))
                return false;
        }
        return true;
    }

    QString location() const override { return m_address; }

    // Only the rewritten text is wanted; the parameter names are discarded.
    QString dialect(const QString &sql) const override
    {
        QStringList names;
        return SqlDialect::serverForm(sql, &names);
    }

    // Only inserts without a returning clause of their own are rewritten. An empty numbered means
    // either the statement is no insert, or the table has neither F_ID nor rowid; the statement
    // then runs unchanged.
    std::unique_ptr<PreparedStatement> prepare(const QString &sql, QString *error) override
    {
        QStringList names;
        QString text = SqlDialect::serverForm(sql, &names);
        static const QRegularExpression insert(
            QStringLiteral(R"(^\s*insert\s+into\s+(?:\w+\.)?(\w+))"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = insert.match(text);
        // The new row's number as the file gives it: its F_ID, or the row number of a table
        // without one.
        const QString numbered =
            m.hasMatch() && !text.contains(QStringLiteral("returning"), Qt::CaseInsensitive)
                ? rowNumberColumn(m.captured(1))
                : QString();
        const bool inserts = !numbered.isEmpty();
        if (inserts) {
            // Trailing semicolons, spaces and newlines are stripped so the appended clause stays
            // inside the statement: "insert into T values (1);" followed by a newline becomes
            // "insert into T values (1) returning F_ID".
            while (text.endsWith(u';') || text.endsWith(u' ') || text.endsWith(u'\n'))
                text.chop(1);
            text += QStringLiteral(" returning ") + numbered;
        }
        // Checked after the rewrite, so a statement that is blank in its server form fails here
        // rather than at the server.
        if (text.trimmed().isEmpty())
            return failed(QStringLiteral("empty statement"), error), nullptr;
        // The caller's own text is kept for spelling the result's column names.
        return std::make_unique<PgStatement>(this, sql, text, names, inserts);
    }

    bool execScript(const QString &sql, QString *error) override
    {
        // A script can create or alter tables, so the row-number cache is emptied before it runs.
        m_idTables.clear();
        return run(SqlDialect::serverScript(sql), error);
    }

    bool begin(QString *error) override
    {
        // The flag is cleared before begin is sent, so ready() may still reset a dropped
        // connection. It is set only when both the begin and the writer lock succeeded.
        m_transactionOpen = false;
        const bool ok = run(QStringLiteral("begin; ") + QLatin1String(WriterLock), error);
        m_transactionOpen = ok;
        return ok;
    }
    bool beginReading(QString *error) override
    {
        m_transactionOpen = false;
        // Repeatable read gives every statement of the reading transaction the same snapshot; no
        // writer lock is taken.
        const bool ok = run(QStringLiteral("begin isolation level repeatable read"), error);
        m_transactionOpen = ok;
        return ok;
    }
    bool commit(QString *error) override
    {
        const bool ok = run(QStringLiteral("commit"), error);
        // The flag drops even when commit fails, so that the next statement may reconnect.
        m_transactionOpen = false;
        return ok;
    }
    bool rollback(QString *error) override
    {
        // When no transaction is known (after a begin that failed, say), nothing is sent and the
        // rollback succeeds.
        const bool ok = !inTransaction() || run(QStringLiteral("rollback"), error);
        m_transactionOpen = false;
        return ok || PQstatus(m_conn) == CONNECTION_BAD; // a dropped connection kept nothing
    }
    // Besides the server's own status, a transaction this side opened still counts as open after
    // the connection dropped, until commit or rollback ends it here.
    bool inTransaction() const override
    {
        const PGTransactionStatusType status = PQtransactionStatus(m_conn);
        return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE ||
               (m_transactionOpen && PQstatus(m_conn) == CONNECTION_BAD);
    }

    bool copyTo(const QString &, const QString &, QString *error) override
    {
        // Backing up and restoring are both refused, with the same message.
        return failed(AdministratorBacksUp, error);
    }
    bool restoreFrom(const QString &, const QString &, QString *error) override
    {
        return failed(AdministratorBacksUp, error);
    }
    bool compact(QString *error) override { return run(QStringLiteral("vacuum analyze"), error); }

    QString integrityCheck() override
    {
        // The server checks its own pages; what is left to see is that it answers.
        const QueryResult r = query(QStringLiteral("select 1"));
        return r.ok ? QStringLiteral("ok") : r.error;
    }

    bool tableExists(const QString &table) override
    {
        // The boolean answer reaches the rows as 1 or 0 through readRows; a failed query reads as
        // the table being absent.
        const QueryResult r = query(QStringLiteral("select to_regclass(lower(:name)) is not null"),
                                    {{QStringLiteral("name"), table}});
        return r.ok && r.rows.rowCount() == 1 && r.rows.integer(0, 0) == 1;
    }

    QStringList tables() override
    {
        // Ordinary tables of the public schema in oid order, each respelled as the schema writes
        // it; a failed query gives an empty list.
        const QueryResult r = query(QStringLiteral(
            "select relname from pg_class where relnamespace = 'public'::regnamespace and "
            "relkind = 'r' order by oid"));
        QStringList names;
        for (int i = 0; i < r.rows.rowCount(); ++i)
            names << spellings().value(r.rows.text(i, 0), r.rows.text(i, 0));
        return names;
    }

    bool makePrivateTable(const QString &table, QString *error) override
    {
        static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        // The name must be a plain identifier before it is placed into the statement text, and
        // must already exist as a shared table.
        if (!identifier.match(table).hasMatch() || !tableExists(table))
            return failed(QStringLiteral("no table %1").arg(table), error);
        // The copy takes the shared table's column kinds, citext among them.
        return run(QStringLiteral("create temp table if not exists %1 (like public.%1 including "
                                  "defaults)")
                       .arg(table),
                   error);
    }

    bool renumberAfterCopy(const QString &table, QString *error) override
    {
        // Tables numbered by rowid, or by nothing, have no F_ID sequence to move.
        if (!hasIdColumn(table))
            return true;
        // Moves the F_ID sequence past the copied rows. With a largest F_ID of 40, setval(seq, 40,
        // true) makes the next value 41; on an empty table, setval(seq, 1, false) makes it 1.
        const QueryResult r =
            query(QStringLiteral("select setval(pg_get_serial_sequence(lower(:table), "
                                 "'f_id')::regclass, coalesce(max(F_ID), 1), max(F_ID) is not "
                                 "null) from %1")
                      .arg(table),
                  {{QStringLiteral("table"), table}});
        return r.ok || failed(r.error, error);
    }

    QStringList plan(const QString &sql, const SqlParams &params, QString *error) override
    {
        // The explain prefix also keeps prepare from adding a returning clause, since the insert
        // pattern must start the text.
        const auto statement = prepare(QStringLiteral("explain ") + sql, error);
        if (!statement)
            return {};
        SqlParams values = params;
        QStringList names;
        // The plain statement is rewritten a second time only to learn its parameter names; any
        // that have no value are bound as null so the plan can still be made.
        SqlDialect::serverForm(sql, &names);
        for (const QString &name : std::as_const(names))
            if (!values.contains(name))
                values.insert(name, QVariant());
        const QueryResult r = statement->fetch(values);
        if (!r.ok)
            return failed(r.error, error), QStringList();
        QStringList steps;
        // Each output row of explain is one line of the plan.
        for (int i = 0; i < r.rows.rowCount(); ++i)
            steps << r.rows.text(i, 0);
        return steps;
    }

private:
    static inline const QString AdministratorBacksUp = QStringLiteral(
        "the database is on a server: its administrator backs it up with the server's tools");

    bool hasIdColumn(const QString &table) { return rowNumberColumn(table) == u"F_ID"; }

    // The column that numbers a table's rows: F_ID, else the row number every table of the
    // program's has (rowid), else none.
    QString rowNumberColumn(const QString &table)
    {
        // Cached per lower-case name, an empty answer included, so each table is asked once until
        // the cache is emptied.
        const QString key = table.toLower();
        if (auto it = m_idTables.constFind(key); it != m_idTables.constEnd())
            return it.value();
        const QByteArray name = key.toUtf8();
        const char *values[] = {name.constData()};
        // Asked again once when the question found the connection dropped; an answer that did
        // not come is not kept.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // min prefers F_ID when a table has both columns, since "F_ID" sorts before "rowid".
            // An unknown table makes to_regclass null, so no attribute matches and the answer is
            // the empty string.
            const Result r(PQexecParams(ready(),
                                        "select coalesce(min(case attname when 'f_id' then "
                                        "'F_ID' when 'rowid' then 'rowid' end), '') from "
                                        "pg_attribute where attrelid = to_regclass($1) and "
                                        "attname in ('f_id', 'rowid') and not attisdropped",
                                        1, nullptr, values, nullptr, nullptr, 0));
            if (r.ok() && PQntuples(r.r) == 1) {
                const QString column = QString::fromLatin1(PQgetvalue(r.r, 0, 0));
                m_idTables.insert(key, column);
                return column;
            }
        }
        return {};
    }

    PGconn *m_conn;
    QString m_address;
    QHash<QString, QString> m_idTables; // table -> rowNumberColumn
    // A transaction is open on this side (begin to commit or rollback), whatever the server
    // still knows of it.
    bool m_transactionOpen = false;
};

PGconn *readyConnection(PgConnection *connection)
{
    return connection->ready();
}

} // namespace

std::unique_ptr<Connection> DbEngines::openServer(const QString &address, bool create,
                                                  QString *error)
{
    // The address is passed to libpq as a connection string, trimmed first.
    PGconn *conn = PQconnectdb(address.trimmed().toUtf8().constData());
    // PQconnectdb returns null only when it cannot allocate; any other failure comes back as a
    // connection in a bad state.
    if (!conn) {
        failed(QStringLiteral("out of memory"), error);
        return nullptr;
    }
    if (PQstatus(conn) != CONNECTION_OK) {
        failed(serverMessage(conn), error);
        // A connection that failed to open must still be finished, to free what libpq allocated
        // for it.
        PQfinish(conn);
        return nullptr;
    }
    // From here on the PgConnection owns conn; if setUp fails, destroying the unique_ptr finishes
    // it.
    auto connection = std::make_unique<PgConnection>(conn, address.trimmed());
    if (!connection->setUp(create, error))
        return nullptr;
    return connection;
}
