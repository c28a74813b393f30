/*
 * Places labelled inputs on a grid layout owned by the panel, giving each logical column four grid
 * columns: the label, the input and two trailing parts. place computes the grid columns from the
 * logical column. place, append and wide track the next free row, and stretchBelow gives the spare
 * height to that row.
 */
#include "FieldRows.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

constexpr int Slots = 4; // label, input, after, after that

bool isMultiLine(const QWidget *input)
{
    return qobject_cast<const QPlainTextEdit *>(input) || qobject_cast<const QTextEdit *>(input);
}

} // namespace

FieldRows::FieldRows(QWidget *panel, int columns)
    : m_panel(panel), m_grid(new QGridLayout(panel)), m_columns(qMax(1, columns))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    // Only each input slot stretches; with two columns, that is grid columns 1 and 5.
    for (int column = 0; column < m_columns; ++column)
        m_grid->setColumnStretch(column * Slots + 1, 1);
}

QLabel *FieldRows::label(const QString &text, QWidget *input, int row, int gridColumn)
{
    if (text.isEmpty())
        return nullptr;
    auto *label = new QLabel(text, m_panel);
    // The buddy lets the label's mnemonic move the focus to its input.
    label->setBuddy(input);
    // Multi-line inputs get a top-aligned label; all others get the default alignment.
    m_grid->addWidget(label, row, gridColumn, isMultiLine(input) ? Qt::AlignTop : Qt::Alignment());
    return label;
}

QLabel *FieldRows::place(int row, int column, const QString &text, QWidget *input, QWidget *after,
                         QWidget *afterThat)
{
    // Logical column 1 starts at grid column 4: label 4, input 5, parts 6 and 7.
    const int first = column * Slots;
    QLabel *made = label(text, input, row, first);
    m_grid->addWidget(input, row, first + 1);
    if (after)
        m_grid->addWidget(after, row, first + 2);
    if (afterThat)
        m_grid->addWidget(afterThat, row, first + 3);
    // Rows placed out of order never lower the next free row.
    m_nextRow = qMax(m_nextRow, row + 1);
    return made;
}

QLabel *FieldRows::append(const QString &text, QWidget *input, QWidget *after, QWidget *afterThat)
{
    return place(m_nextRow, 0, text, input, after, afterThat);
}

QLabel *FieldRows::wide(int row, const QString &text, QWidget *input, QWidget *beside)
{
    // With two columns, last is 7. The input spans grid columns 1 to 7, or 1 to 5 when a part sits
    // beside it in columns 6 and 7.
    const int last = m_columns * Slots - 1;
    QLabel *made = label(text, input, row, 0);
    m_grid->addWidget(input, row, 1, 1, beside ? last - 2 : last);
    if (beside)
        m_grid->addWidget(beside, row, last - 1, 1, 2, Qt::AlignTop);
    m_nextRow = qMax(m_nextRow, row + 1);
    return made;
}

void FieldRows::stretchBelow()
{
    m_grid->setRowStretch(m_nextRow, 1);
}
