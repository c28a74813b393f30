#include "XlsRichStrings.h"

#include <QtEndian>

namespace {

constexpr quint16 Bof = 0x0809;
constexpr quint16 Eof = 0x000A;
constexpr quint16 BoundSheet = 0x0085;
constexpr quint16 RString = 0x00D6;
constexpr quint16 Continue = 0x003C;
constexpr quint16 Biff8 = 0x0600;
constexpr quint8 Worksheet = 0;

// Callers check the bounds.
quint16 u16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// A record with the bodies of the CONTINUE records after it: Gnumeric carries on a long text's
// characters there byte for byte, even in the middle of a character, without the option byte
// that strings of the shared string table repeat at each break.
struct Record {
    quint16 type = 0;
    QByteArray body;
    qsizetype next = 0;
};

std::optional<Record> recordAt(const QByteArray &stream, qsizetype at)
{
    if (at < 0 || at + 4 > stream.size())
        return std::nullopt;
    Record record{u16(stream, at), {}, at};
    do {
        const qsizetype length = u16(stream, record.next + 2);
        if (record.next + 4 + length > stream.size())
            return std::nullopt;
        record.body += stream.mid(record.next + 4, length);
        record.next += 4 + length;
    } while (record.next + 4 <= stream.size() && u16(stream, record.next) == Continue);
    return record;
}

// A BIFF8 string at `at`: its length in characters (`lengthBytes` wide), option flags, then the
// characters, 8-bit (the low bytes of UTF-16) or UTF-16LE. Rich text and phonetic flags put
// counts before the characters and what they count after them.
std::optional<QString> biff8String(const QByteArray &body, qsizetype at, int lengthBytes)
{
    if (at + lengthBytes + 1 > body.size())
        return std::nullopt;
    const qsizetype chars = lengthBytes == 2 ? u16(body, at) : quint8(body.at(at));
    at += lengthBytes;
    const quint8 flags = quint8(body.at(at++));
    if (flags & 0x08)
        at += 2;
    if (flags & 0x04)
        at += 4;
    const qsizetype width = flags & 0x01 ? 2 : 1;
    if (at + chars * width > body.size())
        return std::nullopt;
    QString text;
    text.reserve(chars);
    for (qsizetype i = 0; i < chars; ++i)
        text += QChar(width == 2 ? u16(body, at + i * 2) : quint8(body.at(at + i)));
    return text;
}

// The rich text cells of the sheet whose substream begins at `at`, charts embedded in it
// (substreams of their own) left out.
bool readSheet(const QByteArray &workbook, qsizetype at, XlsRichStrings::Sheet &sheet)
{
    const std::optional<Record> bof = recordAt(workbook, at);
    if (!bof || bof->type != Bof)
        return false;
    at = bof->next;
    for (int depth = 1; depth > 0;) {
        const std::optional<Record> record = recordAt(workbook, at);
        if (!record)
            return false;
        if (record->type == Bof) {
            ++depth;
        } else if (record->type == Eof) {
            --depth;
        } else if (record->type == RString && depth == 1) {
            // Row, column and cell format come before the text.
            const std::optional<QString> text = biff8String(record->body, 6, 2);
            if (!text)
                return false;
            sheet.texts.insert(
                XlsRichStrings::Sheet::key(u16(record->body, 0), u16(record->body, 2)), *text);
        }
        at = record->next;
    }
    return true;
}

} // namespace

std::optional<QList<XlsRichStrings::Sheet>> XlsRichStrings::read(const QByteArray &workbook)
{
    QList<Sheet> sheets;
    const std::optional<Record> first = recordAt(workbook, 0);
    if (!first || first->type != Bof || first->body.size() < 2 || u16(first->body, 0) != Biff8)
        return sheets;
    // The workbook's globals name the sheets and where their substreams begin.
    QList<qsizetype> starts;
    for (qsizetype at = first->next;;) {
        const std::optional<Record> record = recordAt(workbook, at);
        if (!record)
            return std::nullopt;
        if (record->type == Eof)
            break;
        if (record->type == BoundSheet) {
            const std::optional<QString> name = biff8String(record->body, 6, 1);
            if (!name)
                return std::nullopt;
            const bool worksheet = quint8(record->body.at(5)) == Worksheet;
            starts << (worksheet ? qsizetype(qFromLittleEndian<quint32>(record->body.constData()))
                                 : -1);
            sheets << Sheet{*name, {}};
        }
        at = record->next;
    }
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        if (starts.at(i) >= 0 && !readSheet(workbook, starts.at(i), sheets[i]))
            return std::nullopt;
    }
    return sheets;
}
