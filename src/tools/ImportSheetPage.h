#pragma once
#include "ImportSession.h"

#include "forms/WizardPage.h"

class QComboBox;
class QLabel;
class QTableView;
class SheetModel;

// "源文件": the worksheet to import, chosen from the workbook's sheets, and its rows as read.
class ImportSheetPage : public WizardPage {
    Q_OBJECT
public:
    static inline const QString Title = QStringLiteral("源文件");

    explicit ImportSheetPage(ImportSession &session, QWidget *parent = nullptr);

    bool enter() override;
    Leave validate() override;

    void ComboBox1Change(int index);

    QComboBox *ComboBox1;
    QTableView *DBGrid1;
    QLabel *lblProblem;

private:
    ImportSession &m_session;
    SheetModel *m_model;
};
