#pragma once
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

// The labelled inputs of an editor, laid out in one or more columns. Each column has four slots:
// the label, the input, and up to two small parts after it (a pick button, the required mark, a
// button such as 发件). Labels of multi-line inputs stand at the top of their row. The inputs'
// slots share the spare width.
//
//   FieldRows rows(panel, 2);
//   rows.place(0, 0, QStringLiteral("车    牌："), input("edtCode"), requiredMark(panel));
//   rows.wide(7, QStringLiteral("备注信息："), input("Memo1"), input("cbUseFlag"));
class FieldRows {
public:
    explicit FieldRows(QWidget *panel, int columns = 1);

    // A row of one column; an empty label makes no label. Returns the label.
    QLabel *place(int row, int column, const QString &label, QWidget *input,
                  QWidget *after = nullptr, QWidget *afterThat = nullptr);
    // The same in the first column of the row after the last one added.
    QLabel *append(const QString &label, QWidget *input, QWidget *after = nullptr,
                   QWidget *afterThat = nullptr);
    // An input over the width of all columns (a memo), with an optional part beside it at the
    // right (a check box).
    QLabel *wide(int row, const QString &label, QWidget *input, QWidget *beside = nullptr);
    // Rows after the last one added take the spare height.
    void stretchBelow();

    QGridLayout *grid() const { return m_grid; }
    int rowCount() const { return m_nextRow; }

private:
    QLabel *label(const QString &text, QWidget *input, int row, int gridColumn);

    QWidget *m_panel;
    QGridLayout *m_grid;
    int m_columns;
    int m_nextRow = 0;
};
