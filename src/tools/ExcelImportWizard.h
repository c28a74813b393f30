#pragma once
#include "ImportSession.h"

#include "forms/WizardDialog.h"

#include <memory>

class ImportFilePage;
class ImportMapPage;
class ImportPreviewPage;
class ImportSheetPage;

// TfrmExcelImport "Excel 数据导入": imports the rows of a worksheet into the employees or the
// vehicles in four steps: the workbook, the worksheet, the field map and the preview. The
// reading, mapping, checking and writing are WorkbookImport's; the pages only show them.
class ExcelImportWizard : public WizardDialog {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("Excel 数据导入");

    // table: "t_employee" or "t_cars" (see ImportTargets).
    explicit ExcelImportWizard(const QString &table, QWidget *parent = nullptr);
    ~ExcelImportWizard() override;

    QString TargetTable() const { return m_target.table; }
    // The sample workbook of the target beside the executable.
    QString samplePath() const;
    ImportSession &session() { return *m_session; }

    ImportFilePage *filePage;
    ImportSheetPage *sheetPage;
    ImportMapPage *mapPage;
    ImportPreviewPage *previewPage;

private:
    ImportTarget m_target;
    std::unique_ptr<ImportSession> m_session;
};
