#include "NextCodeAfter.h"

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<QString> nextCodeAfter(const QString &currentMax, int digits, QString *error)
{
    auto fail = [error](const QString &message) -> std::optional<QString> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    // With no counting digits every call would return the same code.
    if (digits < 1)
        return fail(QStringLiteral("编号的位数必须大于零，无法自动生成新编号！"));

    QString code = currentMax.isEmpty() ? QString(digits, u'0') : currentMax;
    qsizetype start = code.size();
    while (start > 0 && isDigit(code[start - 1]))
        --start;
    if (start == code.size())
        return fail(QStringLiteral("编号“%1”的末尾不是数字，无法自动生成新编号！").arg(currentMax));
    // Decimal increment on the text, so a long tail cannot overflow.
    qsizetype i = code.size() - 1;
    for (; i >= start && code[i] == u'9'; --i)
        code[i] = u'0';
    if (i >= start)
        code[i] = QChar(code[i].unicode() + 1);
    else
        code.insert(start, u'1'); // all nines: one place more
    if (error)
        error->clear();
    return code;
}
