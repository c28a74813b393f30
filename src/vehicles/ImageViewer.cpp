/*
 * A modal picture viewer whose commands are QActions made once from one table and shared by the
 * menu bar, tool bar and context menu, so enabling a command affects all three. The shown picture
 * is held as a QImage plus, when known, its raw bytes. Every change of picture, zoom or screen
 * mode goes through LayoutPicture, which sizes the panel inside the scroll area and refreshes the
 * status bar and zoom commands. PicturePath changes only with a loaded file or a clear, and
 * ShowPicture returns it on 保存.
 */
#include "ImageViewer.h"

#include "ImageZoom.h"
#include "PictureExport.h"
#include "PicturePanel.h"
#include "app/PictureData.h"

#include "app/Messages.h"
#include "app/Platform.h"
#include "widgets/WindowKeys.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The marker in the command lists below that stands for a separator rather than for a command
// name.
const QString Separator = QStringLiteral("-");

// Where each command is shown, in order; "-" is a separator.
const QStringList ToolBarCommands{"actLoad",   "actExport",  "actClear",   Separator,
                                  "actZoomIn", "actZoomOut", "actNatural", "actFullScreen",
                                  Separator,   "actSave",    "actCancel"};
const QStringList EditMenuCommands{"actLoad", "actExport", "actClear",
                                   Separator, "actSave",   "actCancel"};
const QStringList ZoomMenuCommands{"actZoomIn", "actZoomOut", "actNatural", "actFullScreen"};
const QStringList PopupCommands{"actLoad",   "actExport",  "actClear",   Separator,
                                "actZoomIn", "actZoomOut", "actNatural", "actFullScreen",
                                Separator,   "actSave",    "actCancel"};

// autoFillBackground is needed, or the Window colour set here is never painted.
void setBlack(QWidget *widget)
{
    QPalette black = widget->palette();
    black.setColor(QPalette::Window, Qt::black);
    widget->setPalette(black);
    widget->setAutoFillBackground(true);
}

} // namespace

ImageViewer::ImageViewer(QWidget *parent) : QDialog(parent), ZoomIndex(ImageZoom::Natural)
{
    setObjectName(QStringLiteral("TfrmImageDisp"));
    setWindowTitle(Caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    // Commands must exist before any menu or bar is filled, because fillCommands looks them up by
    // name in m_commands.
    createCommands();

    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("MainMenu1"));
    fillCommands(m_menuBar->addMenu(QStringLiteral("编辑")), EditMenuCommands);
    fillCommands(m_menuBar->addMenu(QStringLiteral("缩放")), ZoomMenuCommands);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_toolBar->setMovable(false);
    fillCommands(m_toolBar, ToolBarCommands);
    // Only real buttons grow to 40 pixels; a separator also has a widget, but it keeps its size.
    for (QAction *action : m_toolBar->actions())
        if (QWidget *button = m_toolBar->widgetForAction(action); button && !action->isSeparator())
            button->setMinimumHeight(40);

    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    fillCommands(m_popupMenu, PopupCommands);

    // The panel is made without a parent; setWidget puts it into the scroll area, which then owns
    // it.
    m_panel = new PicturePanel;
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    // Centred while smaller than the box, from the top left corner once larger (then scrolled).
    m_scrollBox->setAlignment(Qt::AlignCenter);
    // The panel keeps the size LayoutPicture gives it instead of filling the viewport, so a zoomed
    // picture larger than the box gets scroll bars.
    m_scrollBox->setWidgetResizable(false);
    m_scrollBox->setWidget(m_panel);
    setBlack(m_scrollBox->viewport());

    createStatusBar();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_scrollBox, 1);
    layout->addWidget(m_statusBar);

    bindKeys();
    resize(800, 600);
    LayoutPicture(true);
}

void ImageViewer::createCommands()
{
    // Each entry gives the action's object name, its menu text, an optional shorter tool-bar text
    // and the member it runs; 保存 and 取消 run accept and reject directly.
    const Command commands[] = {
        {"actLoad", QStringLiteral("载入"), {}, &ImageViewer::loadClick},
        {"actExport", QStringLiteral("输出"), {}, &ImageViewer::exportClick},
        {"actClear", QStringLiteral("清空"), {}, &ImageViewer::clearClick},
        {"actZoomIn", QStringLiteral("放大"), {}, &ImageViewer::zoomInClick},
        {"actZoomOut", QStringLiteral("缩小"), {}, &ImageViewer::zoomOutClick},
        {"actNatural", QStringLiteral("原始尺寸"), QStringLiteral("原始"),
         &ImageViewer::naturalSizeClick},
        {"actFullScreen", QStringLiteral("全屏"), {}, &ImageViewer::fullScreenClick},
        {"actSave", QStringLiteral("保存"), {}, &ImageViewer::accept},
        {"actCancel", QStringLiteral("取消"), {}, &ImageViewer::reject},
    };
    for (const Command &c : commands) {
        auto *action = new QAction(c.caption, this);
        action->setObjectName(QLatin1String(c.name));
        // With ToolButtonTextOnly the tool bar shows iconText, so 原始尺寸 appears there as 原始 while
        // the other actions keep their captions.
        if (!c.toolCaption.isEmpty())
            action->setIconText(c.toolCaption);
        connect(action, &QAction::triggered, this, c.run);
        m_commands.insert(QLatin1String(c.name), action);
    }
}

void ImageViewer::fillCommands(QWidget *target, const QStringList &names)
{
    for (const QString &name : names) {
        if (name == Separator) {
            auto *separator = new QAction(target);
            separator->setSeparator(true);
            target->addAction(separator);
        } else {
            // The same QAction object is added to every target, so enabling it anywhere enables it
            // everywhere.
            target->addAction(m_commands.value(name));
        }
    }
}

void ImageViewer::createStatusBar()
{
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    // There are six labels. updateStatus writes only index 1 (the path), 2 (the picture's size)
    // and 3 (the zoom percentage). Index 4 is squeezed to zero width, and index 5 takes the
    // stretch so that the others stay on the left.
    for (int i = 1; i <= 6; ++i) {
        auto *panel = new QLabel(m_statusBar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        if (i <= 5)
            panel->setAlignment(Qt::AlignCenter);
        m_panels.append(panel);
    }
    m_panels[0]->setMinimumWidth(60);
    m_panels[3]->setMinimumWidth(60);
    m_panels[4]->setFixedWidth(0);
    // The path and the size take their text's width plus 20, without holding the window that
    // wide when a long path does not fit.
    for (QLabel *panel : {m_panels[1], m_panels[2]}) {
        panel->setContentsMargins(10, 0, 10, 0);
        panel->setMinimumWidth(1);
    }
    for (int i = 0; i < 6; ++i)
        m_statusBar->addWidget(m_panels[i], i == 5 ? 1 : 0);
}

void ImageViewer::bindKeys()
{
    auto *keys = new WindowKeys(this);
    // Esc leaves full screen and otherwise does nothing: the viewer is left by 保存 or 取消.
    keys->bind(Qt::Key_Escape, [this] {
        if (FullScreen)
            leaveFullScreen();
    });
    // Backspace, space and slash return to natural size, as 原始尺寸 does.
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Space, Qt::Key_Slash})
        keys->bind(key, [this] { LayoutPicture(true); });
    // Page and arrow keys step the scroll bars just as the bars' own page and line steps would.
    keys->bind(Qt::Key_PageUp, [this] { scrollBy(Qt::Vertical, QScrollBar::SliderPageStepSub); });
    keys->bind(Qt::Key_PageDown, [this] { scrollBy(Qt::Vertical, QScrollBar::SliderPageStepAdd); });
    keys->bind(Qt::Key_Up, [this] { scrollBy(Qt::Vertical, QScrollBar::SliderSingleStepSub); });
    keys->bind(Qt::Key_Down, [this] { scrollBy(Qt::Vertical, QScrollBar::SliderSingleStepAdd); });
    keys->bind(Qt::Key_Left, [this] { scrollBy(Qt::Horizontal, QScrollBar::SliderSingleStepSub); });
    keys->bind(Qt::Key_Right,
               [this] { scrollBy(Qt::Horizontal, QScrollBar::SliderSingleStepAdd); });
}

QAction *ImageViewer::command(const char *name) const
{
    return m_commands.value(QLatin1String(name));
}

// Bytes that do not decode are dropped, so m_pictureBytes never holds data for a null picture that
// export could pick up.
void ImageViewer::setPictureBytes(const QByteArray &bytes)
{
    m_picture = PictureData::decodePicture(bytes);
    m_pictureBytes = m_picture.isNull() ? QByteArray() : bytes;
    LayoutPicture(true);
}

void ImageViewer::setPicture(const QImage &image)
{
    // An image comes without source bytes, so any earlier bytes are cleared to keep export from
    // writing them.
    m_picture = image;
    m_pictureBytes.clear();
    LayoutPicture(true);
}

QString ImageViewer::ShowPicture(const QString &path)
{
    // The path is set before loading. When no file is there, LoadPictureFile returns false without
    // a layout, and updateStatus alone shows the path beside the picture the caller handed over.
    // Cancel returns the given path, so the caller sees no change.
    PicturePath = path;
    LoadPictureFile(path);
    updateStatus();
    return exec() == QDialog::Accepted ? PicturePath : path;
}

bool ImageViewer::LoadPictureFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QString error;
    const std::optional<PictureFile> file = PictureData::readPictureFile(path, &error);
    if (!file) {
        ShowMess(this, error, MessageKind::Error);
        return false;
    }
    // PicturePath is left alone here; ShowPicture and loadClick set it themselves.
    m_picture = file->image;
    m_pictureBytes = file->bytes;
    LayoutPicture(true);
    return true;
}

void ImageViewer::LayoutPicture(bool reset)
{
    // With reset the level goes back to ImageZoom::Natural; the zoom commands pass false to keep
    // the level they have just set.
    m_panel->hide();
    if (reset)
        ZoomIndex = ImageZoom::Natural;
    m_panel->setPicture(m_picture);
    // A cleared picture has size 0x0, which scaledSize receives as well; the status bar then reads
    // 0x0.
    m_panel->resize(ImageZoom::scaledSize(m_picture.size(), ZoomIndex));
    m_panel->show();
    updateStatus();
    updateZoomCommands();
}

void ImageViewer::updateStatus()
{
    m_panels[1]->setText(PicturePath);
    m_panels[2]->setText(QStringLiteral("%1x%2").arg(m_picture.width()).arg(m_picture.height()));
    m_panels[3]->setText(ImageZoom::percentText(ZoomIndex));
}

// The two commands follow the level, also after natural size or a new picture reset it, so
// neither stays disabled at a level it could leave.
void ImageViewer::updateZoomCommands()
{
    command("actZoomIn")->setEnabled(ZoomIndex < ImageZoom::Last);
    command("actZoomOut")->setEnabled(ZoomIndex > ImageZoom::First);
}

void ImageViewer::scrollBy(Qt::Orientation orientation, int action)
{
    QScrollBar *bar = orientation == Qt::Vertical ? m_scrollBox->verticalScrollBar()
                                                  : m_scrollBox->horizontalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderAction(action));
}

void ImageViewer::loadClick()
{
    // The dialog opens in the shown picture's folder, or in its default place when no path is set.
    const QString folder = PicturePath.isEmpty() ? QString() : QFileInfo(PicturePath).path();
    const QString path =
        platform().openFileName(this, QStringLiteral("载入图片"), folder, OpenFilter);
    // The path changes only with the picture, so that 保存 never returns a file other than the
    // one shown.
    if (!path.isEmpty() && LoadPictureFile(path)) {
        PicturePath = path;
        updateStatus();
    }
}

void ImageViewer::exportClick()
{
    if (m_picture.isNull()) {
        ShowMess(this, PictureExport::noPictureMessage(), MessageKind::Information);
        return;
    }
    // The chosen filter's position in this list gives the export form: choosing the second, GIF,
    // gives index 1 and Form 2. An unmatched filter gives -1, which qMax turns into the first
    // form.
    const QStringList filters = SaveFilter.split(QStringLiteral(";;"));
    QString filter = filters.first();
    const QString suggested =
        PicturePath.isEmpty() ? QString() : QFileInfo(PicturePath).completeBaseName();
    const QString chosen =
        platform().saveFileName(this, QStringLiteral("输出图片"), suggested, SaveFilter, &filter);
    if (chosen.isEmpty())
        return;
    const auto form = PictureExport::Form(qMax(0, filters.indexOf(filter)) + 1);
    // canWrite decides from the picture, its stored bytes and the form; on a refusal the GIF
    // refusal message is shown and nothing is written.
    if (!PictureExport::canWrite(m_picture, m_pictureBytes, form)) {
        ShowMess(this, PictureExport::gifRefusedMessage(), MessageKind::Warning);
        return;
    }
    const QString target = PictureExport::targetPath(chosen, form);
    // The dialog asked about the chosen name only; a changed extension may name another file.
    if (target != chosen && QFile::exists(target) &&
        ShowMess(this, QStringLiteral("文件：") + target + QStringLiteral("已经存在，要替换它吗？"),
                 MessageKind::Question) != Answer::Yes)
        return;
    // A write error comes back as text and is shown; the viewer's picture and path stay as they
    // were.
    QString error;
    if (!PictureExport::write(m_picture, m_pictureBytes, form, target, &error))
        ShowMess(this, error, MessageKind::Error);
}

void ImageViewer::clearClick()
{
    // Clearing empties the path too, so 保存 then returns an empty path, which
    // choosePictureThroughViewer takes as clearing the slot.
    m_picture = QImage();
    m_pictureBytes.clear();
    PicturePath.clear();
    LayoutPicture(true);
}

void ImageViewer::zoomInClick()
{
    // The guard keeps the level inside ImageZoom's range even when this public method is called
    // directly; false keeps the new level.
    if (ZoomIndex >= ImageZoom::Last)
        return;
    ++ZoomIndex;
    LayoutPicture(false);
}

void ImageViewer::zoomOutClick()
{
    if (ZoomIndex <= ImageZoom::First)
        return;
    --ZoomIndex;
    LayoutPicture(false);
}

void ImageViewer::naturalSizeClick()
{
    LayoutPicture(true);
}

void ImageViewer::fullScreenClick()
{
    // The bars and the frame go first so that the full screen shows the picture alone, and the
    // zoom returns to natural size.
    if (FullScreen)
        return;
    m_menuBar->hide();
    m_toolBar->hide();
    m_statusBar->hide();
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    showFullScreen();
    FullScreen = true;
    LayoutPicture(true);
}

void ImageViewer::leaveFullScreen()
{
    if (!FullScreen)
        return;
    // This is the reverse of fullScreenClick and also ends at natural size; Esc reaches it through
    // bindKeys.
    showNormal();
    m_menuBar->show();
    m_toolBar->show();
    m_statusBar->show();
    m_scrollBox->setFrameShape(QFrame::StyledPanel);
    FullScreen = false;
    LayoutPicture(true);
}

// event->pos() and the scroll box's geometry are both in the dialog's coordinates, so they compare
// directly; right clicks over the bars show no menu.
void ImageViewer::contextMenuEvent(QContextMenuEvent *event)
{
    // The picture's menu; it reaches here from the panel and the scroll box, which have none.
    if (m_scrollBox->geometry().contains(event->pos()))
        m_popupMenu->exec(event->globalPos());
}
