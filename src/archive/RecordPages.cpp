/*
 * Makes one detail page per record kind in RecordKinds::all() order, which the archive window
 * relies on when it indexes record kinds by page number.
 */
#include "RecordPages.h"

#include "db/DataSet.h"
#include "db/RecordKinds.h"
#include "records/RecordGridColumns.h"

QList<DetailPage> RecordPages::all()
{
    QList<DetailPage> pages;
    for (const RecordKind &kind : RecordKinds::all()) {
        // The delete question and log entry read the selected record's date field and plate when a
        // delete is asked, not when the page is built.
        const RecordKind *k = &kind;
        pages.append({kind.archiveItem, kind.table, kind.archiveLayoutKey(), kind.archiveItem,
                      RecordGridColumns::design(kind),
                      [k](const DataSet &rows) {
                          return k->archiveDeleteQuestion(rows.fieldText(k->dateField));
                      },
                      [k](const DataSet &rows) {
                          return k->deleteLogEntry(rows.fieldText(u"F_CPcode"),
                                                   rows.fieldText(k->dateField));
                      }});
    }
    return pages;
}
