#pragma once
#include "forms/EditorDialog.h"

class QLineEdit;

// The base of the editors of rows that carry a number of their own (partner units, employees):
// the number box is locked when changing, and when adding with 自动生成编号 it gets the next
// free number (4 digits after the largest). A save refuses an empty number; when adding, it
// checks the number inside its transaction and refuses one another row has, unless numbers are
// generated, when the first free one after it is taken instead. Changing never rewrites the
// number. After a save the source moves to the row of the saved number. These editors write no
// log entries.
class NumberedEditor : public EditorDialog {
    Q_OBJECT
public:
    static constexpr int Digits = 4;

    struct Numbering {
        QString table;
        QString codeControl; // the number box
        QString codeParam;   // its parameter in the INSERT
        QString nameControl; // takes the focus after 连续新增 when numbers are generated
        QString emptyMessage;
        QString duplicateMessage;
    };

    QLineEdit *codeBox() const;

protected:
    NumberedEditor(const QString &objectName, const QString &title, Numbering numbering,
                   QWidget *parent);

    // The check of the number, to go first in the editor's checks.
    QList<EditorCheck> numberChecks();

    void afterLoad(bool change) override;
    Settled settleInSave(Db &db, QVariantMap &values) override;
    void moveToSaved(DataSet &source, qint64 id) override;

private:
    QString nextNumber() const;

    Numbering m_numbering;
};
