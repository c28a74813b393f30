#pragma once
#include "OperatorAccounts.h"

#include <QDialog>

class DataSet;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class UnitScopeChoice;

// TFrmLimitGl: an operator's name, password, description, permissions and unit scope. Opened
// from the operator list, whose rows it reloads after a save. A new operator's save leaves the
// editor open and empty for the next one; a change closes it.
class OperatorEditor : public QDialog {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("操作员");
    // The unit pick dialog's caption, trailing blank included.
    static inline const QString UnitsCaption = QStringLiteral("管理单位选择 ");

    enum class Mode { New, Edit };

    // `operators` is the list's data set: an edit takes its current row, a save reopens it.
    explicit OperatorEditor(DataSet *operators, QWidget *parent = nullptr);

    // Fills the permission list afresh and the fields for the mode. False, after saying so,
    // when the permissions or the operator cannot be read.
    bool prepare(Mode mode);
    Mode mode() const { return m_mode; }

    // What the fields hold, as a save takes it.
    OperatorForm form() const;

    void btnSaveClick();
    void btnAllClick();
    void btnClearClick();
    void btnCarSClick();

private:
    void clearFields();
    void showForm(const OperatorForm &form);
    void tickAll(bool ticked);
    void focusField(OperatorOutcome::Field field);

    DataSet *m_operators;
    Mode m_mode = Mode::New;
    qint64 m_id = 0;
    QLineEdit *edtName;
    QLineEdit *edtPassword;
    QLineEdit *edtConfirm;
    QPlainTextEdit *mmoMem;
    QListWidget *clbLimits;
    UnitScopeChoice *rgpCLflag;
    QWidget *pnlCarS;
    QLineEdit *edtCarS;
    QToolButton *btnCarS;
    QCheckBox *chkFlag;
    QPushButton *btnSave;
    QPushButton *btnClose;
    QPushButton *btnAll;
    QPushButton *btnClear;
};
