/*
 * Checks that file dialogs opened through the desktop platform show Chinese texts: translated
 * filter labels, the look-in caption, button captions and the folder's type and date columns. Each
 * data row opens one kind of dialog (open a picture, save a picture, choose a folder) on a
 * temporary folder holding one subfolder and an empty picture file. A modal handler registered
 * before the call reads these texts from the dialog's children through look, waiting for the
 * folder's row to appear, then rejects the dialog. The test compares them with the expected
 * filters, a folder type caption, a date pattern and a cancel caption.
 */
#include "app/DesktopPlatform.h"
#include "mainwin/QtTranslations.h"
#include "support/ModalHelper.h"
#include "support/TestMain.h"
#include "vehicles/ImageViewer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Qt's own dialogs speak Chinese: the texts of the installed catalogs, the few they lack, the
// program's filter labels and dates as the program writes them.
namespace {

// Fields stay empty when the matching child is not found, and the test's checks then fail on them.
struct SeenDialog {
    QStringList filters;
    QString lookIn;
    QStringList buttons;
    QString folderType;
    QString folderDate;
};

// The texts the dialog shows, once the folder's rows are in.
SeenDialog look(QFileDialog *dialog, const QString &folderName)
{
    // The child names are those of Qt's own widget-based file dialog; a native dialog would expose
    // none of them.
    SeenDialog seen;
    if (auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
        for (int i = 0; i < types->count(); ++i)
            seen.filters << types->itemText(i);
    }
    if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("lookInLabel")))
        seen.lookIn = label->text();
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        seen.buttons << button->text();
    auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("treeView"));
    if (!view)
        return seen;
    QAbstractItemModel *rows = view->model();
    (void)QTest::qWaitFor(
        [&] {
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < rows->rowCount(root); ++row) {
                if (rows->index(row, 0, root).data().toString() != folderName)
                    continue;
                // Column 2 of the file system model is the type and column 3 the modification
                // date.
                seen.folderType = rows->index(row, 2, root).data().toString();
                seen.folderDate = rows->index(row, 3, root).data().toString();
                return true;
            }
            return false;
        },
        5000);
    return seen;
}

} // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void fileDialogsSpeakChinese_data();
    void fileDialogsSpeakChinese();
};

void QtDialogsTest::fileDialogsSpeakChinese_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("filters");
    QTest::newRow("open a picture")
        << 0
        << QStringList{"图片文件 (*.bmp *.jpg *.jpeg *.gif *.png)", "JPEG 图片 (*.jpg *.jpeg)",
                       "GIF 图片 (*.gif)", "BMP 位图 (*.bmp)", "PNG 图片 (*.png)"};
    QTest::newRow("save a picture")
        << 1 << QStringList{"JPEG 图片 (*.jpg *.jpeg)", "GIF 图片 (*.gif)", "BMP 位图 (*.bmp)"};
    // Folder choice has no filter list, so the filter comparison is skipped for it.
    QTest::newRow("choose a folder") << 2 << QStringList{};
}

void QtDialogsTest::fileDialogsSpeakChinese()
{
    QFETCH(int, kind);
    QFETCH(QStringList, filters);
    QtTranslations translations;
    // Every text the dialogs need must have a translation.
    QCOMPARE(translations.missing(), QStringList{});
    QTemporaryDir folder;
    // The subfolder whose row look waits for, to read its type and date.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("照片")));
    QFile picture(folder.filePath(QStringLiteral("a.jpg")));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.close();

    SeenDialog seen;
    bool shown = false;
    orvtest::whenModal([&](QWidget *window) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (dialog) {
            shown = true;
            seen = look(dialog, QStringLiteral("照片"));
        }
        // Every modal is rejected, so each desktop call returns without a choice.
        static_cast<QDialog *>(window)->reject();
    });
    DesktopPlatform desktop;
    QString chosen;
    if (kind == 0) {
        chosen = desktop.openFileName(nullptr, QStringLiteral("载入图片"), folder.path(),
                                      ImageViewer::OpenFilter);
    } else if (kind == 1) {
        QString filter;
        chosen = desktop.saveFileName(nullptr, QStringLiteral("输出图片"),
                                      folder.filePath(QStringLiteral("b")), ImageViewer::SaveFilter,
                                      &filter);
    } else {
        chosen = desktop.existingFolder(nullptr, QStringLiteral("选择文件夹"), folder.path());
    }
    QVERIFY(shown);
    // Rejected dialogs return an empty name.
    QCOMPARE(chosen, QString());
    if (!filters.isEmpty())
        QCOMPARE(seen.filters, filters);
    QCOMPARE(seen.folderType, QStringLiteral("文件夹"));
    // The date must be a four-digit year, month and day, then hours and minutes, with no seconds.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$"))
                 .match(seen.folderDate)
                 .hasMatch(),
             qPrintable(seen.folderDate));
    QVERIFY(!seen.lookIn.isEmpty());
    // The look-in caption must be translated, not the English one.
    QVERIFY2(!seen.lookIn.contains(QStringLiteral("Look in")), qPrintable(seen.lookIn));
    QVERIFY2(seen.buttons.contains(QStringLiteral("取消")), qPrintable(seen.buttons.join('|')));
}

ORV_TEST(QtDialogsTest)
#include "QtDialogsTest.moc"
