#include "CompoundFile.h"

#include <QSet>
#include <QtEndian>
#include <optional>

namespace {

constexpr qsizetype HeaderSize = 512;
constexpr qsizetype EntrySize = 128;
constexpr qsizetype NameField = 64;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 NoEntry = 0xFFFFFFFF;
constexpr int HeaderFatEntries = 109;
constexpr quint8 StreamEntry = 2;
constexpr quint8 RootEntry = 5;

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return at >= 0 && at + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.constData() + at)
                                             : EndOfChain;
}

quint16 u16(const QByteArray &bytes, qsizetype at)
{
    return at >= 0 && at + 2 <= bytes.size() ? qFromLittleEndian<quint16>(bytes.constData() + at)
                                             : 0;
}

QList<quint32> numbers(const QByteArray &bytes)
{
    QList<quint32> list;
    for (qsizetype at = 0; at + 4 <= bytes.size(); at += 4)
        list << u32(bytes, at);
    return list;
}

// Where the chains of a table point into: the file after its header, or the mini stream.
struct Source {
    const QByteArray &bytes;
    qsizetype unit;
    qsizetype skip;
    qsizetype units() const { return (bytes.size() - skip + unit - 1) / unit; }
};

// The bytes of the chain from `first`, `size` of them (the whole chain when negative); none when
// the chain leaves its source, runs in a circle or ends too soon.
std::optional<QByteArray> follow(const QList<quint32> &table, quint32 first, qint64 size,
                                 const Source &from)
{
    QByteArray out;
    if (size == 0)
        return out;
    if (size > from.bytes.size())
        return std::nullopt;
    qsizetype links = 0;
    for (quint32 link = first; link != EndOfChain; link = table.value(link, EndOfChain)) {
        // Longer than the table, a chain must pass one link twice.
        if (link >= quint32(from.units()) || ++links > table.size())
            return std::nullopt;
        const qsizetype at = from.skip + qsizetype(link) * from.unit;
        out.append(from.bytes.constData() + at, qMin(from.unit, from.bytes.size() - at));
        if (size > 0 && out.size() >= size)
            return out.left(qsizetype(size));
    }
    if (size > 0 || out.isEmpty())
        return std::nullopt;
    return out;
}

} // namespace

CompoundFile::CompoundFile(const QByteArray &bytes) : file(bytes)
{
    if (file.size() < HeaderSize)
        return;
    const quint16 shift = u16(file, 30);
    if (shift != 9 && shift != 12)
        return;
    sectorSize = qsizetype(1) << shift;
    // The header takes the place of the first sector.
    sectors = qMax<qsizetype>(0, (file.size() - sectorSize + sectorSize - 1) / sectorSize);
    const Source regular{file, sectorSize, sectorSize};

    // The sectors of the allocation table: the first 109 listed in the header, the others in
    // the chain of extra list sectors.
    QList<quint32> fatSectors;
    for (int i = 0; i < HeaderFatEntries; ++i)
        fatSectors << u32(file, 76 + i * 4);
    quint32 extra = u32(file, 68);
    for (qsizetype guard = 0; extra < quint32(sectors) && guard < sectors; ++guard) {
        const qsizetype at = (qsizetype(extra) + 1) * sectorSize;
        for (qsizetype i = 0; i + 1 < sectorSize / 4; ++i)
            fatSectors << u32(file, at + i * 4);
        extra = u32(file, at + sectorSize - 4);
    }
    // Entries past the last sector of the file lead nowhere.
    for (qsizetype i = 0; i < fatSectors.size() && fat.size() < sectors; ++i) {
        const qsizetype at = (qsizetype(fatSectors.at(i)) + 1) * sectorSize;
        for (qsizetype k = 0; k < sectorSize / 4; ++k)
            fat << (fatSectors.at(i) < quint32(sectors) ? u32(file, at + k * 4) : EndOfChain);
    }

    const std::optional<QByteArray> entries = follow(fat, u32(file, 48), -1, regular);
    if (!entries)
        return;
    directory = *entries;
    for (qsizetype at = 0; at + EntrySize <= directory.size(); at += EntrySize) {
        const quint16 length = u16(directory, at + NameField);
        if (length > NameField || length % 2 != 0)
            return;
    }
    directorySound = true;
}

CompoundFile::Entry CompoundFile::entry(qsizetype index) const
{
    const qsizetype at = index * EntrySize;
    Entry e;
    const int chars = qMax(0, qMin<int>(u16(directory, at + NameField), NameField) / 2 - 1);
    for (int i = 0; i < chars; ++i)
        e.name += QChar(u16(directory, at + i * 2));
    e.type = quint8(directory.at(at + 66));
    e.left = u32(directory, at + 68);
    e.right = u32(directory, at + 72);
    e.child = u32(directory, at + 76);
    e.start = u32(directory, at + 116);
    e.size = u32(directory, at + 120);
    // Files of 512-byte sectors may leave garbage in the size's high half.
    if (sectorSize > HeaderSize)
        e.size |= quint64(u32(directory, at + 124)) << 32;
    return e;
}

CompoundFile::Lookup CompoundFile::rootStream(QStringView name, QByteArray *stream) const
{
    const qsizetype count = directory.size() / EntrySize;
    if (!directorySound || count == 0)
        return Lookup::Damaged;
    const Entry root = entry(0);
    if (root.type != RootEntry)
        return Lookup::Damaged;
    // The root's children form a tree through their left and right siblings.
    QList<quint32> pending{root.child};
    QSet<quint32> seen;
    std::optional<Entry> found;
    while (!pending.isEmpty() && !found) {
        const quint32 id = pending.takeLast();
        if (id == NoEntry || id >= quint32(count) || seen.contains(id))
            continue;
        seen.insert(id);
        const Entry e = entry(id);
        if (e.type == StreamEntry && name.compare(e.name, Qt::CaseInsensitive) == 0)
            found = e;
        pending << e.left << e.right;
    }
    if (!found)
        return Lookup::Absent;

    std::optional<QByteArray> bytes;
    const Source regular{file, sectorSize, sectorSize};
    if (found->size >= u32(file, 56)) {
        bytes = follow(fat, found->start, qint64(qMin<quint64>(found->size, 1ULL << 62)), regular);
    } else {
        // Small streams live in the mini stream, in units of their own with a table of their own.
        const quint16 miniShift = u16(file, 32);
        const std::optional<QByteArray> ministream =
            follow(fat, root.start, qint64(qMin<quint64>(root.size, 1ULL << 62)), regular);
        const std::optional<QByteArray> minifat = follow(fat, u32(file, 60), -1, regular);
        if (ministream && minifat && miniShift >= 6 && miniShift < 9)
            bytes = follow(numbers(*minifat), found->start, qint64(found->size),
                           Source{*ministream, qsizetype(1) << miniShift, 0});
    }
    if (!bytes)
        return Lookup::Damaged;
    *stream = *bytes;
    return Lookup::Found;
}
