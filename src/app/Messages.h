#pragma once
#include "Platform.h"

#include <QString>

class QWidget;

using MessageKind = Platform::MessageKind;
using Answer = Platform::Answer;

// The program's message box, parented to the given window or else the active one. A question
// answers Yes when the operator confirms and No when the operator declines, a confirmation Ok
// or Cancel; the other kinds answer Ok.
Answer ShowMess(const QString &text, MessageKind kind);
Answer ShowMess(QWidget *parent, const QString &text, MessageKind kind);

// The caption shown for each kind.
QString messageCaption(MessageKind kind);
