#pragma once
#include "db/DataSet.h"

#include <QDialog>

class DataGrid;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class UnitScopeChoice;

// TfrmOperGl, "操作员权限管理": the operators in use, each with its description and unit scope,
// and the commands that open the operator editor or delete an operator. The built-in "admin"
// is listed but can be neither changed nor deleted.
class OperatorListWindow : public QDialog {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("操作员权限管理");

    explicit OperatorListWindow(QWidget *parent = nullptr);

    DataSet *operators() { return &m_operators; }
    DataGrid *grid() const { return DBGridEh1; }

    void btnNewClick();
    void btnEditClick();
    void btnDeleteClick();
    // Reopens the list (shown operators in use, or every operator when the hidden box is ticked).
    void refresh();

private:
    void showCurrent();
    void openEditor(bool newOperator);

    DataSet m_operators;
    DataGrid *DBGridEh1;
    QPlainTextEdit *mmoMem;
    UnitScopeChoice *rgpCLflag;
    QLineEdit *edtCarS;
    QPushButton *btnNew;
    QPushButton *btnEdit;
    QPushButton *btnDelete;
    QPushButton *btnClose;
    QCheckBox *chkShowDisabled;
};
