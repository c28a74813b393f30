#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// The text cells of a BIFF8 workbook that carry formatting runs (RSTRING records), which
// libfreexl does not read: Gnumeric writes every cell whose text mixes scripts ("京L00001") so.
namespace XlsRichStrings {

struct Sheet {
    QString name;
    QHash<quint32, QString> texts; // by key(row, column)
    QString text(int row, int column) const { return texts.value(key(row, column)); }
    static quint32 key(int row, int column) { return quint32(row) << 16 | quint32(column); }
};

// The sheets of the Workbook stream in their order, each with its rich text cells; none when
// the stream is not BIFF8. Nothing when a sheet or record lies outside the stream or a record
// says more than it holds.
std::optional<QList<Sheet>> read(const QByteArray &workbook);

} // namespace XlsRichStrings
