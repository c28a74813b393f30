/*
 * Shows a message through the platform, with a caption chosen by kind, and narrows the platform's
 * answer to the answers that kind allows.
 */
#include "Messages.h"

#include <QApplication>
#include <QWidget>

QString messageCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Question:
    case MessageKind::Confirm:
        return QStringLiteral("询问");
    case MessageKind::Warning:
        return QStringLiteral("警告");
    case MessageKind::Error:
        return QStringLiteral("错误");
    case MessageKind::Information:
        break;
    }
    // Information and any kind not listed above read 提示.
    return QStringLiteral("提示");
}

Answer ShowMess(QWidget *parent, const QString &text, MessageKind kind)
{
    const Answer answer = platform().message(parent, messageCaption(kind), text, kind);
    // Whatever the platform returns, a question yields only Yes or No and a confirmation only Ok
    // or Cancel.
    if (kind == MessageKind::Question)
        return answer == Answer::Yes ? Answer::Yes : Answer::No;
    if (kind == MessageKind::Confirm)
        return answer == Answer::Ok ? Answer::Ok : Answer::Cancel;
    return Answer::Ok;
}

Answer ShowMess(const QString &text, MessageKind kind)
{
    // The active window may be null when none of the program's windows has focus.
    return ShowMess(QApplication::activeWindow(), text, kind);
}
