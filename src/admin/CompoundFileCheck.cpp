/*
 * Checks that every name length in a compound file's directory sectors fits the 64-byte name
 * field, without building the directory itself. It reads the sector size from the header and
 * gathers the allocation table's sector list from the header and the chain of extra list sectors.
 * It then follows the directory chain through that table one sector at a time and checks each
 * 128-byte entry. A chain that leaves the file or comes back to a sector it has passed fails the
 * check.
 */
#include "CompoundFileCheck.h"

#include <QSet>
#include <QtEndian>

namespace {

constexpr qsizetype HeaderSize = 512;
constexpr qsizetype EntrySize = 128;
constexpr qsizetype NameField = 64;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr int HeaderFatEntries = 109;

// Past the end of the file it answers the end-of-chain mark, so a read that runs off a truncated
// file ends the chain instead of reading outside the bytes.
quint32 u32(const QByteArray &file, qsizetype at)
{
    return at >= 0 && at + 4 <= file.size() ? qFromLittleEndian<quint32>(file.constData() + at)
                                            : EndOfChain;
}

} // namespace

bool compoundFileDirectoryIsSound(const QByteArray &file)
{
    if (file.size() < HeaderSize)
        return false;
    const quint16 shift = qFromLittleEndian<quint16>(file.constData() + 30);
    if (shift != 9 && shift != 12)
        return false;
    const qsizetype sectorSize = qsizetype(1) << shift;
    const qsizetype sectors = (file.size() - HeaderSize + sectorSize - 1) / sectorSize;
    const auto offsetOf = [&](quint32 sector) {
        return HeaderSize + qsizetype(sector) * sectorSize;
    };

    // The sectors of the allocation table: the first 109 listed in the header, the others in
    // the chain of extra list sectors.
    QList<quint32> fatSectors;
    for (int i = 0; i < HeaderFatEntries; ++i)
        fatSectors << u32(file, 76 + i * 4);
    quint32 extra = u32(file, 68);
    // The guard allows at most one step per sector, so a looping chain of extra list sectors still
    // ends.
    for (int guard = 0; extra < quint32(sectors) && guard < sectors; ++guard) {
        const qsizetype at = offsetOf(extra);
        // The last four bytes of each extra sector hold the next one's number, so each extra
        // sector lists one table sector fewer than it has room for.
        for (qsizetype i = 0; i + 1 < sectorSize / 4; ++i)
            fatSectors << u32(file, at + i * 4);
        extra = u32(file, at + sectorSize - 4);
    }
    const auto next = [&](quint32 sector) -> quint32 {
        const qsizetype perSector = sectorSize / 4;
        // With 512-byte sectors a table sector holds 128 entries, so sector 300 is entry 44 of the
        // third listed table sector.
        const qsizetype index = qsizetype(sector) / perSector;
        // A table sector that is not listed or lies beyond the file ends the chain instead of
        // being read.
        if (index >= fatSectors.size() || fatSectors.at(index) >= quint32(sectors))
            return EndOfChain;
        return u32(file, offsetOf(fatSectors.at(index)) + (qsizetype(sector) % perSector) * 4);
    };

    QSet<quint32> seen;
    for (quint32 sector = u32(file, 48); sector != EndOfChain; sector = next(sector)) {
        if (sector >= quint32(sectors) || seen.contains(sector))
            return false; // a chain that leaves the file or runs in a circle
        seen.insert(sector);
        const qsizetype at = offsetOf(sector);
        // The second bound keeps the name length's read inside a last sector that the file cuts
        // short.
        for (qsizetype entry = at;
             entry + EntrySize <= at + sectorSize && entry + EntrySize <= file.size();
             entry += EntrySize) {
            const quint16 length = qFromLittleEndian<quint16>(file.constData() + entry + NameField);
            if (length > NameField || length % 2 != 0)
                return false;
        }
    }
    // A directory whose first sector number is already the end mark has no entries and counts as
    // unsound.
    return !seen.isEmpty();
}
