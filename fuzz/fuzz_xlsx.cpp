// The .xlsx reader (minizip, QXmlStreamReader) over any file: a workbook within the limits or a
// message, never a crash, a hang or a read past the end.
//   input: the file's bytes
#include "WorkbookInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = fuzz::scratchWorkbook("xlsx");
    if (!fuzz::writeScratch(path, data, size))
        return 0;
    fuzz::checkWorkbook(readXlsxWorkbook(path));
    QFile::remove(path);
    return 0;
}
