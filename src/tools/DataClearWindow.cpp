/*
 * Offers one check box for each table that DataClearing can empty and empties the ticked ones on
 * 确定. The boxes sit in m_boxes in the order of DataClearing::items(), so ticked() turns them into
 * item indexes for DataClearing::clear. Ticking or unticking the vehicles box does the same to
 * each of its followers from DataClearing::followers.
 */
#include "DataClearWindow.h"

#include "widgets/NamedButton.h"

#include "admin/DataClearing.h"
#include "app/DataModule.h"
#include "app/Messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The boxes are laid out in three columns.
constexpr int Columns = 3;

} // namespace

DataClearWindow::DataClearWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmDataClear"));
    setWindowTitle(Caption);

    auto *heading = new QLabel(Caption, this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    heading->setFont(big);

    auto *tables = new QGroupBox(this);
    tables->setObjectName(QStringLiteral("gbTables"));
    auto *grid = new QGridLayout(tables);
    const QList<ClearItem> &items = DataClearing::items();
    // Rounds up so every item fits; for example 10 items give 4 rows.
    const int rows = int((items.size() + Columns - 1) / Columns);
    for (int i = 0; i < items.size(); ++i) {
        auto *check = new QCheckBox(items.at(i).caption, tables);
        check->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        // The boxes fill column by column: with 4 rows, item 5 goes to row 1 of column 1 and item
        // 9 to row 1 of column 2.
        grid->addWidget(check, i % rows, i / rows);
        m_boxes.append(check);
    }
    // vehiclesItem() must be a valid index into m_boxes, as at() is called on it here.
    const int vehicles = DataClearing::vehiclesItem();
    connect(m_boxes.at(vehicles), &QCheckBox::toggled, this, [this, vehicles](bool on) {
        // Only the vehicles box drives its followers; a follower can still be unticked on its own
        // afterwards.
        for (int follower : DataClearing::followers(vehicles))
            m_boxes.at(follower)->setChecked(on);
    });

    QPushButton *all = namedButton(QStringLiteral("btnAll"), QStringLiteral("全选"), this);
    QPushButton *none = namedButton(QStringLiteral("btnNone"), QStringLiteral("不选"), this);
    connect(all, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { tickAll(false); });
    auto *choice = new QVBoxLayout;
    choice->addWidget(all);
    choice->addWidget(none);
    choice->addStretch(1);
    auto *middle = new QHBoxLayout;
    middle->addWidget(tables, 1);
    middle->addLayout(choice);

    auto *picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    auto *note = new QLabel(Note, this);
    note->setObjectName(QStringLiteral("lblNote"));
    QPushButton *ok = namedButton(QStringLiteral("Button1"), QStringLiteral("确定"), this);
    QPushButton *close = namedButton(QStringLiteral("Button2"), QStringLiteral("关闭"), this);
    connect(ok, &QPushButton::clicked, this, &DataClearWindow::Button1Click);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(picture);
    bottom->addWidget(note, 1);
    bottom->addWidget(ok);
    bottom->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    setFixedSize(sizeHint().expandedTo(QSize(516, 308)));
}

QList<int> DataClearWindow::ticked() const
{
    QList<int> items;
    for (int i = 0; i < m_boxes.size(); ++i)
        if (m_boxes.at(i)->isChecked())
            items << i;
    return items;
}

void DataClearWindow::tickAll(bool on)
{
    // Setting the vehicles box also sets its followers, to the same value, so the result matches.
    for (QCheckBox *check : m_boxes)
        check->setChecked(on);
}

void DataClearWindow::Button1Click()
{
    // Nothing is cleared unless the user answers Yes.
    if (ShowMess(this, DataClearing::Question, MessageKind::Question) != Answer::Yes)
        return;
    // The ticked indexes go to clear() as they are, including an empty list when no box is ticked.
    const bool cleared = DataClearing::clear(dm().db(), ticked());
    ShowMess(this, cleared ? DataClearing::Cleared : DataClearing::Failed,
             cleared ? MessageKind::Information : MessageKind::Error);
}
