/*
 * Sets the program's Chinese locale and translations, picks an installed Simplified Chinese
 * sans-serif family as the application font, and maps the names 宋体 and SimSun to a serif family
 * or, failing that, to the sans family.
 */
#include "ApplicationLook.h"

#include "QtTranslations.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>

namespace {

// Candidates are tried in order with a case-insensitive match, and the installed spelling is
// returned. With no match, the first Simplified Chinese family is used. With none installed, the
// result is empty.
QString firstFamily(const QStringList &candidates)
{
    const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (const QString &candidate : candidates) {
        for (const QString &family : families) {
            if (family.compare(candidate, Qt::CaseInsensitive) == 0)
                return family;
        }
    }
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

QString chineseFontFamily()
{
    return firstFamily({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                        QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("WenQuanYi Micro Hei"),
                        QStringLiteral("Noto Sans SC"), QStringLiteral("Droid Sans Fallback")});
}

void applyApplicationLook()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // Parented to qApp, so it lives as long as the application.
    new QtTranslations(qApp);
    const QString sans = chineseFontFamily();
    if (!sans.isEmpty()) {
        QFont font(sans);
        // Keeps the current point size, falling back to 9 when the default font has no point size.
        font.setPointSizeF(QApplication::font().pointSizeF() > 0 ? QApplication::font().pointSizeF()
                                                                 : 9.0);
        QApplication::setFont(font);
    }
    const QString serif =
        firstFamily({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"),
                     QStringLiteral("Source Han Serif SC")});
    for (const QString &name : {QStringLiteral("宋体"), QStringLiteral("SimSun")})
        QFont::insertSubstitutions(name, {serif.isEmpty() ? sans : serif, sans});
}
