/*
 * Moves CustomSettings between three places: the session's Globals::KeyValues (where KeyValue row
 * n sits at index n), the KeyValue table, and config.ini. Captions fill rows 1 to 11 and decimals
 * fill rows 12 to 14. save writes the table first and changes the session and config.ini only
 * after that commit. It then rebuilds the display formats from the stored rows.
 */
#include "CustomSettings.h"

#include "DataModule.h"
#include "Globals.h"
#include "NumberFormat.h"
#include "Settings.h"

#include "db/Database.h"

#include <algorithm>

namespace {

constexpr int FirstDecimalsRow = 12;
// 12 + 3 - 1 = 14, the last row written. Arrays sized SavedRows + 1 are indexed by row number,
// leaving slot 0 unused.
constexpr int SavedRows = FirstDecimalsRow + CustomSettings::DecimalsCount - 1;

// A non-number reads as 0, and the result is clamped to 0..MaxDecimals. Example: 10 becomes 8 and
// -1 becomes 0.
int storedDecimals(int row)
{
    return std::clamp(Globals::KeyValues[std::size_t(row)].trimmed().toInt(), 0,
                      CustomSettings::MaxDecimals);
}

// The values of rows 1 to 14 as the table stores them.
std::array<QString, SavedRows + 1> rowValues(const CustomSettings &s)
{
    std::array<QString, SavedRows + 1> values;
    for (int i = 0; i < CustomSettings::CaptionCount; ++i)
        values[std::size_t(i + 1)] = s.captions[std::size_t(i)];
    for (int d = 0; d < CustomSettings::DecimalsCount; ++d)
        values[std::size_t(FirstDecimalsRow + d)] = QString::number(s.decimals[std::size_t(d)]);
    return values;
}

// Row n is matched to the n-th F_ID in ascending order. Rows that exist are updated by id and
// missing ones are inserted, so a 10-row table gets rows 1 to 10 updated and 4 rows inserted. Any
// failed statement returns before the commit.
bool writeRows(Db &db, const std::array<QString, SavedRows + 1> &values)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return false;
    const QueryResult ids = db.query(QStringLiteral("select F_ID from KeyValue order by F_ID"));
    if (!ids.ok)
        return false;
    // Rows past the 14th (row 15) are not this window's: they stay as they are.
    for (int row = 1; row <= SavedRows; ++row) {
        const QString &value = values[std::size_t(row)];
        const DbResult written =
            row <= ids.rows.rowCount()
                ? db.exec(QStringLiteral("update KeyValue set F_Value = :value where F_ID = :id"),
                          {{QStringLiteral("value"), value},
                           {QStringLiteral("id"), ids.rows.text(row - 1, 0).toLongLong()}})
                : db.exec(QStringLiteral("insert into KeyValue (F_Value) values (:value)"),
                          {{QStringLiteral("value"), value}});
        if (!written.ok)
            return false;
    }
    return transaction.commit();
}

} // namespace

CustomSettings CustomSettings::current(const Settings &settings)
{
    CustomSettings s;
    for (int i = 0; i < CaptionCount; ++i)
        s.captions[std::size_t(i)] = Globals::KeyValues[std::size_t(i + 1)];
    for (int d = 0; d < DecimalsCount; ++d)
        s.decimals[std::size_t(d)] = storedDecimals(FirstDecimalsRow + d);
    s.inputMethod = settings.text(Setting::InputMethod);
    s.autoCode = settings.flag(Setting::AutoCode);
    s.autoDocCode = settings.flag(Setting::AutoDocCode);
    return s;
}

QString CustomSettings::save(Db &db, Settings &settings) const
{
    const auto values = rowValues(*this);
    // Nothing in the session changes unless every row was written and committed.
    if (!writeRows(db, values))
        return DataModule::SaveFailed;
    for (int row = 1; row <= SavedRows; ++row)
        Globals::KeyValues[std::size_t(row)] = values[std::size_t(row)];
    // installFormats reads KeyValues 12 to 14, so it must run after the copy above.
    installFormats();
    Globals::InputMethodName = inputMethod;
    Globals::AutoCode = autoCode;
    Globals::AutoDocCode = autoDocCode;

    // && stops at the first setter that fails, leaving the later settings unwritten, although the
    // session already holds all three values.
    const bool written = settings.setText(Setting::InputMethod, inputMethod) &&
                         settings.setFlag(Setting::AutoCode, autoCode) &&
                         settings.setFlag(Setting::AutoDocCode, autoDocCode);
    return written ? QString() : ConfigNotWritten;
}

void CustomSettings::installFormats()
{
    // Reads the rows stored in the session rather than any object's decimals, so it reflects
    // whatever save last copied there.
    Globals::QuantityFormat = MakeDisplayFormat(storedDecimals(FirstDecimalsRow + Quantity), 1);
    Globals::PriceFormat = MakeDisplayFormat(storedDecimals(FirstDecimalsRow + Price), 2);
    Globals::AmountFormat = MakeDisplayFormat(storedDecimals(FirstDecimalsRow + Amount), 3);
}
