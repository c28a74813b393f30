/*
 * Defines the tool bar commands that the list windows share as constants, each holding an
 * objectName, a caption, a standard style icon and a key. listTools returns the usual list-window
 * order with separator rows between the groups. addToolActions walks any such list in order. For
 * each row it adds either a separator or an action, and it names both the action and its tool
 * button after the row's objectName.
 */
#include "ToolActions.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

namespace Tools {
const ToolAction New{QStringLiteral("tbNew"), QStringLiteral("新增"), QStyle::SP_FileIcon,
                     QKeySequence(Qt::CTRL | Qt::Key_A)};
const ToolAction Edit{QStringLiteral("tbEdit"), QStringLiteral("修改"),
                      QStyle::SP_FileDialogDetailedView, QKeySequence(Qt::CTRL | Qt::Key_E)};
const ToolAction Delete{QStringLiteral("tbDel"), QStringLiteral("删除"), QStyle::SP_TrashIcon,
                        QKeySequence(Qt::Key_Delete)};
const ToolAction Save{QStringLiteral("tbSave"), QStringLiteral("保存"),
                      QStyle::SP_DialogApplyButton, QKeySequence(Qt::CTRL | Qt::Key_S)};
const ToolAction Cancel{QStringLiteral("tbCancel"), QStringLiteral("取消"),
                        QStyle::SP_DialogCancelButton, QKeySequence(Qt::Key_Escape)};
const ToolAction Query{QStringLiteral("tbQuery"), QStringLiteral("查询"),
                       QStyle::SP_FileDialogContentsView, QKeySequence(Qt::CTRL | Qt::Key_Q)};
// An empty key sequence means the command has no key.
const ToolAction Clear{QStringLiteral("tbClear"), QStringLiteral("清除"), QStyle::SP_TrashIcon, {}};
const ToolAction First{QStringLiteral("tbFirst"), QStringLiteral("首项"),
                       QStyle::SP_MediaSkipBackward, QKeySequence(Qt::Key_Home)};
const ToolAction Prior{QStringLiteral("tbPrior"), QStringLiteral("前项"),
                       QStyle::SP_MediaSeekBackward, QKeySequence(Qt::Key_PageUp)};
const ToolAction Next{QStringLiteral("tbNext"), QStringLiteral("后项"), QStyle::SP_MediaSeekForward,
                      QKeySequence(Qt::Key_PageDown)};
const ToolAction Last{QStringLiteral("tbLast"), QStringLiteral("末项"), QStyle::SP_MediaSkipForward,
                      QKeySequence(Qt::Key_End)};
const ToolAction Print{
    QStringLiteral("tbPrint"), QStringLiteral("打印"), QStyle::SP_FileDialogListView, {}};
const ToolAction Design{
    QStringLiteral("tbset"), QStringLiteral("设置"), QStyle::SP_FileDialogInfoView, {}};
const ToolAction Export{
    QStringLiteral("tbExport"), QStringLiteral("导出"), QStyle::SP_DialogSaveButton, {}};
const ToolAction Refresh{
    QStringLiteral("tbRefresh"), QStringLiteral("刷新"), QStyle::SP_BrowserReload, {}};
const ToolAction Exit{QStringLiteral("tbExit"), QStringLiteral("退出"),
                      QStyle::SP_DialogCloseButton, QKeySequence(Qt::Key_Escape)};
// Default-constructed, so its objectName is empty and isSeparator() is true; its icon is never
// used.
const ToolAction Separator{};

// 14 rows, 3 of them separators. A window passes something like Export.named("ToolButton1") to
// keep its own name for 导出.
QList<ToolAction> listTools(const ToolAction &exportTool)
{
    return {New,  Edit,      Delete, Separator, First,      Prior,     Next,
            Last, Separator, Print,  Design,    exportTool, Separator, Exit};
}
} // namespace Tools

// Separator rows give no entry, so the result has 11 actions for listTools; for example,
// actions.at(3) is 首项, not the separator at row 3.
QList<QAction *> addToolActions(QToolBar *bar, const QList<ToolAction> &rows)
{
    QList<QAction *> actions;
    for (const ToolAction &row : rows) {
        if (row.isSeparator()) {
            bar->addSeparator();
            continue;
        }
        // The icon comes from the bar's style, so it follows the widget style in use.
        QAction *action = bar->addAction(bar->style()->standardIcon(row.icon), row.caption);
        action->setObjectName(row.objectName);
        // The bar creates a tool button for each action; naming it as well lets a lookup by
        // objectName find the button. It may be null, hence the check.
        if (QWidget *button = bar->widgetForAction(action))
            button->setObjectName(row.objectName);
        actions << action;
    }
    return actions;
}
