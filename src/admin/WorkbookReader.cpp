#include "WorkbookReader.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Larger than any workbook an office imports; the readers are not asked to open more.
constexpr qint64 MaxFileBytes = 512LL << 20;

const QByteArray ZipMagic("PK\x03\x04", 4);
const QByteArray CompoundFileMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

// A password-protected .xlsx is a compound file holding the encrypted package instead of a zip.
bool holdsEncryptedPackage(QFile &file)
{
    const QByteArray name = QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
    file.seek(0);
    QByteArray tail;
    while (!file.atEnd()) {
        const QByteArray chunk = tail + file.read(1 << 20);
        if (chunk.contains(name))
            return true;
        tail = chunk.right(name.size());
        if (chunk.size() <= name.size())
            break;
    }
    return false;
}

} // namespace

Workbook WorkbookReader::read(const QString &path)
{
    Workbook book;
    const QFileInfo info(path);
    QFile file(path);
    if (path.trimmed().isEmpty() || !info.isFile() || !file.open(QIODevice::ReadOnly)) {
        book.error = NoFile;
        return book;
    }
    if (info.size() == 0) {
        book.error = EmptyFile;
        return book;
    }
    if (info.size() > MaxFileBytes) {
        book.error = TooManyCells;
        return book;
    }
    const QByteArray start = file.read(8);
    if (start.startsWith(ZipMagic)) {
        book = readXlsxWorkbook(path);
    } else if (start == CompoundFileMagic) {
        if (holdsEncryptedPackage(file)) {
            book.error = PasswordProtected;
            return book;
        }
        book = readXlsWorkbook(path);
    } else if (CompoundFileMagic.startsWith(start) || ZipMagic.startsWith(start)) {
        book.error = Damaged; // the start of a workbook and nothing more
        return book;
    } else {
        book.error = NotAWorkbook;
        return book;
    }
    if (book.ok() && book.sheets.isEmpty())
        book.error = NoSheets;
    return book;
}
