#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// TfrmModPass, "更改当前用户密码": the logged-in operator changes the own password. Both buttons
// close the dialog; 确定 first says how the change went.
class ChangePasswordDialog : public QDialog {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("更改当前用户密码");

    explicit ChangePasswordDialog(QWidget *parent = nullptr);

    void btnOKClick();

private:
    QLabel *lblOperator;
    QLineEdit *edtOld;
    QLineEdit *edtNew;
    QLineEdit *edtCheck;
    QPushButton *btnOK;
    QPushButton *btnCancel;
};
