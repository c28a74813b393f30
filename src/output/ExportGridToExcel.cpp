/*
 * Exports a grid's columns and rows to an .xlsx workbook. ExportGridToExcel asks for a path
 * starting from exportPath and remembers the chosen folder. It writes on this thread or, for big
 * grids, through writeWithProgress, which runs WorkbookWriter::write on a QThread while a local
 * event loop keeps a modal progress box current. The two threads share only atomics for the row
 * count and the stop request.
 */
#include "ExportGridToExcel.h"

#include "WorkbookWriter.h"
#include "app/Messages.h"
#include "app/Platform.h"
#include "app/Settings.h"
#include "grids/DataGrid.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <atomic>

QString exportFolder()
{
    const QString last = Settings::program().text(Setting::ExportFolder);
    // A remembered folder that no longer exists falls back to the documents folder, and then to
    // the home folder when the platform reports no documents folder.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString exportPath(const QString &sheetName)
{
    // The sheet name goes through WorkbookWriter::sheetName before the underscore and the
    // yyyy-MM-dd date are added, so the offered file name uses the same name the writer gets.
    return QDir(exportFolder())
        .filePath(WorkbookWriter::sheetName(sheetName) + u'_' +
                  platform().today().toString(QStringLiteral("yyyy-MM-dd")) +
                  QStringLiteral(".xlsx"));
}

namespace {

// Big grids are written on a worker thread behind a progress box with a cancel button, so the
// program keeps painting; the box is modal, so nothing touches the data set meanwhile.
bool writeWithProgress(const QString &path, const QString &sheetName,
                       const std::vector<GridColumn> &columns, const DataSet &data, QWidget *parent,
                       QString *error, bool *cancelled)
{
    std::atomic<int> written{0};
    std::atomic<bool> stop{false};
    // Only the worker writes done, and it is read after wait() has joined the thread. written and
    // stop are atomics because the timer uses them while the worker runs.
    bool done = false;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        done = WorkbookWriter::write(path, sheetName, columns, data, error, [&](int rows) {
            written = rows;
            return !stop;
        });
    }));

    QProgressDialog progress(ExportProgressText, ExportCancelText, 0, data.rowCount(), parent);
    progress.setObjectName(QStringLiteral("exportProgress"));
    progress.setWindowTitle(sheetName);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    // With auto close and auto reset off, setValue reaching the maximum neither hides nor resets
    // the box while the worker is still finishing.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    QEventLoop loop;
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] { stop = true; });
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &progress, [&] {
        stop = stop || progress.wasCanceled();
        progress.setValue(written);
    });
    tick.start(100);
    progress.show();
    // finished is connected before start and reaches the loop as a queued call, so a worker that
    // ends before exec() begins still quits the loop.
    worker->start();
    loop.exec();
    // Joins the thread before the unique_ptr and the locals captured by reference go out of scope.
    worker->wait();
    *cancelled = stop;
    return done;
}

} // namespace

QString ExportGridToExcel(const std::vector<GridColumn> &columns, const DataSet &data,
                          const QString &sheetName, bool showExcel, QWidget *parent)
{
    QString path =
        platform().saveFileName(parent, ExportDialogCaption, exportPath(sheetName), ExportFilter);
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xlsx");
    // The folder is stored before writing, so the next dialog starts there even after a failed or
    // cancelled export.
    Settings::program().setText(Setting::ExportFolder, QFileInfo(path).absolutePath());
    QString error;
    bool cancelled = false;
    // Below BackgroundExportRows the write runs on this thread with no progress box and cannot be
    // cancelled.
    bool done = data.rowCount() < BackgroundExportRows
                    ? WorkbookWriter::write(path, sheetName, columns, data, &error)
                    : writeWithProgress(path, sheetName, columns, data, parent, &error, &cancelled);
    if (cancelled)
        return {};
    if (!done) {
        if (!error.isEmpty())
            qWarning("ExportGridToExcel: %s", qPrintable(error));
        platform().message(parent, ExcelFailedCaption,
                           WorkbookNotWrittenText + QDir::toNativeSeparators(path),
                           Platform::MessageKind::Error);
        return {};
    }
    if (showExcel && !platform().openUrl(QUrl::fromLocalFile(path))) {
        // The workbook is written: say where, so the operator can open it by hand.
        ShowMess(parent, workbookNotOpenedMessage(path), MessageKind::Information);
    }
    return path;
}

QString workbookNotOpenedMessage(const QString &path)
{
    return WorkbookSavedAsText + QDir::toNativeSeparators(path);
}

QString ExportGridToExcel(DataGrid *grid, const QString &sheetName, bool showExcel)
{
    const DataSet none;
    const DataSet *data = grid->dataSet();
    return ExportGridToExcel(grid->columns(), data ? *data : none, sheetName, showExcel, grid);
}
