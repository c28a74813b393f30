// The compound file's streams and the rich text cells of an .xls workbook stream over any bytes,
// read in this process: the xls target reads in a child, whose faults and coverage this fuzzer
// would not see. Never a crash, a hang or a read past the end.
//   input: a compound file, or a workbook stream on its own
#include "FuzzInput.h"
#include "admin/CompoundFile.h"
#include "admin/XlsRichStrings.h"

#include <cstdio>
#include <cstdlib>

namespace {

void check(const std::optional<QList<XlsRichStrings::Sheet>> &sheets, qsizetype size)
{
    for (const XlsRichStrings::Sheet &sheet : sheets.value_or(QList<XlsRichStrings::Sheet>())) {
        for (const QString &text : sheet.texts) {
            // Each character takes at least a byte of the stream.
            if (text.size() > size) {
                std::fprintf(stderr, "a text longer than its stream\n");
                std::abort();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    check(XlsRichStrings::read(bytes), bytes.size());
    const CompoundFile file(bytes);
    QByteArray stream;
    if (file.rootStream(u"Workbook", &stream) == CompoundFile::Lookup::Found) {
        if (stream.size() > bytes.size()) {
            std::fprintf(stderr, "a stream larger than its file\n");
            std::abort();
        }
        check(XlsRichStrings::read(stream), stream.size());
    }
    return 0;
}
