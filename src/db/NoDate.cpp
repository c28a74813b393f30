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
        // Only a text that starts as a date: "abc" would sort after the limit anyway, "" and
        // "19" are nothing to show either way.
        return text.size() >= 10 && text[4] == u'-' && text[7] == u'-' && isNoDate(text);
    case Blanking::StoredOnly:
        return text == stored;
    }
    return false;
}

} // namespace NoDate
