/*
 * Tracks which rows of the dictionary's code set must be written. remember() takes a snapshot of
 * each stored row's type and name by F_ID. pendingChanges() later compares the edited set with
 * that snapshot: rows without an F_ID become inserts, and rows whose type or name changed become
 * updates. The dictionary window calls stampCodeType() before pendingChanges(), so appended rows
 * carry the current key. firstBlankName() screens the list, write() sends it in one transaction,
 * and remove() deletes a single code outside any batch.
 */
#include "CodeBatch.h"

#include "CodeStatements.h"

#include "db/DataSet.h"

namespace {

const QString IdField = QStringLiteral("F_ID");
const QString TypeField = QStringLiteral("F_type");
const QString NameField = QStringLiteral("F_Name");

} // namespace

void CodeBatch::remember(const DataSet &codes)
{
    // Clears first, so a reopened set is compared only with its own rows. Without an F_ID column
    // nothing is remembered, and every row that has an F_ID then counts as changed.
    m_stored.clear();
    const ResultSet &rows = codes.rows();
    const int id = rows.columnIndex(IdField);
    const int type = rows.columnIndex(TypeField);
    const int name = rows.columnIndex(NameField);
    if (id < 0)
        return;
    m_stored.reserve(rows.rowCount());
    // Rows whose F_ID is null are not stored rows and are skipped. If an F_ID repeats, the last
    // row read replaces the earlier one.
    for (int row = 0; row < rows.rowCount(); ++row)
        if (!rows.isNull(row, id))
            m_stored.insert(rows.integer(row, id), {rows.text(row, type), rows.text(row, name)});
}

void CodeBatch::stampCodeType(DataSet &codes, const QString &key)
{
    const int type = codes.fieldIndex(TypeField);
    if (type < 0)
        return;
    // Only rows whose type differs get a setValue call; rows already filed under the key are left
    // untouched.
    for (int row = 0; row < codes.rowCount(); ++row)
        if (codes.text(row, type) != key)
            codes.setValue(row, type, key);
}

std::vector<CodeBatch::Change> CodeBatch::pendingChanges(const DataSet &codes) const
{
    std::vector<Change> changes;
    const ResultSet &rows = codes.rows();
    const int id = rows.columnIndex(IdField);
    const int type = rows.columnIndex(TypeField);
    const int name = rows.columnIndex(NameField);
    // If any one of the three columns is missing, the result is an empty list, so nothing is
    // written.
    if (id < 0 || type < 0 || name < 0)
        return changes;
    for (int row = 0; row < rows.rowCount(); ++row) {
        // Each row starts as an insert with id 0. A row with an F_ID becomes an update, and it is
        // dropped when both its type and name equal the snapshot. Example: stored 12 is (dept, 会计)
        // and the row now reads (dept, "会计 ") with a trailing blank; the names differ, so it is
        // written as an update.
        Change change{Change::Kind::Insert, 0, rows.text(row, type), rows.text(row, name), row};
        if (!rows.isNull(row, id)) {
            change.kind = Change::Kind::Update;
            change.id = rows.integer(row, id);
            const auto stored = m_stored.constFind(change.id);
            if (stored != m_stored.cend() && stored->type == change.type &&
                stored->name == change.name)
                continue;
        }
        // change.row is the loop index, a storage row, which the window maps back to a view row
        // through sourceRow().
        changes.push_back(std::move(change));
    }
    return changes;
}

const CodeBatch::Change *CodeBatch::firstBlankName(const std::vector<Change> &changes)
{
    // Blank means empty after trimming, so a name of spaces only is caught. The returned pointer
    // points into changes and is valid only while that vector lives.
    for (const Change &change : changes)
        if (change.name.trimmed().isEmpty())
            return &change;
    return nullptr;
}

DbResult CodeBatch::write(Db &db, const std::vector<Change> &changes)
{
    // The guard opens the transaction. Every early return below skips commit().
    Transaction transaction(db);
    if (!transaction.isActive())
        return {false, db.lastError()};
    for (const Change &change : changes) {
        const SqlStatement statement =
            change.kind == Change::Kind::Insert
                ? CodeStatements::insertCode(change.type, change.name)
                : CodeStatements::updateCode(change.id, change.type, change.name);
        DbResult result = db.exec(statement.sql, statement.params);
        // The first failing statement ends the loop, and its result, carrying the engine's text,
        // is returned unchanged.
        if (!result)
            return result;
    }
    if (!transaction.commit())
        return {false, db.lastError()};
    return {true};
}

DbResult CodeBatch::remove(Db &db, qint64 id)
{
    const SqlStatement statement = CodeStatements::deleteCode(id);
    return db.exec(statement.sql, statement.params);
}
