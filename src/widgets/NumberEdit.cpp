/*
 * Keeps a double as the value and treats the line edit's text as a view of it. showValue writes
 * the text from the value: plain while editing, in the display format otherwise. textToValue reads
 * typed text back through NumberText::parse. The m_showing flag marks writes made by showValue, so
 * the textChanged connection does not treat them as typing. Focus changes switch between the two
 * texts, and m_selectOnClick carries a focusing click from focusInEvent through the press, move
 * and release handlers.
 */
#include "NumberEdit.h"

#include "NumberText.h"
#include "app/NumberFormat.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

NumberEdit::NumberEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_validator = new QRegularExpressionValidator(this);
    setValidator(m_validator);
    updateValidator();
    // Connected before the first showValue, whose write is skipped through m_showing, so the
    // constructor emits no valueChanged.
    connect(this, &QLineEdit::textChanged, this, &NumberEdit::textToValue);
    showValue(false);
}

void NumberEdit::setValue(double value)
{
    const double v = normalized(value);
    // Compared after normalizing, so a value that normalizes to the kept one emits nothing. For
    // example, 1.00004 against 1.0 in an edit that rounds to four places. The text is still
    // redrawn.
    const bool changed = v != m_value;
    m_value = v;
    showValue(hasFocus());
    if (changed)
        emit valueChanged(m_value);
}

void NumberEdit::setDisplayFormat(const QString &format)
{
    m_displayFormat = format;
    showValue(hasFocus());
}

void NumberEdit::setDecimals(int decimals)
{
    m_decimals = decimals;
    updateValidator();
    setValue(m_value);
}

void NumberEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    showValue(true);
    selectAll();
    // A click gives the focus before its press arrives, and the press would put the cursor
    // where it landed.
    m_selectOnClick = event->reason() == Qt::MouseFocusReason;
}

void NumberEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (m_selectOnClick)
        selectAll();
}

void NumberEdit::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging right after the focusing click selects from where it started, as usual.
    if (event->buttons() & Qt::LeftButton)
        m_selectOnClick = false;
    QLineEdit::mouseMoveEvent(event);
}

void NumberEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectOnClick)
        selectAll();
    m_selectOnClick = false;
}

void NumberEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        showValue(false);
}

void NumberEdit::showValue(bool editing)
{
    m_showing = true;
    if (editing || m_displayFormat.isEmpty())
        setText(NumberText::plain(m_value, m_decimals));
    else
        setText(formatNumber(m_value, m_displayFormat));
    m_showing = false;
}

void NumberEdit::textToValue(const QString &text)
{
    if (m_showing)
        return;
    const double v = normalized(NumberText::parse(text));
    if (v == m_value)
        return;
    m_value = v;
    emit valueChanged(m_value);
}

void NumberEdit::updateValidator()
{
    m_validator->setRegularExpression(QRegularExpression(NumberText::typingPattern(m_decimals)));
}
