/*
 * Installs Chinese translations of Qt's own texts for as long as the object lives. The constructor
 * first installs a table-driven translator, then every catalog found for the Chinese locale in
 * Qt's translations folder. Both are children of this object, and the name of any catalog that
 * fails to load goes to m_missing instead.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

struct Gap {
    const char *context;
    const char *source;
    const char *text;
};

// Texts newer than the installed catalogs: the file dialog's type column says what a folder is.
const Gap Gaps[] = {
    {"QAbstractFileIconProvider", "Folder", "文件夹"},
    {"QAbstractFileIconProvider", "File Folder", "文件夹"},
    {"QAbstractFileIconProvider", "Drive", "驱动器"},
    {"QAbstractFileIconProvider", "File", "文件"},
    {"QAbstractFileIconProvider", "Unknown", "未知"},
};

class GapTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Both the context and the source must match exactly; the disambiguation and the plural
        // count are ignored.
        for (const Gap &gap : Gaps) {
            if (std::strcmp(context, gap.context) == 0 && std::strcmp(source, gap.source) == 0)
                return QString::fromUtf8(gap.text);
        }
        // A null string means no answer, so Qt asks the next installed translator or keeps the
        // source text.
        return QString();
    }
};

} // namespace

const QStringList QtTranslations::Catalogs{QStringLiteral("qtbase")};

QtTranslations::QtTranslations(QObject *parent) : QObject(parent)
{
    // The last installed is asked first: the catalogs, then the gaps.
    QCoreApplication::installTranslator(new GapTranslator(this));
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &catalog : Catalogs) {
        auto *translator = new QTranslator(this);
        // load() tries locale-based file names built from the catalog, the prefix and the locale,
        // such as qtbase_zh_CN.qm and then shorter forms such as qtbase_zh.qm, inside Qt's
        // translations folder.
        if (translator->load(chinese, catalog, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
        } else {
            // A translator that failed to load is never installed, so it is deleted here and only
            // the catalog's name is kept.
            delete translator;
            m_missing << catalog;
        }
    }
}
