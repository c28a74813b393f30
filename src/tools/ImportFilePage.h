#pragma once
#include "ImportSession.h"

#include "forms/WizardPage.h"

class QLineEdit;
class QPushButton;

// "数据准备": the sample workbook of the target with 打开, and the workbook to import. 下一步
// reads the workbook on a worker thread, so a large one leaves the window responsive; a file
// that cannot be read keeps the wizard here with the reader's message.
class ImportFilePage : public WizardPage {
    Q_OBJECT
public:
    static inline const QString Title = QStringLiteral("数据准备");
    static inline const QString SampleMissing = QStringLiteral("例子Excel文件不存在，请检查！");
    static inline const QString DialogCaption = QStringLiteral("请选择excel源文件");
    static inline const QString DialogFilter = QStringLiteral("Excel文件 (*.xls *.xlsx)");

    ImportFilePage(ImportSession &session, const QString &samplePath, QWidget *parent = nullptr);

    Leave validate() override;

    void btnOpenSampleClick();
    void btnOpenXlsClick();

    QLineEdit *edtSample;
    QLineEdit *edtXlsFileName;
    QPushButton *btnOpenSample;
    QPushButton *btnOpenXls;

private:
    void readFinished(const Workbook &book);

    ImportSession &m_session;
};
