/*
 * Reads and writes the single SysInfo row through the fields() table, whose order fixes the column
 * order of every query and the index of each value. load selects all listed columns and takes the
 * lowest F_ID row. save updates every row, inserts one when none was updated, reads the stored
 * F_Code back and, only after the commit, puts it in Globals::CompanyName. The link helpers turn
 * typed text into a URL, or an empty one when the text is unusable.
 */
#include "CompanyInfo.h"

#include "Globals.h"

#include "db/Database.h"

namespace CompanyInfo {

const std::vector<Field> &fields()
{
    // Built once, on the first call. Members left out of a row take Field's defaults. The order
    // here is the index that load, save and the header's enum rely on.
    static const std::vector<Field> rows{
        {"F_Code", "公司名称：", "edtCode", 0, true},
        {"F_Name", "联系地址：", "edtName", 0, true},
        {"F_Manager", "负责人：", "edtManager", 0, true},
        {"F_Phone", "联系电话：", "edtPhone"},
        {"F_HandPhone", "手机：", "edtMovePhone"},
        {"F_Homepage", "主页：", "edtHomepage"},
        {"F_Email", "电子邮箱：", "edtEmail"},
        {"F_Enroler", "注册法人：", "edtEnroler", 1},
        {"F_Mem", "公司简介：", "Mem", 1, false, true},
    };
    return rows;
}

namespace {

// Column names are Latin-1 literals from the table above.
QString column(const Field &field)
{
    return QString::fromLatin1(field.column);
}

// Always returns false, so callers can return its result directly; error may be null.
bool failed(const QString &message, QString *error)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

// values must not be null and gets exactly one entry per field. When the table has no row, every
// entry is empty. Only the first row in F_ID order is read.
bool load(Db &db, QStringList *values, QString *error)
{
    QStringList columns;
    for (const Field &field : fields())
        columns << column(field);
    const QueryResult r = db.query(QStringLiteral("select ") + columns.join(u',') +
                                   QStringLiteral(" from SysInfo order by F_ID"));
    if (!r.ok)
        return failed(r.error, error);
    values->clear();
    for (int i = 0; i < int(fields().size()); ++i)
        *values << (r.rows.rowCount() > 0 ? r.rows.text(0, i) : QString());
    return true;
}

bool save(Db &db, const QStringList &values, QString *error)
{
    SqlParams params;
    QStringList sets;
    QStringList columns;
    QStringList names;
    for (int i = 0; i < int(fields().size()); ++i) {
        const QString name = column(fields()[std::size_t(i)]);
        // values.value(i) yields an empty text for a missing index, so a short list stores empty
        // values.
        params.insert(name, values.value(i).trimmed());
        sets << name + QStringLiteral(" = :") + name;
        columns << name;
        names << QLatin1Char(':') + name;
    }
    Transaction transaction(db);
    if (!transaction.isActive())
        return failed(db.lastError(), error);
    // The table holds one row; every row takes the values, as the table is meant to have one.
    DbResult r = db.exec(QStringLiteral("update SysInfo set ") + sets.join(u','), params);
    // The update has no where clause. Zero changed rows therefore means the table is empty, and
    // the row is inserted instead.
    if (r.ok && r.changes == 0)
        r = db.exec(QStringLiteral("insert into SysInfo (") + columns.join(u',') +
                        QStringLiteral(") values (") + names.join(u',') + QLatin1Char(')'),
                    params);
    if (!r.ok)
        return failed(r.error, error);
    // Read inside the transaction, so it returns the name just written. CompanyName changes only
    // once the commit has succeeded.
    const QueryResult name =
        db.query(QStringLiteral("select F_Code from SysInfo order by F_ID limit 1"));
    if (!name.ok)
        return failed(name.error, error);
    if (!transaction.commit())
        return failed(db.lastError(), error);
    Globals::CompanyName = name.rows.rowCount() > 0 ? name.rows.text(0, 0) : QString();
    return true;
}

bool isValidEmail(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                             (u >= u'0' && u <= u'9') || u == u'-' || u == u'.' || u == u'_' ||
                             u == u'@';
        if (!allowed)
            return false;
    }
    const qsizetype at = text.indexOf(u'@');
    // at is -1 when there is no @ and 0 when the @ comes first; both fail.
    if (at < 1 || text.contains(QLatin1String("..")))
        return false;
    const QString domain = text.mid(at + 1);
    if (domain.size() <= 3)
        return false;
    const qsizetype dot = domain.indexOf(u'.') + 1; // counted from 1; 0 when there is none
    return dot >= 1 && dot < domain.size() - 2;
}

QUrl homePageUrl(const QString &text)
{
    const QString address = text.trimmed();
    if (address.isEmpty())
        return {};
    // http: or https: anywhere in the text, in any case, counts as naming the scheme.
    const bool named = address.contains(QLatin1String("http:"), Qt::CaseInsensitive) ||
                       address.contains(QLatin1String("https:"), Qt::CaseInsensitive);
    return QUrl(named ? address : QStringLiteral("http://") + address);
}

QUrl mailUrl(const QString &text)
{
    const QString address = text.trimmed();
    if (!isValidEmail(address))
        return {};
    return QUrl(QStringLiteral("mailto:") + address + QStringLiteral("?subject"));
}

} // namespace CompanyInfo
