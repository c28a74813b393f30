#pragma once
#include "db/ListSearch.h"

#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QToolButton;

// The search bar of every list window (Panel1), built left to right from its pieces:
//
//   auto *bar = new SearchBar(SearchBar::WhileTyping);
//   bar->addPanelToggle();                       // SpeedButton2, shows or hides the group panel
//   bar->addSearchTypes(searches);               // "查询类型：" ComboBox1, "查询内容：" Edit1
//   bar->addWidget(...);                         // the window's own inputs
//   bar->addSearchButton(QStringLiteral("查询")); // SpeedButton1
//   bar->addCheck(QStringLiteral("包含已停用"));  // CheckBox2
//   setFilterBar(bar);                           // the frame wires the panel toggle
//
// A search type with a value list (ListSearch::usesValueList) shows the value list ComboBox2 in
// place of Edit1. Choosing a type empties both. Labelled boxes of their own (addFilterBox) serve
// lists that search several fields at once.
//
// searchRequested is emitted by the search button and the check box, and by the text inputs as
// the trigger says: on every change (WhileTyping, and then also when a type change empties a
// text), on Enter in them (OnEnter), or never (OnButton: the window decides).
class SearchBar : public QWidget {
    Q_OBJECT
public:
    enum Trigger { WhileTyping, OnEnter, OnButton };

    explicit SearchBar(Trigger trigger, QWidget *parent = nullptr);

    QToolButton *addPanelToggle(const QString &objectName = QStringLiteral("SpeedButton2"));
    void addSearchTypes(QList<ListSearch> searches);
    QLineEdit *addFilterBox(const QString &label, const QString &objectName);
    QToolButton *addSearchButton(const QString &caption,
                                 const QString &objectName = QStringLiteral("SpeedButton1"));
    QCheckBox *addCheck(const QString &caption);
    void addWidget(QWidget *widget, int stretch = 0);
    void addStretch();

    int searchType() const;
    QString searchText() const; // of the input shown, trimmed
    bool includesOutOfUse() const;

    QComboBox *typeBox() const { return ComboBox1; }
    QLineEdit *textBox() const { return Edit1; }
    QComboBox *valueList() const { return ComboBox2; }
    // The inputs whose Enter searches (OnEnter), for the window's Enter-as-Tab to leave alone.
    QList<QWidget *> enterInputs() const;

    // ComboBox1Change: the value list for the types that have one, both inputs emptied.
    void ComboBox1Change();

signals:
    void searchRequested();
    void panelToggleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchText(QLineEdit *box);

    Trigger m_trigger;
    QHBoxLayout *m_row;
    QList<ListSearch> m_searches;
    QList<QWidget *> m_enterInputs;
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
};
