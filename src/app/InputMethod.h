#pragma once
#include <QStringList>

class QWidget;

// Editors call this when they are shown. On Linux the input method framework serves every Qt
// text control by itself, so there is nothing to switch: the call is kept so that the editors
// keep one place to hook a per-control input method should a platform ever need it.
void ApplyInputMethod(QWidget *window);

// The input method frameworks found on this computer, for the settings' input method list:
// those whose program is on the search path, then any that QT_IM_MODULE, GTK_IM_MODULE or
// XMODIFIERS name. Empty when none can be found.
QStringList installedInputMethods();
