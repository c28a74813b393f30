/*
 * Puts the desktop Platform services on Qt widgets, dialogs and services. Message boxes are built
 * with fixed Chinese buttons, and the button clicked is mapped to an Answer. The file and folder
 * dialogs go through FileDialog. The other services pass their arguments to one Qt call and return
 * its result.
 */
#include "DesktopPlatform.h"

#include "FileDialog.h"

#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

Platform::Answer DesktopPlatform::message(QWidget *parent, const QString &caption,
                                          const QString &text, MessageKind kind)
{
    // Built by hand so that the buttons speak Chinese whatever translations are installed.
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    // Question and Confirm share the question icon; only the buttons added below tell them apart.
    switch (kind) {
    case MessageKind::Question:
    case MessageKind::Confirm:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    // Escape presses the escape button, so it answers Cancel; any button but 确定 answers Cancel.
    if (kind == MessageKind::Confirm) {
        QPushButton *ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        QPushButton *cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == ok ? Answer::Ok : Answer::Cancel;
    }
    // Warning, Error and Information have one button and answer Ok however the box is closed.
    if (kind != MessageKind::Question) {
        box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        box.exec();
        return Answer::Ok;
    }
    // For a question, Enter chooses 是 and Escape chooses 否, and the mnemonics let Alt+Y and Alt+N
    // answer. Anything but 是 answers No.
    QPushButton *yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

bool DesktopPlatform::inputText(QWidget *parent, const QString &caption, const QString &prompt,
                                QString *value)
{
    // `value` must not be null: it prefills the prompt and is overwritten only when the operator
    // accepts, so a cancel leaves the caller's text as it was.
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, *value, &ok);
    if (ok)
        *value = text;
    return ok;
}

QString DesktopPlatform::openFileName(QWidget *parent, const QString &caption,
                                      const QString &folder, const QString &filter)
{
    return FileDialog::openFileName(parent, caption, folder, filter);
}

QString DesktopPlatform::saveFileName(QWidget *parent, const QString &caption, const QString &path,
                                      const QString &filter, QString *selectedFilter)
{
    return FileDialog::saveFileName(parent, caption, path, filter, selectedFilter);
}

QString DesktopPlatform::existingFolder(QWidget *parent, const QString &caption,
                                        const QString &folder)
{
    return FileDialog::existingFolder(parent, caption, folder);
}

bool DesktopPlatform::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopPlatform::startProgram(const QString &program, const QStringList &arguments)
{
    // The started program is not tied to this process; false when it could not be started.
    return QProcess::startDetached(program, arguments);
}

bool DesktopPlatform::programExists(const QString &program)
{
    // A program counts as present only when it is found on the executable search path.
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QDateTime DesktopPlatform::now()
{
    return QDateTime::currentDateTime();
}
