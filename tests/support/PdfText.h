#pragma once
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace orvtest {

// The text of a PDF file through pdftotext, pages separated by form feeds; a null text when the
// tool is missing.
inline QString pdfText(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("");
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace orvtest
