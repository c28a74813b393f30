/*
 * Imports a worksheet's rows into the target table according to the map in cfg_import. loadMap
 * must run first: it reads each column's kind from the table's declared types and then the map's
 * fields, keeping m_fields and m_fieldKinds parallel. The field index is the shared coordinate:
 * ImportRow.values, ImportProblem.field and the insert's :vN placeholders all use it. rowsOf turns
 * a sheet into rows by that index, check combines cellProblems and keyProblems, and write runs
 * check again inside a transaction before inserting every row with one prepared statement.
 */
#include "WorkbookImport.h"

#include "SpreadsheetValues.h"
#include "db/Database.h"
#include "db/NoDate.h"

#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

// The progress callback runs every 200 rows and after the last one; for example, 450 rows give
// calls at 200, 400 and 450.
constexpr int ProgressStep = 200;

// Returns false so that callers can write `return fail(...)`; the message is dropped when no error
// pointer is given.
bool fail(const QString &message, QString *error)
{
    if (error)
        *error = message;
    return false;
}

// Any kind other than date or flag gets the number message; cellProblems never passes text.
QString kindMessage(WorkbookImport::Kind kind)
{
    switch (kind) {
    case WorkbookImport::Kind::Date:
        return WorkbookImport::NotDate;
    case WorkbookImport::Kind::Flag:
        return WorkbookImport::NotFlag;
    default:
        return WorkbookImport::NotNumber;
    }
}

} // namespace

WorkbookImport::WorkbookImport(Db &db, const ImportTarget &target) : m_db(db), m_target(target) {}

bool WorkbookImport::loadKinds(QString *error)
{
    // Cleared first, so after a failed query every field reads as Unfit through kindOf.
    m_kinds.clear();
    // No rows, only the columns with their declared kinds, on every engine.
    const QueryResult columns =
        m_db.query(QStringLiteral("select * from %1 where 1 = 0").arg(m_target.table));
    if (!columns.ok)
        return fail(columns.error, error);
    QSet<QString> dates;
    for (const QString &field : m_target.dateFields)
        dates.insert(field.toLower());
    // The checks run in order: f_id or BLOB is refused, REAL is a number, and INTEGER is a flag,
    // even for a date field. Only columns with another declared type can be dates, and the rest
    // are text. Names are lower-cased so that lookups ignore case.
    for (int column = 0; column < columns.rows.columnCount(); ++column) {
        const QString name = columns.rows.columnName(column).toLower();
        const QString type = columns.rows.declaredType(column).toUpper();
        Kind kind = Kind::Text;
        if (name == QLatin1String("f_id") || type == QLatin1String("BLOB"))
            kind = Kind::Unfit;
        else if (type == QLatin1String("REAL"))
            kind = Kind::Number;
        else if (type == QLatin1String("INTEGER"))
            kind = Kind::Flag;
        else if (dates.contains(name))
            kind = Kind::Date;
        m_kinds.insert(name, kind);
    }
    return true;
}

WorkbookImport::Kind WorkbookImport::kindOf(const QString &field) const
{
    // A field naming a column the table lacks reads as Unfit, which makes loadMap refuse the map.
    return m_kinds.value(field.toLower(), Kind::Unfit);
}

bool WorkbookImport::loadMap(QString *error)
{
    // Both lists are cleared before loading, so a failed load leaves no map behind.
    m_fields.clear();
    m_fieldKinds.clear();
    if (!loadKinds(error))
        return false;
    const QueryResult map = m_db.query(
        QStringLiteral("select S_Field, F_fieldName, F_Field from cfg_import where F_tablename = "
                       ":table and F_iFlag = 1 order by rowid"),
        {{QStringLiteral("table"), m_target.table}});
    if (!map.ok)
        return fail(map.error, error);
    for (int row = 0; row < map.rows.rowCount(); ++row) {
        const ImportField field{map.rows.text(row, 0).trimmed(), map.rows.text(row, 1),
                                map.rows.text(row, 2).trimmed()};
        // A single unfit field clears the whole map and fails, so no partial map remains.
        if (kindOf(field.field) == Kind::Unfit) {
            m_fields.clear();
            m_fieldKinds.clear();
            return fail(NotImportable.arg(field.field, m_target.table), error);
        }
        m_fields << field;
        m_fieldKinds << kindOf(field.field);
    }
    return true;
}

void WorkbookImport::setColumn(int field, const QString &column)
{
    // An index outside the map is ignored.
    if (field >= 0 && field < m_fields.size())
        m_fields[field].column = column.trimmed();
}

bool WorkbookImport::rowsOf(const WorkbookSheet &sheet, QList<ImportRow> *rows,
                            QString *error) const
{
    rows->clear();
    // An empty sheet yields an empty header, so any mapped column fails below with NoColumn.
    const QStringList header = sheet.rows.value(0);
    QList<int> source; // worksheet column of each field, -1 when not imported
    bool anyMapped = false;
    for (const ImportField &field : m_fields) {
        int found = -1;
        if (!field.column.isEmpty()) {
            // Headers are trimmed and compared without case; the first match wins when names
            // repeat.
            for (int c = 0; c < header.size() && found < 0; ++c)
                if (header.at(c).trimmed().compare(field.column, Qt::CaseInsensitive) == 0)
                    found = c;
            if (found < 0)
                return fail(NoColumn.arg(field.column, field.caption), error);
            anyMapped = true;
        }
        source << found;
    }
    // When no field is mapped, rows stays empty and the call still succeeds.
    if (!anyMapped)
        return true;
    for (int r = 1; r < sheet.rows.size(); ++r) {
        const QStringList &cells = sheet.rows.at(r);
        // A worksheet row without any cell is no row of data.
        if (std::all_of(cells.cbegin(), cells.cend(),
                        [](const QString &cell) { return cell.trimmed().isEmpty(); }))
            continue;
        ImportRow row;
        // r counts from the header at 0, while sheet rows count from 1; for example,
        // sheet.rows.at(1) is sheet row 2.
        row.sheetRow = r + 1;
        for (const int c : source)
            row.values << (c >= 0 ? cells.value(c).trimmed() : QString());
        rows->append(row);
    }
    return true;
}

QVariant WorkbookImport::storedValue(Kind kind, const QString &text)
{
    const QString t = text.trimmed();
    switch (kind) {
    case Kind::Text:
        return t;
    case Kind::Date: {
        // An empty date stores NoDate::stored rather than an invalid variant, so it is never
        // refused.
        if (t.isEmpty())
            return NoDate::stored;
        const QDate date = SpreadsheetValues::parseDate(t);
        return date.isValid() ? QVariant(date.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
    }
    case Kind::Number: {
        // An empty number stores 0.0.
        if (t.isEmpty())
            return 0.0;
        QString plain = t;
        // Commas and both yen signs are removed before parsing with the C locale; for example,
        // "¥1,234.5" becomes 1234.5.
        plain.remove(u',').remove(u'￥').remove(u'¥');
        bool ok = false;
        const double value = QLocale::c().toDouble(plain.trimmed(), &ok);
        // Infinite and NaN results are refused like unparseable text.
        return ok && std::isfinite(value) ? QVariant(value) : QVariant();
    }
    case Kind::Flag: {
        static const QStringList yes{"1", "是", "true", "y", "yes", "停用", "离职"};
        static const QStringList no{"0", "否", "false", "n", "no", "在用", "在职"};
        // Matching ignores case, so "YES" gives 1 and "No" gives 0; text in neither list gives an
        // invalid variant.
        if (t.isEmpty() || no.contains(t, Qt::CaseInsensitive))
            return 0;
        return yes.contains(t, Qt::CaseInsensitive) ? QVariant(1) : QVariant();
    }
    case Kind::Unfit:
        break;
    }
    return {};
}

QList<ImportProblem> WorkbookImport::cellProblems(int index, const ImportRow &row) const
{
    // Only fields of a kind other than text can hold a text their column refuses, and an empty
    // text fits every kind.
    QList<ImportProblem> problems;
    for (int f = 0; f < m_fields.size(); ++f) {
        const QString &text = row.values.value(f);
        if (text.isEmpty())
            continue;
        const Kind kind = m_fieldKinds.value(f, Kind::Unfit);
        // A text field never refuses a cell.
        if (kind != Kind::Text && !storedValue(kind, text).isValid())
            problems.append({index, f, kindMessage(kind).arg(m_fields.at(f).caption, text)});
    }
    return problems;
}

QList<ImportProblem> WorkbookImport::check(const QList<ImportRow> &rows, QString *error) const
{
    QList<ImportProblem> problems;
    for (int r = 0; r < rows.size(); ++r)
        problems << cellProblems(r, rows.at(r));
    // Key problems follow all cell problems, so the stable sort below keeps a row's cell problems
    // ahead of its key problem. A row -1 database problem sorts first.
    problems << keyProblems(rows, error);
    std::stable_sort(problems.begin(), problems.end(),
                     [](const ImportProblem &a, const ImportProblem &b) { return a.row < b.row; });
    return problems;
}

QList<ImportProblem> WorkbookImport::keyProblems(const QList<ImportRow> &rows, QString *error) const
{
    QList<ImportProblem> problems;
    // The key field is found by a case-insensitive name; without it in the map there is no key
    // check.
    int key = -1;
    for (int f = 0; f < m_fields.size(); ++f)
        if (m_fields.at(f).field.compare(m_target.keyField, Qt::CaseInsensitive) == 0)
            key = f;
    if (key < 0)
        return problems;
    const QueryResult existing =
        m_db.query(QStringLiteral("select %1 from %2").arg(m_target.keyField, m_target.table));
    if (!existing.ok) {
        if (error)
            *error = existing.error;
        // A query failure becomes a problem on row -1, so a write is refused even when error is
        // null.
        problems.append({-1, -1, existing.error});
        return problems;
    }
    QSet<QString> inTable;
    for (int row = 0; row < existing.rows.rowCount(); ++row)
        inTable.insert(existing.rows.text(row, 0).trimmed().toLower());
    QHash<QString, int> firstRow; // key -> sheet row that has it first
    for (int r = 0; r < rows.size(); ++r) {
        const QString value = rows.at(r).values.value(key);
        if (value.isEmpty())
            continue;
        const QString folded = value.toLower();
        // A key already in the table gets Exists on every row and is never recorded in firstRow.
        // Otherwise the first occurrence is recorded, and later ones get Repeated with its sheet
        // row; for example, "K1" on sheet rows 2 and 5 marks row 5 as repeating row 2.
        if (inTable.contains(folded))
            problems.append({r, key, Exists.arg(m_target.keyCaption, value)});
        else if (firstRow.contains(folded))
            problems.append(
                {r, key, Repeated.arg(m_target.keyCaption, value).arg(firstRow.value(folded))});
        else
            firstRow.insert(folded, rows.at(r).sheetRow);
    }
    return problems;
}

bool WorkbookImport::write(const QList<ImportRow> &rows,
                           const std::function<bool(int, int)> &progress,
                           QList<ImportProblem> *problems, QString *error)
{
    if (problems)
        problems->clear();
    QList<int> written; // the imported fields: the mapped ones and those filled in the preview
    QStringList columns;
    QStringList placeholders;
    // A field is skipped only when it is unmapped and empty in every row.
    for (int f = 0; f < m_fields.size(); ++f) {
        if (m_fields.at(f).column.isEmpty() &&
            std::all_of(rows.cbegin(), rows.cend(),
                        [f](const ImportRow &row) { return row.values.value(f).isEmpty(); }))
            continue;
        written << f;
        // Column names come from the map and were matched against the table's own columns.
        columns << m_fields.at(f).field;
        // Placeholders are named by field index, so :v3 stays tied to field 3 when earlier fields
        // are skipped.
        placeholders << QStringLiteral(":v%1").arg(f);
    }
    // With nothing to write, the call succeeds without opening a transaction.
    if (rows.isEmpty() || written.isEmpty())
        return true;

    // Every return below, short of the commit, leaves the transaction uncommitted.
    Transaction transaction(m_db);
    if (!transaction.isActive())
        return fail(m_db.lastError(), error);
    // Checked again under the write lock: another copy may have added a key since the preview.
    QString checkError;
    const QList<ImportProblem> found = check(rows, &checkError);
    if (!found.isEmpty()) {
        if (problems)
            *problems = found;
        // A failed key query reports the database message; otherwise the operator gets the number
        // of distinct refused rows.
        return fail(checkError.isEmpty() ? HasProblems.arg(refusedRows(found)) : checkError, error);
    }
    QString prepareError;
    Statement insert =
        m_db.prepare(QStringLiteral("insert into %1(%2) values(%3)")
                         .arg(m_target.table, columns.join(u','), placeholders.join(u',')),
                     &prepareError);
    if (!insert.isValid())
        return fail(prepareError, error);
    for (int r = 0; r < rows.size(); ++r) {
        SqlParams params;
        for (const int f : written)
            params.insert(QStringLiteral("v%1").arg(f),
                          storedValue(kindOf(m_fields.at(f).field), rows.at(r).values.value(f)));
        const DbResult done = insert.run(params);
        if (!done)
            return fail(done.error, error);
        // A false answer from progress fails with "cancelled" before the commit.
        if (progress && ((r + 1) % ProgressStep == 0 || r + 1 == rows.size()) &&
            !progress(r + 1, int(rows.size())))
            return fail(QStringLiteral("cancelled"), error);
    }
    if (!transaction.commit())
        return fail(m_db.lastError(), error);
    return true;
}

int WorkbookImport::refusedRows(const QList<ImportProblem> &problems)
{
    // Rows are counted once however many problems they have; a row -1 problem also counts as one.
    QSet<int> rows;
    for (const ImportProblem &problem : problems)
        rows.insert(problem.row);
    return int(rows.size());
}

QString WorkbookImport::describe(const QList<ImportRow> &rows, const ImportProblem &problem)
{
    // Row -1 and other out-of-range rows give the message alone.
    if (problem.row < 0 || problem.row >= rows.size())
        return problem.message;
    // The row's sheet number is used, not its index; for example, index 3 read from sheet row 5
    // reads "第 5 行：…".
    return RowMessage.arg(rows.at(problem.row).sheetRow).arg(problem.message);
}
