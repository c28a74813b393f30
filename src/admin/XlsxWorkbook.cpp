// .xlsx workbooks: a zip of XML parts, read with minizip and QXmlStreamReader. The parts are
// parsed as they come out of the zip, so a large sheet is never held whole, and reading stops as
// soon as a limit is passed.
#include "SpreadsheetValues.h"
#include "WorkbookReader.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <functional>
#include <minizip/unzip.h>

namespace {

// No part of a real workbook comes near this; a zip bomb stops here.
constexpr qint64 MaxPartBytes = 256LL << 20;

// The outcome of reading one part. Missing: the zip has no entry of that name. Encrypted: the
// entry is flagged as encrypted. Stopped: the token callback returned false. Broken: any read,
// size, XML or CRC failure.
enum class Parsed { Ok, Missing, Broken, Encrypted, Stopped };

// Owns one minizip handle. Each parse() call locates, opens, streams and closes a single entry
// before returning, so parts are read strictly one after another.
class Zip {
public:
    // unzOpen64 gives a null handle when the file cannot be opened as a zip. isOpen() reports
    // this, and the destructor then skips unzClose.
    explicit Zip(const QString &path) : m_zip(unzOpen64(QFile::encodeName(path).constData())) {}
    ~Zip()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    // Copying is deleted so the handle is closed exactly once.
    Zip(const Zip &) = delete;
    Zip &operator=(const Zip &) = delete;
    bool isOpen() const { return m_zip != nullptr; }

    // Feeds the part to `token` one XML token at a time; `token` returns false to stop.
    Parsed parse(const QString &name, const std::function<bool(QXmlStreamReader &)> &token)
    {
        // The argument 2 asks minizip for a case-insensitive name match.
        if (unzLocateFile(m_zip, name.toUtf8().constData(), 2) != UNZ_OK)
            return Parsed::Missing;
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return Parsed::Broken;
        // Bit 0 of the entry's general-purpose flags marks encryption. Such a part is reported
        // without being opened.
        if (info.flag & 1)
            return Parsed::Encrypted;
        if (unzOpenCurrentFile(m_zip) != UNZ_OK)
            return Parsed::Broken;
        const Parsed parsed = feed(token);
        // Closing checks the part's CRC when it was read to its end.
        const int closed = unzCloseCurrentFile(m_zip);
        // A close failure only turns Ok into Broken; Stopped and Broken results are kept as they
        // are.
        return parsed == Parsed::Ok && closed != UNZ_OK ? Parsed::Broken : parsed;
    }

private:
    // Alternates between two steps: draining the tokens the reader can already build, then pulling
    // the next 64 KiB chunk from the zip. A premature-end error means the reader needs more bytes;
    // any other error means the XML is bad.
    Parsed feed(const std::function<bool(QXmlStreamReader &)> &token)
    {
        QXmlStreamReader xml;
        QByteArray chunk(1 << 16, Qt::Uninitialized);
        qint64 total = 0;
        // Set once the zip has returned zero bytes. After that, a further premature end means the
        // part is truncated, not just unfinished.
        bool end = false;
        for (;;) {
            while (!xml.atEnd()) {
                xml.readNext();
                // On an error the loop breaks before calling token, so the callback never sees an
                // erroneous token.
                if (xml.hasError())
                    break;
                if (!token(xml))
                    return Parsed::Stopped;
            }
            if (!xml.hasError())
                return Parsed::Ok;
            if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError || end)
                return Parsed::Broken;
            const int read = unzReadCurrentFile(m_zip, chunk.data(), unsigned(chunk.size()));
            if (read < 0)
                return Parsed::Broken;
            end = read == 0;
            // Counts decompressed bytes, so an entry that inflates past MaxPartBytes is refused as
            // soon as the running total passes it.
            total += read;
            if (total > MaxPartBytes)
                return Parsed::Broken;
            // The bytes are copied out of chunk because the next read overwrites that buffer.
            xml.addData(QByteArray(chunk.constData(), read));
        }
    }

    unzFile m_zip;
};

// The text of an element read token by token (the characters may come in several pieces).
class TextCapture {
public:
    // Clearing on start gives each element's text an empty beginning. take() appends only between
    // start() and stop().
    void start() { m_on = true, m_text.clear(); }
    void stop() { m_on = false; }
    // Called for every token. While capture is on, each character token is appended, which joins
    // text the reader delivered in several pieces.
    void take(QXmlStreamReader &xml)
    {
        if (m_on && xml.isCharacters())
            m_text += xml.text();
    }
    QString text() const { return m_text; }

private:
    bool m_on = false;
    QString m_text;
};

// Returns true for a format id in the listed ranges, whatever its code. Otherwise it is true only
// when the code has y, m, d, h or s (either case) outside quotes, brackets and backslash escapes.
// Example: yyyy/m/d is a date, while [Red]#,##0 is not, because its d lies inside brackets.
bool isDateFormat(int id, const QString &code)
{
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
        (id >= 50 && id <= 58))
        return true;
    // An empty code outside the id ranges (for instance an id with no numFmt entry) counts as not
    // a date.
    if (code.isEmpty())
        return false;
    // Letters inside quotes, brackets ([Red], [$-804]) and after a backslash are not codes.
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\\')
            ++i;
        else if (c == u'[')
            ++bracket;
        else if (c == u']')
            bracket = qMax(0, bracket - 1);
        else if (bracket == 0 && QStringLiteral("ymdhsYMDHS").contains(c))
            return true;
    }
    return false;
}

// Column index (0-based) of a cell reference such as "AB12"; -1 when it names none.
int columnOf(QStringView reference)
{
    int column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference.at(i).isLetter(); ++i) {
        const char16_t c = reference.at(i).toUpper().unicode();
        // The column > 100000 test runs before the multiply, which keeps the int from overflowing
        // on a long run of letters.
        if (c < u'A' || c > u'Z' || column > 100000)
            return -1;
        column = column * 26 + (c - u'A' + 1);
    }
    // No leading letter (an empty or digit-first reference) gives -1, which readSheet treats as no
    // reference.
    return i == 0 ? -1 : column - 1;
}

// Holds what the workbook-level parts give the sheet reader: sheets in workbook order, the
// relation-to-part map, shared strings in <si> order (the index a cell uses), and one date flag
// per cellXfs xf.
struct Book {
    struct SheetRef {
        QString name;
        QString relation;
    };
    QList<SheetRef> sheets;
    // Taken from workbookPr's date1904 attribute and passed to serialText for date-styled numbers.
    bool system1904 = false;
    QHash<QString, QString> targets; // relation id -> part name
    QStringList strings;
    QList<bool> dateStyles; // by cell style index
};

// Collects each <sheet>'s name and relation id, and the date1904 flag. The relation id comes from
// any attribute whose local name is id, whatever its prefix. Past 10000 sheets the callback stops,
// which the caller reports as Damaged.
Parsed readWorkbookPart(Zip &zip, Book &book)
{
    return zip.parse(QStringLiteral("xl/workbook.xml"), [&](QXmlStreamReader &xml) {
        if (!xml.isStartElement())
            return true;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("workbookPr")) {
            const QStringView v = a.value(QLatin1String("date1904"));
            book.system1904 = v == QLatin1String("1") || v == QLatin1String("true");
        } else if (xml.name() == QLatin1String("sheet")) {
            QString relation;
            for (const QXmlStreamAttribute &attribute : a)
                if (attribute.name() == QLatin1String("id"))
                    relation = attribute.value().toString();
            book.sheets.append({a.value(QLatin1String("name")).toString(), relation});
        }
        return book.sheets.size() <= 10000;
    });
}

// Maps each Relationship Id to a zip entry name. A target starting with / is taken from the
// package root with the slash dropped; any other is resolved under xl/. Example:
// worksheets/sheet1.xml becomes xl/worksheets/sheet1.xml, and ../x.xml becomes x.xml. A repeated
// Id keeps its last target.
Parsed readRelations(Zip &zip, Book &book)
{
    return zip.parse(QStringLiteral("xl/_rels/workbook.xml.rels"), [&](QXmlStreamReader &xml) {
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
            const QString target = xml.attributes().value(QLatin1String("Target")).toString();
            const QString part = target.startsWith(u'/')
                                     ? target.mid(1)
                                     : QDir::cleanPath(QStringLiteral("xl/") + target);
            book.targets.insert(xml.attributes().value(QLatin1String("Id")).toString(), part);
        }
        return book.targets.size() <= 100000;
    });
}

// Builds one string per <si> by joining the texts of all its <t> elements and skipping those
// inside <rPh>. As a result, book.strings index n is the n-th <si>.
Parsed readSharedStrings(Zip &zip, Book &book)
{
    int phonetic = 0; // depth inside <rPh>, whose texts are readings, not the cell's text
    bool inItem = false;
    QString item;
    TextCapture text;
    return zip.parse(QStringLiteral("xl/sharedStrings.xml"), [&](QXmlStreamReader &xml) {
        // take runs before the element checks, so the characters between a <t>'s start and end
        // tags reach the capture.
        text.take(xml);
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("si"))
                inItem = true, item.clear();
            else if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && inItem && phonetic == 0)
                text.start();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("t") && inItem && phonetic == 0) {
                item += text.text();
                text.stop();
            } else if (xml.name() == QLatin1String("rPh")) {
                --phonetic;
            } else if (xml.name() == QLatin1String("si")) {
                inItem = false;
                book.strings << item;
            }
        }
        // Past MaxCells strings the read stops, and the caller turns that into TooManyCells.
        return book.strings.size() <= WorkbookReader::MaxCells;
    });
}

// Gives each <xf> inside <cellXfs> a date flag in document order, so the list index matches a
// cell's s attribute. Custom codes come from <numFmt> elements seen earlier in the part; an xf met
// before its numFmt finds no code and is judged by its id alone. xf elements outside cellXfs are
// ignored.
Parsed readStyles(Zip &zip, Book &book)
{
    QHash<int, QString> codes;
    bool inCellFormats = false;
    return zip.parse(QStringLiteral("xl/styles.xml"), [&](QXmlStreamReader &xml) {
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("numFmt"))
                codes.insert(a.value(QLatin1String("numFmtId")).toInt(),
                             a.value(QLatin1String("formatCode")).toString());
            else if (xml.name() == QLatin1String("cellXfs"))
                inCellFormats = true;
            else if (xml.name() == QLatin1String("xf") && inCellFormats) {
                // A missing numFmtId reads as 0.
                const int id = a.value(QLatin1String("numFmtId")).toInt();
                book.dateStyles << isDateFormat(id, codes.value(id));
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
            inCellFormats = false;
        }
        return book.dateStyles.size() <= 100000;
    });
}

// One worksheet part into sheet.rows; a limit passed sets sheet.problem.
Parsed readSheet(Zip &zip, const Book &book, const QString &part, WorkbookSheet &sheet,
                 qsizetype &cells)
{
    int rowNumber = 0;  // 1-based, of the row being read
    int nextColumn = 0; // where a cell without a reference goes
    // Column, type, style, value and inline text all belong to the current <c> element and are
    // reset at its start.
    int column = 0;
    QString type;
    int style = 0;
    bool inInline = false;
    int phonetic = 0;
    QStringList row;
    QString value;
    QString inlineText;
    TextCapture text;
    return zip.parse(part, [&](QXmlStreamReader &xml) {
        text.take(xml);
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            const QStringView name = xml.name();
            if (name == QLatin1String("row")) {
                const int r = a.value(QLatin1String("r")).toInt();
                // A row's r moves rowNumber forward only when it is larger; a missing, equal or
                // smaller r takes the next row. Example: rows with r=3, then none, then r=2 become
                // rows 3, 4 and 5.
                rowNumber = r > rowNumber ? r : rowNumber + 1;
                nextColumn = 0;
                row.clear();
                // A row past MaxRows stops this sheet with a message naming it. The caller keeps
                // the sheet, but with no rows.
                if (rowNumber > WorkbookReader::MaxRows) {
                    sheet.problem =
                        WorkbookReader::TooManyRows.arg(sheet.name).arg(WorkbookReader::MaxRows);
                    return false;
                }
            } else if (name == QLatin1String("c")) {
                const int referenced = columnOf(a.value(QLatin1String("r")));
                // A cell without a usable reference takes the column after the previous cell.
                // Example: A1 followed by a cell with no reference gives columns 0 and 1.
                column = referenced >= 0 ? referenced : nextColumn;
                nextColumn = column + 1;
                if (column >= WorkbookReader::MaxColumns) {
                    sheet.problem = WorkbookReader::TooManyColumns.arg(sheet.name)
                                        .arg(WorkbookReader::MaxColumns);
                    return false;
                }
                type = a.value(QLatin1String("t")).toString();
                // A missing s attribute reads as style 0.
                style = a.value(QLatin1String("s")).toInt();
                value.clear();
                inlineText.clear();
            } else if (name == QLatin1String("v")) {
                // <v> text is captured whether or not the cell is inline.
                text.start();
            } else if (name == QLatin1String("is")) {
                inInline = true;
            } else if (name == QLatin1String("rPh")) {
                ++phonetic;
            } else if (name == QLatin1String("t") && inInline && phonetic == 0) {
                text.start();
            }
            return true;
        }
        if (!xml.isEndElement())
            return true;
        const QStringView name = xml.name();
        if (name == QLatin1String("v")) {
            value = text.text();
            text.stop();
        } else if (name == QLatin1String("t") && inInline && phonetic == 0) {
            inlineText += text.text();
            text.stop();
        } else if (name == QLatin1String("rPh")) {
            --phonetic;
        } else if (name == QLatin1String("is")) {
            inInline = false;
        } else if (name == QLatin1String("c")) {
            QString cell;
            // A shared-string cell holds an index into book.strings. A non-number or out-of-range
            // index leaves the cell empty, so nothing is stored for it.
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.toInt(&ok);
                cell = ok && index >= 0 && index < book.strings.size() ? book.strings.at(index)
                                                                       : QString();
            } else if (type == QLatin1String("inlineStr")) {
                cell = inlineText;
            } else if (type == QLatin1String("b")) {
                // Only a trimmed 1 is TRUE; any other value, an empty one included, is FALSE.
                cell = value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE")
                                                             : QStringLiteral("FALSE");
            } else if (type == QLatin1String("d")) {
                // An ISO 8601 date cell: "2024-05-01T08:30:00".
                cell = value.trimmed().replace(u'T', u' ');
                // Every T becomes a space, and a time of 00:00:00 is dropped, leaving only the
                // date.
                if (cell.endsWith(QLatin1String(" 00:00:00")))
                    cell.chop(9);
            } else if (type.isEmpty() || type == QLatin1String("n")) {
                bool ok = false;
                const double number = value.toDouble(&ok);
                // A value that is not a number is kept as written. A number in a date style
                // becomes serialText's text. Any number still without text (not date-styled, or
                // serialText gave none) becomes numberText's text.
                if (!ok)
                    cell = value;
                else if (style >= 0 && style < book.dateStyles.size() && book.dateStyles.at(style))
                    cell = SpreadsheetValues::serialText(number, book.system1904);
                if (ok && cell.isEmpty())
                    cell = SpreadsheetValues::numberText(number);
            } else {
                cell = value; // formula strings ("str") and errors ("e") as written
            }
            // Empty cells are never stored. Any gap before a stored cell is padded with empty
            // texts, and a cell whose column is already filled replaces that entry. Example: a
            // cell in column 3 of an empty row gives three empty texts, then the cell.
            if (!cell.isEmpty()) {
                while (row.size() < column)
                    row << QString();
                if (row.size() == column)
                    row << cell;
                else
                    row[column] = cell;
            }
        } else if (name == QLatin1String("row")) {
            // Rows skipped by the r attributes are added as empty lists, so sheet.rows index n is
            // row n+1.
            while (sheet.rows.size() < rowNumber - 1)
                sheet.rows << QStringList();
            // Each row counts one more than its stored cells, so a sheet of many empty rows still
            // reaches MaxCells.
            cells += row.size() + 1;
            if (sheet.rows.size() == rowNumber - 1)
                sheet.rows << row;
            // Passing MaxCells stops without setting sheet.problem. The caller reports that as
            // TooManyCells for the whole workbook.
            if (cells > WorkbookReader::MaxCells)
                return false;
        }
        return true;
    });
}

// Only an encrypted part gives PasswordProtected; every other failure reads as Damaged.
QString messageOf(Parsed parsed)
{
    return parsed == Parsed::Encrypted ? WorkbookReader::PasswordProtected
                                       : WorkbookReader::Damaged;
}

} // namespace

// Reads the parts in the order their data is needed: the workbook's sheet list, the relations,
// then the shared strings and styles that cells refer to, then each sheet.
Workbook readXlsxWorkbook(const QString &path)
{
    Workbook workbook;
    Zip zip(path);
    if (!zip.isOpen()) {
        workbook.error = WorkbookReader::Damaged;
        return workbook;
    }
    Book book;
    Parsed parsed = readWorkbookPart(zip, book);
    if (parsed == Parsed::Missing) {
        workbook.error = WorkbookReader::NotAWorkbook; // a zip, but of something else
        return workbook;
    }
    // Relations are read only when the workbook part was Ok. Any failure, a missing relations part
    // included, takes messageOf's text.
    if (parsed != Parsed::Ok || (parsed = readRelations(zip, book)) != Parsed::Ok) {
        workbook.error = messageOf(parsed);
        return workbook;
    }
    // Shared strings and styles may be absent: Missing leaves their list empty and the read goes
    // on.
    for (const auto &optional : {readSharedStrings, readStyles}) {
        parsed = optional(zip, book);
        if (parsed != Parsed::Ok && parsed != Parsed::Missing) {
            workbook.error =
                parsed == Parsed::Stopped ? WorkbookReader::TooManyCells : messageOf(parsed);
            return workbook;
        }
    }
    // The cell count starts from the shared strings and runs on across every sheet, so one limit
    // covers the whole workbook.
    qsizetype cells = book.strings.size();
    for (const Book::SheetRef &ref : book.sheets) {
        WorkbookSheet sheet;
        sheet.name = ref.name;
        // A relation id with no target gives an empty part name. Any part that cannot be read ends
        // the whole read.
        parsed = readSheet(zip, book, book.targets.value(ref.relation), sheet, cells);
        if (parsed == Parsed::Stopped && sheet.problem.isEmpty()) {
            workbook.error = WorkbookReader::TooManyCells;
            return workbook;
        }
        // A sheet stopped by its row or column limit is kept, with its problem and no rows, and
        // the following sheets are still read.
        if (parsed == Parsed::Stopped)
            sheet.rows.clear();
        else if (parsed != Parsed::Ok) {
            workbook.error = messageOf(parsed);
            return workbook;
        }
        workbook.sheets << sheet;
    }
    return workbook;
}
