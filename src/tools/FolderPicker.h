#pragma once
#include <QString>

class QWidget;

// TDlgSelectPath, the folder dialog of the backup window: the desktop's folder dialog through the
// platform, opened at the given folder or, when that is missing, at the nearest folder above it
// that exists.
namespace FolderPicker {
inline const QString Caption = QStringLiteral("选择文件路径");

// The chosen folder trimmed, or `given` unchanged when the dialog is cancelled.
QString PickFolder(QWidget *parent, const QString &given);
} // namespace FolderPicker
