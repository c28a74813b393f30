/*
 * Builds the settings dialog from SettingsGroup objects that it owns. Each group's pages become
 * tabs under a fixed explanatory header, and then every group loads its stored values. btnOkClick
 * first asks every group to check its input, then has each group save in turn, and closes only
 * when all of them saved.
 */
#include "SettingsWindow.h"

#include "app/InputMethod.h"
#include "app/Messages.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString HeaderText =
    QStringLiteral("客服信息中的自定义项目，根据你的需要，可以自定义字段名称 ") +
    QLatin1Char('\n') + QStringLiteral("字符项1--字符项5为文本型;  数值项1--数值项3为数值型;  ") +
    QLatin1Char('\n') + QStringLiteral("日期项1--日期项3为日期型");

// The header panel paints its background in the palette's Base colour, the colour of input fields,
// with a standard details icon of 32 pixels beside the text.
QWidget *header(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("pnlHeader"));
    box->setAutoFillBackground(true);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    box->setPalette(colours);
    auto *picture = new QLabel(box);
    picture->setPixmap(box->style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32));
    picture->setAlignment(Qt::AlignTop);
    auto *text = new QLabel(HeaderText, box);
    text->setObjectName(QStringLiteral("lblHeader"));
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(picture);
    layout->addWidget(text, 1);
    return box;
}

} // namespace

// The default window takes its groups from settingsGroups(); the second constructor shows whatever
// list it is given.
SettingsWindow::SettingsWindow(QWidget *parent) : SettingsWindow(settingsGroups(), parent) {}

SettingsWindow::SettingsWindow(std::vector<std::unique_ptr<SettingsGroup>> groups, QWidget *parent)
    : QDialog(parent), m_groups(std::move(groups))
{
    setObjectName(QStringLiteral("TfrmZDYset"));
    setWindowTitle(Caption);
    resize(478, 365);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    for (const auto &group : m_groups) {
        for (const SettingsGroup::Page &page : group->makePages(m_pages))
            m_pages->addTab(page.widget, page.title);
    }

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    QPushButton *close = buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(ok, &QPushButton::clicked, this, &SettingsWindow::btnOkClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 9);
    layout->addWidget(header(this));
    auto *body = new QVBoxLayout;
    body->setContentsMargins(9, 0, 9, 0);
    body->addWidget(m_pages, 1);
    body->addWidget(buttons);
    layout->addLayout(body, 1);

    // Groups load only after every group's pages have been made and placed in tabs.
    ApplyInputMethod(this);
    for (const auto &group : m_groups)
        group->load();
}

void SettingsWindow::btnOkClick()
{
    for (const auto &group : m_groups) {
        QString message;
        QWidget *focus = nullptr;
        // A failing check ends the click before any group saves. The message is shown, and the tab
        // containing the focus control is made current before that control takes focus.
        if (!group->check(&message, &focus)) {
            ShowMess(this, message, MessageKind::Warning);
            if (focus) {
                for (int i = 0; i < m_pages->count(); ++i) {
                    if (m_pages->widget(i)->isAncestorOf(focus))
                        m_pages->setCurrentIndex(i);
                }
                focus->setFocus();
            }
            return;
        }
    }
    // Groups save in order and the first message stops the loop. Groups before it have already
    // stored their values, those after it have not, and the window stays open.
    for (const auto &group : m_groups) {
        const QString message = group->save();
        if (!message.isEmpty()) {
            ShowMess(this, message, MessageKind::Error);
            return;
        }
    }
    ShowMess(this, Saved, MessageKind::Information);
    accept();
}
