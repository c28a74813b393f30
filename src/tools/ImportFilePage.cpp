/*
 * Shows the target's sample workbook and takes the path of the workbook to import. Validation
 * reads that workbook on a worker thread and returns Wait. When the thread finishes, readFinished
 * stores the workbook in the shared session, resets the sheet to the first, bumps sourceVersion so
 * later pages rebuild, and emits validated.
 */
#include "ImportFilePage.h"

#include "admin/WorkbookReader.h"
#include "app/AppPaths.h"
#include "app/Messages.h"
#include "widgets/NamedButton.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QUrl>
#include <memory>

ImportFilePage::ImportFilePage(ImportSession &session, const QString &samplePath, QWidget *parent)
    : WizardPage(Title, parent), m_session(session)
{
    setObjectName(QStringLiteral("TabSheet1"));
    auto *welcome = new QLabel(QStringLiteral("欢迎使用澄舟数据导入向导"), this);
    QFont big = welcome->font();
    // One and a half times the default size; for example, 9 pt becomes 13.5 pt.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    welcome->setFont(big);

    edtSample = new QLineEdit(QDir::toNativeSeparators(samplePath), this);
    edtSample->setObjectName(QStringLiteral("edtSample"));
    edtSample->setReadOnly(true);
    btnOpenSample = namedButton(QStringLiteral("btnOpenSample"), QStringLiteral("打开"), this);
    edtXlsFileName = new QLineEdit(this);
    edtXlsFileName->setObjectName(QStringLiteral("edtXlsFileName"));
    btnOpenXls = namedButton(QStringLiteral("btnOpenXls"), QStringLiteral("打开"), this);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    layout->addWidget(welcome, 0, 0, 1, 2);
    layout->setRowMinimumHeight(1, 30);
    layout->addWidget(new QLabel(QStringLiteral("您可以参考以下模版来制做导入源文件"), this), 2, 0,
                      1, 2);
    layout->addWidget(edtSample, 3, 0);
    layout->addWidget(btnOpenSample, 3, 1);
    layout->setRowMinimumHeight(4, 30);
    layout->addWidget(new QLabel(QStringLiteral("请选择要导入的Excel源文件"), this), 5, 0, 1, 2);
    layout->addWidget(edtXlsFileName, 6, 0);
    layout->addWidget(btnOpenXls, 6, 1);
    layout->setRowStretch(7, 1);

    connect(btnOpenSample, &QPushButton::clicked, this, &ImportFilePage::btnOpenSampleClick);
    connect(btnOpenXls, &QPushButton::clicked, this, &ImportFilePage::btnOpenXlsClick);
}

void ImportFilePage::btnOpenSampleClick()
{
    // The field shows native separators, so they are converted back before the file check.
    const QString sample = QDir::fromNativeSeparators(edtSample->text());
    if (!QFileInfo(sample).isFile()) {
        ShowMess(this, SampleMissing, MessageKind::Information);
        return;
    }
    platform().openUrl(QUrl::fromLocalFile(sample));
}

void ImportFilePage::btnOpenXlsClick()
{
    const QString typed = edtXlsFileName->text().trimmed();
    // The dialog starts in the folder of the typed path, which need not exist, or in the program
    // folder when the field is blank.
    const QString folder =
        typed.isEmpty() ? AppPaths::programFolder() : QFileInfo(typed).absolutePath();
    const QString chosen = platform().openFileName(this, DialogCaption, folder, DialogFilter);
    // A cancelled dialog returns an empty string and leaves the field unchanged.
    if (!chosen.isEmpty())
        edtXlsFileName->setText(QDir::toNativeSeparators(chosen));
}

WizardPage::Leave ImportFilePage::validate()
{
    const QString path = QDir::fromNativeSeparators(edtXlsFileName->text().trimmed());
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        ShowMess(this, WorkbookReader::NoFile, MessageKind::Information);
        return Leave::Stay;
    }
    // The reader cannot be interrupted; a wizard closed meanwhile drops its result.
    auto book = std::make_shared<Workbook>();
    // The workbook is shared between the thread and the slot, so it lives until both are done; the
    // worker writes it only before finished fires.
    QThread *worker = QThread::create([book, path] { *book = WorkbookReader::read(path); });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // The receiver is this page, so a page deleted first drops the connection and the result with
    // it. The session path is set only on a successful read.
    connect(worker, &QThread::finished, this, [this, book, path] {
        if (book->ok())
            m_session.path = path;
        readFinished(*book);
    });
    // A range of 0 to 0, since no total is known while the read runs.
    emit progress(0, 0);
    worker->start();
    return Leave::Wait;
}

void ImportFilePage::readFinished(const Workbook &book)
{
    if (!book.ok()) {
        emit progressDone();
        ShowMess(this, book.error, MessageKind::Information);
        emit validated(false);
        return;
    }
    m_session.book = book;
    m_session.sheetIndex = 0;
    // Bumping the version tells the map page its grid is stale, even when the same file is read
    // again.
    ++m_session.sourceVersion;
    emit validated(true);
}
