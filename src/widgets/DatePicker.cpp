/*
 * A QDateEdit with an optional tick box drawn inside its left edge, for dates that may be unset.
 * The checked state lives in m_checked and is mirrored by the tick box. When unchecked, the date
 * stays shown but greyed, and storedText gives NoDate::stored instead of the date. A date the
 * operator chooses by calendar, typing or stepping ticks the picker again unless it is read-only.
 * typeIntoDate steers typing: after focus or a click the first digit starts at the year, and
 * separators move on to the next part.
 */
#include "DatePicker.h"

#include "app/Platform.h"
#include "db/NoDate.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

namespace {

// Accepts a QDate, a QDateTime or text. NoDate text gives an invalid date. Other text is read as
// TextFormat on its first ten characters, then as an ISO date-time. Anything unreadable is
// invalid.
QDate storedDate(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    const QString text = value.toString().trimmed();
    if (NoDate::isNoDate(text))
        return {};
    QDate date = QDate::fromString(text.left(10), DatePicker::TextFormat);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate).date();
    return date;
}

} // namespace

DatePicker::DatePicker(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(TextFormat);
    setCalendarPopup(true);
    // The picker starts at today and ticked, and its tick box stays hidden until
    // setCheckable(true).
    setDate(platform().today());

    m_tickBox = new QCheckBox(this);
    // The box never takes focus, so Space reaches keyPressEvent and toggles from there.
    m_tickBox->setFocusPolicy(Qt::NoFocus);
    m_tickBox->setChecked(true);
    m_tickBox->hide();
    connect(m_tickBox, &QCheckBox::clicked, this,
            [this](bool ticked) { setChecked(isReadOnly() ? m_checked : ticked); });

    // The filter catches mouse releases on the text, as eventFilter shows.
    lineEdit()->installEventFilter(this);

    if (QCalendarWidget *calendar = calendarWidget()) {
        // A date chosen in the calendar ticks the picker.
        connect(calendar, &QCalendarWidget::clicked, this, &DatePicker::chosenByOperator);
        connect(calendar, &QCalendarWidget::activated, this, &DatePicker::chosenByOperator);
    }
}

void DatePicker::setCheckable(bool checkable)
{
    // The text is indented by the box width so it never sits under the box. Turning the box off
    // re-ticks the picker, so it cannot stay unset with no visible box.
    if (m_checkable == checkable)
        return;
    m_checkable = checkable;
    m_tickBox->setVisible(checkable);
    lineEdit()->setTextMargins(checkable ? tickBoxWidth() : 0, 0, 0, 0);
    placeTickBox();
    updateGeometry();
    if (!checkable)
        setChecked(true);
}

void DatePicker::setChecked(bool checked)
{
    // The box is set before the early return, so it is pulled back to the state even when a click
    // already flipped it.
    m_tickBox->setChecked(checked);
    if (m_checked == checked)
        return;
    m_checked = checked;
    updateLook();
    emit checkedChanged(checked);
}

QString DatePicker::storedText() const
{
    return m_checked ? date().toString(TextFormat) : NoDate::stored;
}

void DatePicker::loadStored(const QVariant &value)
{
    const QDate date = storedDate(value);
    // An invalid or no-date value shows today, unticked.
    if (date.isValid()) {
        setDate(date);
        setChecked(true);
    } else {
        showToday(false);
    }
}

void DatePicker::showToday(bool checked)
{
    setDate(platform().today());
    setChecked(checked);
}

QSize DatePicker::sizeHint() const
{
    QSize size = QDateEdit::sizeHint();
    // The width grows by the box width so the whole date still fits beside the box.
    if (m_checkable)
        size.rwidth() += tickBoxWidth();
    return size;
}

QSize DatePicker::minimumSizeHint() const
{
    QSize size = QDateEdit::minimumSizeHint();
    if (m_checkable)
        size.rwidth() += tickBoxWidth();
    return size;
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    // Space toggles only on a checkable picker and only without modifiers. It is consumed even
    // when read-only, so QDateEdit never sees it.
    if (m_checkable && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!isReadOnly())
            setChecked(!m_checked);
        event->accept();
        return;
    }
    const QDate before = date();
    if (!typeIntoDate(event))
        QDateEdit::keyPressEvent(event);
    // Any key that changed the date ticks the picker.
    if (date() != before)
        chosenByOperator();
}

void DatePicker::focusInEvent(QFocusEvent *event)
{
    QDateEdit::focusInEvent(event);
    // The year-first start is skipped on a return from the calendar popup, so closing the calendar
    // keeps the typing position.
    if (event->reason() != Qt::PopupFocusReason)
        m_startAtYear = true;
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    // A click puts the cursor into the part it hit, where typing would fill that part only.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease)
        m_startAtYear = true;
    return QDateEdit::eventFilter(watched, event);
}

// Returns true when it handled the key itself. Only a single character, with no modifier other
// than Shift or keypad, on an editable picker is handled. Any other printable character cancels
// the year-first start.
bool DatePicker::typeIntoDate(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        m_startAtYear = false; // the operator chose the part to type into
        return false;
    default:
        break;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) ||
        isReadOnly())
        return false;
    const QChar c = typed.front();
    const bool digit = c.isDigit();
    const bool separator = QStringLiteral("-/. ").contains(c);
    if (!digit && !separator) {
        m_startAtYear = false;
        return false;
    }
    // The first digit after focus or a click selects the year part.
    if (m_startAtYear) {
        m_startAtYear = false;
        setSelectedSection(YearSection);
        m_partFresh = true;
    }
    // For example, typing 2024 fills the year. If QDateEdit then moves on by itself, m_partFresh
    // is true and a following "-" stays put. After a single 5 in a part that did not move on, "-"
    // goes to the next part. In the last part it stays.
    if (separator) {
        // Any of them ends the part typed, also one that is not the format's "-"; right after a
        // part that filled up and moved on by itself it moves no further.
        if (!m_partFresh && currentSectionIndex() + 1 < sectionCount())
            setSelectedSection(sectionAt(currentSectionIndex() + 1));
        m_partFresh = true;
        return true;
    }
    const Section part = currentSection();
    QDateEdit::keyPressEvent(event);
    // The part counts as fresh when this key made QDateEdit move to another part.
    m_partFresh = currentSection() != part;
    return true;
}

// Arrow keys, the wheel and page keys reach stepBy. A step that changes the date ticks the picker.
void DatePicker::stepBy(int steps)
{
    const QDate before = date();
    QDateEdit::stepBy(steps);
    if (date() != before)
        chosenByOperator();
}

void DatePicker::resizeEvent(QResizeEvent *event)
{
    QDateEdit::resizeEvent(event);
    placeTickBox();
}

void DatePicker::changeEvent(QEvent *event)
{
    QDateEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange) // drawn as it is, but no longer clickable
        m_tickBox->setAttribute(Qt::WA_TransparentForMouseEvents, isReadOnly());
    else if (event->type() == QEvent::PaletteChange)
        updateLook();
}

void DatePicker::chosenByOperator()
{
    if (!isReadOnly())
        setChecked(true);
}

int DatePicker::tickBoxWidth() const
{
    // The extra two pixels leave a gap between the box and the text.
    return m_tickBox->sizeHint().width() + 2;
}

void DatePicker::placeTickBox()
{
    if (!m_checkable)
        return;
    const QSize box = m_tickBox->sizeHint();
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // The box sits just inside the frame, centred vertically.
    m_tickBox->setGeometry(frame + 2, (height() - box.height()) / 2, box.width(), box.height());
}

void DatePicker::updateLook()
{
    // An unset date stays visible but greyed, as the operator knows it from the tick box.
    if (m_checked) {
        // A default palette restores normal text. The grey palette changes only the Text role.
        lineEdit()->setPalette(QPalette());
    } else {
        QPalette grey;
        grey.setColor(QPalette::Text, palette().color(QPalette::Disabled, QPalette::Text));
        lineEdit()->setPalette(grey);
    }
}
