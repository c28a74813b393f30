/*
 * Finds input method frameworks in two ways: by looking for their programs on the search path and
 * by reading the variables that name one. Duplicates and names that are no framework are left out,
 * in the order first seen. ApplyInputMethod does nothing.
 */
#include "InputMethod.h"

#include "Platform.h"

#include <QtGlobal>

void ApplyInputMethod(QWidget *) {}

QStringList installedInputMethods()
{
    QStringList found;
    // The variables may also name a protocol or Qt's built-in handlers, which are no framework.
    const QStringList notFrameworks{QStringLiteral("xim"), QStringLiteral("simple"),
                                    QStringLiteral("compose"), QStringLiteral("none")};
    // Blank names, non-frameworks and names already found, compared ignoring case, are skipped. A
    // framework seen both as a program and in a variable is therefore listed once.
    const auto add = [&found, &notFrameworks](const QString &name) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty() && !notFrameworks.contains(trimmed, Qt::CaseInsensitive) &&
            !found.contains(trimmed, Qt::CaseInsensitive))
            found << trimmed;
    };
    for (const char *program : {"fcitx5", "fcitx", "ibus"}) {
        if (platform().programExists(QString::fromLatin1(program)))
            add(QString::fromLatin1(program));
    }
    add(qEnvironmentVariable("QT_IM_MODULE"));
    add(qEnvironmentVariable("GTK_IM_MODULE"));
    // XMODIFIERS reads "@im=fcitx".
    const QString modifiers = qEnvironmentVariable("XMODIFIERS");
    const qsizetype at = modifiers.indexOf(QLatin1String("@im="));
    // The name is the text after the marker, up to any further '@'.
    if (at >= 0)
        add(modifiers.mid(at + 4).section(QLatin1Char('@'), 0, 0));
    return found;
}
