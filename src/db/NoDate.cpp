/*
 * Applies the no-date rule by comparing texts as plain strings against the limit, with no date
 * parsing. Any text that sorts earlier, the empty one included, counts as no date; blanks chooses
 * how strictly each column kind applies this.
 */
#include "NoDate.h"

namespace NoDate {

bool isNoDate(QStringView text)
{
    return QStringView(text).compare(limit) < 0;
}

bool isStored(QStringView text)
{
    return text.trimmed() == stored;
}

QString displayText(const QString &text)
{
    return isNoDate(text) ? QString() : text;
}

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "yyyy-MM-dd", alone or followed by something that is not a digit (a time).
bool startsWithDate(QStringView t)
{
    // Example: "1900-08-14 00:00:00" passes because position 10 is a space. "19000814" is too
    // short, and "1900-08-142" fails on its eleventh digit.
    if (t.size() < 10 || (t.size() > 10 && isDigit(t[10])))
        return false;
    for (qsizetype i = 0; i < 10; ++i)
        if (i == 4 || i == 7 ? t[i] != u'-' : !isDigit(t[i]))
            return false;
    return true;
}

} // namespace

bool isDateField(QStringView field)
{
    return field.endsWith(u"date", Qt::CaseInsensitive);
}

bool blanks(Blanking rule, QStringView text)
{
    switch (rule) {
    case Blanking::Never:
        return false;
    case Blanking::BeforeLimit:
        return startsWithDate(text) && isNoDate(text);
    case Blanking::StoredOnly:
        return text == stored;
    }
    return false;
}

} // namespace NoDate
