/*
 * Gives each picture slot a tab page, with load and clear buttons that act on the slot of the
 * shown tab. The slots are found by their object names, Image1 to Image3, among the editor's
 * descendants, so the editor must have created them before this widget is built. Loading goes
 * through choosePictureThroughViewer, while clearing calls the slot directly.
 */
#include "PicturePages.h"

#include "PictureSlotViewer.h"

#include "forms/PictureSlot.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

PicturePages::PicturePages(QWidget *editor, const Names &names, QWidget *parent)
    : QWidget(parent), m_editor(editor)
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(names.tabs);
    for (int n = 1; n <= 3; ++n) {
        PictureSlot *picture = slot(n);
        // Captions are taken by slot number minus one; a missing caption gives an empty tab title.
        m_tabs->addTab(picture, names.captions.value(n - 1));
        // Double-clicking loads into the shown slot, which is the clicked one, since only the
        // current tab's slot can be clicked.
        connect(picture, &PictureSlot::doubleClicked, this, &PicturePages::loadPicture);
    }
    auto *load = new QPushButton(QStringLiteral("载入图片"), this);
    load->setObjectName(names.loadButton);
    auto *clear = new QPushButton(QStringLiteral("清空显示"), this);
    clear->setObjectName(names.clearButton);
    // Worked by the mouse, as the photo's buttons: Tab goes from the page tabs to the inputs.
    for (QPushButton *button : {load, clear}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(load, &QPushButton::clicked, this, &PicturePages::loadPicture);
    connect(clear, &QPushButton::clicked, this, &PicturePages::clearPicture);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(load);
    buttons->addWidget(clear);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
}

PictureSlot *PicturePages::slot(int n) const
{
    return m_editor->findChild<PictureSlot *>(QStringLiteral("Image%1").arg(n));
}

PictureSlot *PicturePages::shownSlot() const
{
    // Tab index 0 is Image1.
    return slot(m_tabs->currentIndex() + 1);
}

void PicturePages::loadPicture()
{
    choosePictureThroughViewer(m_editor, shownSlot());
}

void PicturePages::clearPicture()
{
    if (PictureSlot *picture = shownSlot())
        picture->clearPicture();
}
