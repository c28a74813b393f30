#include "SeededLayouts.h"

#include <QHash>
#include <algorithm>

namespace {

// Pixels for typical contents of the fields whose contents are wider than a plain column.
const QHash<QString, int> &contentWidths()
{
    static const QHash<QString, int> widths{
        // Numbers of people, vehicles and papers.
        {QStringLiteral("f_sfzcode"), 150},
        {QStringLiteral("f_jszcode"), 150},
        {QStringLiteral("f_dipan"), 150},
        {QStringLiteral("f_fdjcode"), 110},
        {QStringLiteral("f_bdcode"), 160},
        {QStringLiteral("f_jfcode"), 120},
        {QStringLiteral("f_xinghao"), 100},
        // Phones and addresses.
        {QStringLiteral("f_phone"), 110},
        {QStringLiteral("f_handphone"), 110},
        {QStringLiteral("f_dfphone"), 110},
        {QStringLiteral("f_dfhandphone"), 110},
        {QStringLiteral("f_fax"), 110},
        {QStringLiteral("f_qq"), 90},
        {QStringLiteral("f_email"), 180},
        {QStringLiteral("f_msn"), 180},
        {QStringLiteral("f_address"), 200},
        {QStringLiteral("f_fsaddress"), 160},
        {QStringLiteral("f_wzaddress"), 160},
        // Firms and units.
        {QStringLiteral("f_wxoffice"), 170},
        {QStringLiteral("f_bxoffice"), 170},
        {QStringLiteral("f_sfoffice"), 170},
        {QStringLiteral("f_jyoffice"), 170},
        {QStringLiteral("f_dfoffice"), 170},
        {QStringLiteral("f_qroffice"), 120},
        {QStringLiteral("f_gsoffice"), 110},
        {QStringLiteral("f_dept"), 100},
        {QStringLiteral("f_ccdept"), 100},
        // Money.
        {QStringLiteral("f_buyprice"), 100},
        {QStringLiteral("f_totalprice"), 90},
        // Texts people write.
        {QStringLiteral("f_memo1"), 150},
        {QStringLiteral("f_wxmemo1"), 150},
        {QStringLiteral("f_tsreason"), 150},
        {QStringLiteral("f_reason"), 120},
        {QStringLiteral("f_gymem"), 150},
        {QStringLiteral("f_shmem"), 150},
        {QStringLiteral("f_dfshmem"), 150},
        {QStringLiteral("f_hjmem"), 150},
        {QStringLiteral("f_zrmem"), 150},
    };
    return widths;
}

// Amounts, distances, litres, counts and days.
bool summable(const QString &lower)
{
    static const QStringList unitFigures{QStringLiteral("f_djprice"), QStringLiteral("f_mglprice")};
    if (lower.contains(u"price"))
        return !unitFigures.contains(lower);
    return lower.endsWith(u"num") || lower == u"f_shijilc";
}

// A title in the grid's font: about 13 pixels a Chinese character, 7 any other, and the cell's
// margins and sort marker.
int titleWidth(const QString &title)
{
    int width = 24;
    for (const QChar c : title)
        width += c.unicode() >= 0x2E80 ? 13 : 7;
    return width;
}

} // namespace

int SeededLayouts::width(const QString &field, const QString &title, bool partnerLayout)
{
    const QString lower = field.toLower();
    int content = contentWidths().value(lower, PlainWidth);
    if (partnerLayout && lower == u"f_name")
        content = 200;
    if (lower.endsWith(u"date"))
        content = std::max(content, 90);
    return std::max(content, titleWidth(title));
}

bool SeededLayouts::sums(const QString &field)
{
    return summable(field.toLower());
}
