/*
 * Lets the user choose the backup folder and the automatic backup mode, make a backup by hand, and
 * restore from a backup file. load reads the stored folder F_BakPath into m_stored and its
 * resolved form into m_shown, which Button1Click uses to keep a relative folder relative when the
 * box is left as shown. Every copy, compaction and restore runs under a scoped WaitCursor, so the
 * hourglass ends before any message box opens. Typed paths are always resolved through
 * typedFolder, so a relative path counts from the database file's folder.
 */
#include "DataBackupWindow.h"

#include "FolderPicker.h"
#include "widgets/NamedButton.h"

#include "admin/DatabaseBackup.h"
#include "admin/DatabaseRestore.h"
#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/Messages.h"
#include "app/Settings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The hourglass for as long as a copy runs.
class WaitCursor {
public:
    // The override cursor is undone in the destructor, so it is restored on every way out of the
    // enclosing block.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The window's picture: a database drum with the arrow of a copy going out of it.
QPixmap databasePicture()
{
    QPixmap picture(96, 96);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body(70, 110, 160);
    p.setPen(QPen(body.darker(140), 2));
    // The drum's three layers are drawn from the bottom one (top 54) up to the top one (top 14),
    // so each higher layer covers the one below.
    for (int layer = 2; layer >= 0; --layer) {
        const int top = 14 + layer * 20;
        p.setBrush(body.lighter(100 + layer * 12));
        p.drawRect(QRectF(10, top + 8, 56, 20));
        p.drawEllipse(QRectF(10, top + 18, 56, 16));
        // The pen-less rectangle covers the upper half of the bottom ellipse and the rectangle's
        // top edge, leaving only the outer curve and the side lines drawn next.
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(11, top + 8, 54, 19));
        p.setPen(QPen(body.darker(140), 2));
        p.drawLine(QPointF(10, top + 8), QPointF(10, top + 26));
        p.drawLine(QPointF(66, top + 8), QPointF(66, top + 26));
        p.setBrush(body.lighter(150));
        p.drawEllipse(QRectF(10, top, 56, 16));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 80));
    const QPointF arrow[] = {{62, 58}, {76, 58}, {76, 48}, {92, 66}, {76, 84}, {76, 74}, {62, 74}};
    // The seven points trace a right-pointing arrow over the drum's lower right.
    p.drawPolygon(arrow, 7);
    return picture;
}

} // namespace

// A mode's index here is also its radio button's id and the value kept in Globals::AutoBackupMode.
const QStringList &DataBackupWindow::modeTexts()
{
    static const QStringList texts{QStringLiteral("不备份"), QStringLiteral("每次系统关闭备份"),
                                   QStringLiteral("每周星期一备份"),
                                   QStringLiteral("每月一号备份")};
    return texts;
}

QString DataBackupWindow::overwriteQuestion(const QString &file)
{
    // The \r splits the question into two lines in the message box.
    return QStringLiteral("备份文件 \"") + file + QStringLiteral("\" 已经存在，\r") +
           QStringLiteral("真的要复盖当前备份吗？");
}

DataBackupWindow::DataBackupWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmDataBack"));
    setWindowTitle(Caption);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(databasePicture());
    picture->setAlignment(Qt::AlignCenter);
    picture->setMinimumWidth(120);

    auto *modes = new QGroupBox(QStringLiteral("自动备份"), this);
    modes->setObjectName(QStringLiteral("rgAutoBackup"));
    m_modes = new QButtonGroup(this);
    auto *modeLayout = new QVBoxLayout(modes);
    for (int i = 0; i < modeTexts().size(); ++i) {
        auto *choice = new QRadioButton(modeTexts().at(i), modes);
        choice->setObjectName(QStringLiteral("rbMode%1").arg(i));
        // Using i as the id makes checkedId() return the mode number directly.
        m_modes->addButton(choice, i);
        modeLayout->addWidget(choice);
    }

    auto *pathBox = new QGroupBox(QStringLiteral("备份路径"), this);
    pathBox->setObjectName(QStringLiteral("gbBackPath"));
    edtBackPath = new QLineEdit(pathBox);
    edtBackPath->setObjectName(QStringLiteral("edtBackPath"));
    auto *pick = new QToolButton(pathBox);
    pick->setObjectName(QStringLiteral("btnSelectPath"));
    pick->setText(QStringLiteral("..."));
    connect(pick, &QToolButton::clicked, this, &DataBackupWindow::SelectPathClick);
    auto *note = new QLabel(PathNote, pathBox);
    note->setObjectName(QStringLiteral("lblPathNote"));
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(edtBackPath, 1);
    pathRow->addWidget(pick);
    auto *pathLayout = new QVBoxLayout(pathBox);
    pathLayout->addLayout(pathRow);
    pathLayout->addWidget(note);

    QPushButton *backData = namedButton(QStringLiteral("BackData"), QStringLiteral("备份"), this);
    RecoverData = namedButton(QStringLiteral("RecoverData"), QStringLiteral("恢复"), this);
    QPushButton *ok = namedButton(QStringLiteral("Button1"), QStringLiteral("确定"), this);
    QPushButton *close = namedButton(QStringLiteral("Button2"), QStringLiteral("关闭"), this);
    connect(backData, &QPushButton::clicked, this, &DataBackupWindow::BackDataClick);
    connect(RecoverData, &QPushButton::clicked, this, &DataBackupWindow::RecoverDataClick);
    connect(ok, &QPushButton::clicked, this, &DataBackupWindow::Button1Click);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(modes, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(backData);
    buttons->addWidget(RecoverData);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pathBox);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // The window is fixed at no less than 463 by 314, larger only if the layout needs more.
    setFixedSize(sizeHint().expandedTo(QSize(463, 314)));
    load();
}

void DataBackupWindow::load()
{
    m_stored = dm().QueryString(QStringLiteral("select F_BakPath from SysInfo"));
    m_shown = DataModule::backupFolderOf(m_stored, dm().databasePath());
    edtBackPath->setText(m_shown);
    // An out-of-range mode, for example 7, falls back to button 0, 不备份.
    const int mode = Globals::AutoBackupMode;
    m_modes->button(mode >= 0 && mode < modeTexts().size() ? mode : 0)->setChecked(true);
}

QString DataBackupWindow::typedFolder() const
{
    return DataModule::backupFolderOf(edtBackPath->text(), dm().databasePath());
}

void DataBackupWindow::SelectPathClick()
{
    const QString current = typedFolder();
    const QString picked = FolderPicker::PickFolder(this, current);
    // Writing only a changed pick keeps the typed text, relative form included, when the same
    // folder is chosen again.
    if (picked != current)
        edtBackPath->setText(picked);
}

void DataBackupWindow::Button1Click()
{
    if (!DataModule::askToMakeFolder(typedFolder(), this, false)) {
        edtBackPath->setFocus();
        return;
    }
    // The mode is written before the folder, so it stays saved even if storing the folder fails
    // below.
    Globals::AutoBackupMode = m_modes->checkedId();
    Settings::program().setInteger(Setting::AutoBackupMode, Globals::AutoBackupMode);
    // The folder shown for a stored relative one keeps it relative, so that the backups stay
    // beside the database when the installation moves.
    const QString typed = edtBackPath->text();
    // For example, with F_BakPath "Backup" shown as "D:/Data/Backup", a box still reading that
    // path stores "Backup" again; any other text is stored as typed.
    const QString folder = typed.trimmed() == m_shown ? m_stored : typed;
    if (!DatabaseBackup::storeFolder(dm().db(), folder)) {
        ShowMess(this, DataModule::OperationFailed, MessageKind::Error);
        return;
    }
    // Updating both keeps the comparison above correct for the next 确定 in this window.
    m_stored = folder;
    m_shown = typedFolder();
}

void DataBackupWindow::BackDataClick()
{
    const QString folder = typedFolder();
    if (!DataModule::askToMakeFolder(folder, this))
        return;
    const QDate today = platform().today();
    const QString file = DatabaseBackup::fileFor(folder, today);
    // An existing file for today's date is replaced only after the user answers Yes.
    if (QFileInfo::exists(file) &&
        ShowMess(this, overwriteQuestion(file), MessageKind::Question) != Answer::Yes)
        return;
    BackupOutcome outcome;
    {
        WaitCursor wait;
        outcome = DatabaseBackup::backup(dm().db(), folder, today);
    }
    if (!outcome.ok) {
        ShowMess(this, DatabaseBackup::Failed, MessageKind::Error);
        return;
    }
    // Compaction is offered only after a backup that succeeded; the success message follows either
    // way, since compact() reports its own failure.
    if (ShowMess(this, CompactQuestion, MessageKind::Question) == Answer::Yes)
        compact();
    ShowMess(this, DatabaseBackup::Succeeded, MessageKind::Information);
}

void DataBackupWindow::compact()
{
    bool compacted = false;
    {
        WaitCursor wait;
        compacted = dm().compactDatabase();
    }
    // The backup itself is made and checked: a failed compaction is told as such.
    if (!compacted)
        ShowMess(this, CompactFailed, MessageKind::Error);
}

void DataBackupWindow::RecoverDataClick()
{
    QString code;
    if (!platform().inputText(this, DatabaseRestore::CodeCaption, DatabaseRestore::CodePrompt,
                              &code))
        return;
    // The restore proceeds only when the entered code equals DatabaseRestore::Code.
    if (code != DatabaseRestore::Code) {
        ShowMess(this, DatabaseRestore::WrongCode, MessageKind::Error);
        return;
    }
    RecoverData->setEnabled(false);
    setWindowTitle(RestoringCaption);
    const QString file =
        platform().openFileName(this, FileCaption, typedFolder(), DatabaseRestore::FileFilter);
    if (!file.isEmpty() &&
        ShowMess(this, DatabaseRestore::Confirmation, MessageKind::Question) == Answer::Yes) {
        // The database as it was is kept beside the other backups.
        QString keep = DatabaseBackup::storedFolder(dm().db());
        // Without a stored folder, the current database is kept in the database file's own folder.
        if (keep.isEmpty())
            keep = QFileInfo(dm().databasePath()).absolutePath();
        RestoreOutcome outcome;
        {
            WaitCursor wait;
            outcome = DatabaseRestore::restore(dm().db(), file, keep, platform().now());
        }
        if (outcome.ok) {
            // The connection already works on the restored data: a restart only freshens the
            // windows that are open.
            if (ShowMess(this, DatabaseRestore::RestartQuestion, MessageKind::Question) ==
                Answer::Yes) {
                reject();
                // exit(0) ends the application's event loop after the dialog is dismissed.
                QCoreApplication::exit(0);
                return;
            }
            // Reloading shows the backup folder and mode as the restored data holds them.
            load();
        } else if (outcome.message == DatabaseRestore::InUse) {
            ShowMess(this, DatabaseRestore::InUse, MessageKind::Warning);
            ShowMess(this, DatabaseRestore::Failed, MessageKind::Error);
        } else {
            ShowMess(this, outcome.message, MessageKind::Error);
        }
        RecoverData->setEnabled(true);
    }
    setWindowTitle(RestoredCaption);
}
