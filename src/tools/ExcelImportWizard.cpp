#include "ExcelImportWizard.h"

#include "ImportFilePage.h"
#include "ImportMapPage.h"
#include "ImportPreviewPage.h"
#include "ImportSheetPage.h"

#include "app/AppPaths.h"
#include "app/DataModule.h"

namespace {

ImportTarget targetOf(const QString &table)
{
    const ImportTarget *target = ImportTargets::find(table);
    return target ? *target : ImportTargets::all().first();
}

} // namespace

ExcelImportWizard::ExcelImportWizard(const QString &table, QWidget *parent)
    : WizardDialog(parent), m_target(targetOf(table)),
      m_session(std::make_unique<ImportSession>(dm().db(), m_target))
{
    setObjectName(QStringLiteral("TfrmExcelImport"));
    setWindowTitle(Caption);
    filePage = new ImportFilePage(*m_session, samplePath(), this);
    sheetPage = new ImportSheetPage(*m_session, this);
    mapPage = new ImportMapPage(*m_session, this);
    previewPage = new ImportPreviewPage(*m_session, this);
    addPage(filePage);
    addPage(sheetPage);
    addPage(mapPage);
    addPage(previewPage);
    setFixedSize(639, 474);
}

ExcelImportWizard::~ExcelImportWizard()
{
    // The pages work on the session, which goes before the dialog would delete its children: a
    // cell still being edited is committed as the window hides.
    delete previewPage;
    delete mapPage;
    delete sheetPage;
    delete filePage;
}

QString ExcelImportWizard::samplePath() const
{
    return AppPaths::file(m_target.sample);
}
