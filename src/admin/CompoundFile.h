#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// The directory and streams of a compound file (the container of .xls workbooks), read from the
// file's bytes. Every sector number, chain and size is checked against the file: a damaged file
// gives a failed check or no stream, never a read outside the bytes.
class CompoundFile {
public:
    explicit CompoundFile(const QByteArray &file);

    // A look at the directory before libfreexl opens the file: libfreexl trusts each entry's name
    // length and converts that many bytes from a 64-byte name field, reading past it when a
    // damaged or crafted file says more. True when every directory entry that can be reached
    // names at most 64 bytes (and the chain of directory sectors is sound); such a file may still
    // be damaged otherwise.
    bool directoryIsSound() const { return directorySound; }

    enum class Lookup { Found, Absent, Damaged };
    // The stream of this name in the root storage (names compared as the format does, ignoring
    // case): Absent when there is none, Damaged when its chain leaves the file, loops or ends
    // before its size.
    Lookup rootStream(QStringView name, QByteArray *stream) const;

private:
    struct Entry {
        QString name;
        quint8 type = 0;
        quint32 left = 0, right = 0, child = 0, start = 0;
        quint64 size = 0;
    };
    Entry entry(qsizetype index) const;

    QByteArray file;
    qsizetype sectorSize = 0;
    qsizetype sectors = 0;
    QList<quint32> fat;
    QByteArray directory;
    bool directorySound = false;
};
