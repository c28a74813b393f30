// .xls workbooks (BIFF in a compound file) through libfreexl.
//
// libfreexl 1.0.6 frees memory twice and reads past its buffers on some damaged files, and what
// it does then cannot be contained in this process. So the workbook is read in a child process
// of its own, which hands the cells back through a pipe: a file that makes the library crash or
// hang costs the child, and the operator gets "damaged" instead of losing the program.
//
// libfreexl leaves the text cells that carry formatting runs (RSTRING records) empty; the child
// reads those from the workbook stream itself.
#include "CompoundFile.h"
#include "SpreadsheetValues.h"
#include "WorkbookReader.h"
#include "XlsRichStrings.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <freexl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Closes the handle however the reading ends (freexl_close also after a failed open).
class FreeXl {
public:
    ~FreeXl()
    {
        if (handle)
            freexl_close(handle);
    }
    const void *handle = nullptr;
};

QString cellText(const FreeXL_CellValue &cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return SpreadsheetValues::numberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
    default:
        return {};
    }
}

// The sheet's rows, its rich text cells from `rich`; false when the file breaks off inside it.
bool readSheet(const void *handle, const XlsRichStrings::Sheet &rich, WorkbookSheet &sheet,
               qsizetype &cells)
{
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return false;
    if (rows > unsigned(WorkbookReader::MaxRows)) {
        sheet.problem = WorkbookReader::TooManyRows.arg(sheet.name).arg(WorkbookReader::MaxRows);
        return true;
    }
    if (columns > WorkbookReader::MaxColumns) {
        sheet.problem =
            WorkbookReader::TooManyColumns.arg(sheet.name).arg(WorkbookReader::MaxColumns);
        return true;
    }
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList row;
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK)
                return false;
            const QString text =
                cell.type == FREEXL_CELL_NULL ? rich.text(int(r), c) : cellText(cell);
            if (!text.isEmpty()) {
                while (row.size() < c)
                    row << QString();
                row << text;
            }
        }
        cells += row.size();
        sheet.rows << row;
    }
    return true;
}

// The rich text cells of each sheet; none for a workbook older than BIFF8 (a "Book" stream).
std::optional<QList<XlsRichStrings::Sheet>> richStrings(const CompoundFile &container)
{
    QByteArray stream;
    switch (container.rootStream(u"Workbook", &stream)) {
    case CompoundFile::Lookup::Found:
        return XlsRichStrings::read(stream);
    case CompoundFile::Lookup::Absent:
        return QList<XlsRichStrings::Sheet>();
    case CompoundFile::Lookup::Damaged:
        break;
    }
    return std::nullopt;
}

// The sheet's rich text cells, found by its name (and by its place should libfreexl decode the
// name otherwise).
XlsRichStrings::Sheet richSheet(const QList<XlsRichStrings::Sheet> &sheets, const QString &name,
                                int index)
{
    for (const XlsRichStrings::Sheet &sheet : sheets) {
        if (sheet.name == name)
            return sheet;
    }
    return sheets.value(index);
}

Workbook readHere(const QString &path)
{
    Workbook book;
    QFile bytes(path);
    const CompoundFile container(bytes.open(QIODevice::ReadOnly) ? bytes.readAll() : QByteArray());
    if (!container.directoryIsSound()) {
        book.error = WorkbookReader::Damaged;
        return book;
    }
    FreeXl xls;
    const QByteArray file = QFile::encodeName(path);
    const int opened = freexl_open(file.constData(), &xls.handle);
    if (opened != FREEXL_OK) {
        book.error = opened == FREEXL_BIFF_WORKBOOK_NOT_FOUND ? WorkbookReader::NotAWorkbook
                                                              : WorkbookReader::Damaged;
        return book;
    }
    unsigned int info = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_PASSWORD, &info) != FREEXL_OK) {
        book.error = WorkbookReader::Damaged;
        return book;
    }
    // An encrypted workbook's cells would be read as garbage.
    if (info == FREEXL_BIFF_OBFUSCATED) {
        book.error = WorkbookReader::PasswordProtected;
        return book;
    }
    unsigned int sheets = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) {
        book.error = WorkbookReader::Damaged;
        return book;
    }
    const std::optional<QList<XlsRichStrings::Sheet>> rich = richStrings(container);
    if (!rich) {
        book.error = WorkbookReader::Damaged;
        return book;
    }
    qsizetype cells = 0;
    for (unsigned short index = 0; index < sheets; ++index) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(xls.handle, index, &name) != FREEXL_OK ||
            freexl_select_active_worksheet(xls.handle, index) != FREEXL_OK) {
            book.error = WorkbookReader::Damaged;
            return book;
        }
        WorkbookSheet sheet;
        sheet.name = name ? QString::fromUtf8(name) : QString();
        if (!readSheet(xls.handle, richSheet(*rich, sheet.name, index), sheet, cells)) {
            book.error = WorkbookReader::Damaged;
            return book;
        }
        if (cells > WorkbookReader::MaxCells) {
            book.error = WorkbookReader::TooManyCells;
            return book;
        }
        book.sheets << sheet;
    }
    return book;
}

// Time enough for the largest sheet the import takes.
constexpr int ChildSeconds = 120;

QByteArray encode(const Workbook &book)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << book.error << qint32(book.sheets.size());
    for (const WorkbookSheet &sheet : book.sheets)
        out << sheet.name << sheet.problem << sheet.rows;
    return bytes;
}

bool decode(const QByteArray &bytes, Workbook *book)
{
    QDataStream in(bytes);
    qint32 sheets = 0;
    in >> book->error >> sheets;
    for (qint32 i = 0; i < sheets && in.status() == QDataStream::Ok; ++i) {
        WorkbookSheet sheet;
        in >> sheet.name >> sheet.problem >> sheet.rows;
        book->sheets << sheet;
    }
    return in.status() == QDataStream::Ok && in.atEnd() && sheets >= 0;
}

[[noreturn]] void childReads(const QString &path, int out)
{
    // A crash ends the child at once; whatever handlers the parent set are not for this.
    for (const int fatal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(fatal, SIG_DFL);
    const QByteArray bytes = encode(readHere(path));
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(out, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            _exit(1);
        data += written;
        left -= written;
    }
    _exit(0);
}

} // namespace

Workbook readXlsWorkbook(const QString &path)
{
    Workbook damaged;
    damaged.error = WorkbookReader::Damaged;
    int pipe[2];
    if (::pipe(pipe) != 0)
        return damaged;
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        childReads(path, pipe[1]);
    }
    ::close(pipe[1]);
    if (child < 0) {
        ::close(pipe[0]);
        return damaged;
    }
    QByteArray bytes;
    bool ended = false;
    const QDeadlineTimer deadline(ChildSeconds * 1000);
    while (!ended && !deadline.hasExpired()) {
        pollfd ready{pipe[0], POLLIN, 0};
        const int polled = ::poll(&ready, 1, int(qMin<qint64>(deadline.remainingTime(), 1000)));
        if (polled < 0 && errno != EINTR)
            break;
        if (polled <= 0)
            continue;
        char chunk[1 << 16];
        const ssize_t read = ::read(pipe[0], chunk, sizeof chunk);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            ended = read == 0;
        else
            bytes.append(chunk, read);
        if (read < 0)
            break;
    }
    ::close(pipe[0]);
    if (!ended)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    Workbook book;
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !decode(bytes, &book))
        return damaged;
    return book;
}
