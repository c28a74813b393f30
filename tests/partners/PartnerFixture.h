/*
 * Helpers and fixtures for the partner list tests. Small readers pull stored values and row counts
 * back with direct SQL, and others read a list window's codes and row colour. Setters drive the
 * search bar and editor inputs through their object names. An editor is reached only through the
 * list's 新增 or 修改 click, with a modal hook running the test's action inside the dialog. Each
 * fixture connects its TestEnvironment when built, and open() must come before inEditor, which
 * dereferences the list that open() creates.
 */
#pragma once
// A list window of the partner units or the employees over a fresh database, and the editor it
// opens by 新增 or 修改.
#include "app/DataModule.h"
#include "app/Globals.h"
#include "db/PartnerKinds.h"
#include "grids/DataGrid.h"
#include "grids/GridModel.h"
#include "partners/EmployeeEditor.h"
#include "partners/EmployeeListWindow.h"
#include "partners/PartnerEditor.h"
#include "partners/PartnerListWindow.h"
#include "forms/SearchBar.h"
#include "support/ModalHelper.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace partnertest {

// Table and field are pasted into the SQL text and only the id is bound; an invalid QVariant comes
// back both when the query fails and when no row has that id.
inline QVariant stored(const QString &table, qint64 id, const QString &field)
{
    const QueryResult r =
        dm().db().query(QStringLiteral("select ") + field + QStringLiteral(" from ") + table +
                            QStringLiteral(" where F_ID = :id"),
                        {{QStringLiteral("id"), id}});
    return r.ok && r.rows.rowCount() ? r.rows.value(0, 0) : QVariant();
}

// The table name is concatenated into the query, so only fixed names from the tests belong here.
inline int count(const QString &table)
{
    return dm().QueryInt(QStringLiteral("select count(*) from ") + table);
}

inline int logCount()
{
    return dm().QueryInt(QStringLiteral("select count(*) from LogRec"));
}

// The codes of the rows a list shows, in order.
inline QStringList codes(ListWindow &list)
{
    // F_code is read from the list's row source rather than from grid cells.
    QStringList values;
    for (int row = 0; row < list.rows()->rowCount(); ++row)
        values << list.rows()->text(row, u"F_code");
    return values;
}

inline bool markedRed(ListWindow &list, int row)
{
    // Only column 0's foreground is looked at; a row with no foreground set gives an invalid
    // variant and counts as not red.
    const QVariant brush = list.grid()->model()->index(row, 0).data(Qt::ForegroundRole);
    return brush.isValid() && brush.value<QBrush>().color() == Qt::red;
}

// Types into the shown search input of the bar (the value list for the types that have one).
inline void search(SearchBar *bar, int type, const QString &text)
{
    // The type is set first because it decides which input the bar shows; isVisibleTo(bar) then
    // picks that input even while the window itself is hidden.
    bar->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(type);
    if (bar->valueList()->isVisibleTo(bar))
        bar->valueList()->setEditText(text);
    else
        bar->textBox()->setText(text);
}

inline void setText(QWidget *editor, const char *control, const QString &text)
{
    QWidget *input = editor->findChild<QWidget *>(QString::fromLatin1(control));
    // A combo box takes edit text; any other control is written through "text" when it is a
    // QLineEdit and "plainText" otherwise, and textOf reads it back the same way.
    if (auto *box = qobject_cast<QComboBox *>(input))
        box->setEditText(text);
    else
        input->setProperty(qobject_cast<QLineEdit *>(input) ? "text" : "plainText", text);
}

inline QString textOf(QWidget *editor, const char *control)
{
    QWidget *input = editor->findChild<QWidget *>(QString::fromLatin1(control));
    if (auto *box = qobject_cast<QComboBox *>(input))
        return box->currentText();
    return input->property(qobject_cast<QLineEdit *>(input) ? "text" : "plainText").toString();
}

// Runs `act` in the list's editor (the objectName), opened by 新增 or 修改; closes it after.
template <typename List>
bool inEditor(List &list, const QString &editorName, bool change,
              const std::function<void(QDialog &)> &act)
{
    bool ran = false;
    // The hook is registered before the click because the editor runs modal and the click returns
    // only after it closes; rejecting an editor that act left open lets that click return.
    orvtest::whenModalNamed(editorName, [&](QWidget *w) {
        auto &editor = static_cast<QDialog &>(*w);
        act(editor);
        ran = true;
        if (editor.isVisible())
            editor.reject();
    });
    if (change)
        list.tbEditClick();
    else
        list.tbNewClick();
    // Stays false when no modal named editorName appeared, so callers wrap the call in QVERIFY to
    // catch an editor that never opened.
    return ran;
}

// One data row per partner kind (its word).
inline void everyKind()
{
    // Each row is named by the kind's word, which the fixtures turn back into the kind.
    QTest::addColumn<QString>("word");
    for (const PartnerKind &kind : PartnerKinds::all())
        QTest::newRow(qPrintable(kind.word)) << kind.word;
}

inline qint64 addUnit(const PartnerKind &kind, const QString &code, const QString &name,
                      SqlParams extra = {})
{
    // insert replaces an existing key, so code and name win over the same keys in extra; F_useFlag
    // is false unless the caller gave it, and the list tests treat true as out of use.
    extra.insert(QStringLiteral("F_code"), code);
    extra.insert(QStringLiteral("F_name"), name);
    if (!extra.contains(QStringLiteral("F_useFlag")))
        extra.insert(QStringLiteral("F_useFlag"), false);
    return orvtest::addRow(kind.table, extra);
}

struct PartnerFixture {
    TestEnvironment env;
    const PartnerKind &kind;
    std::unique_ptr<PartnerListWindow> list;

    explicit PartnerFixture(const QString &word) : kind(*PartnerKinds::byWord(word))
    {
        env.connect();
    }
    PartnerListWindow &open()
    {
        list = std::make_unique<PartnerListWindow>(kind);
        list->show();
        return *list;
    }
    bool inEditor(bool change, const std::function<void(PartnerEditor &)> &act)
    {
        // The editor is found by the kind's editorClass() as its object name and cast to
        // PartnerEditor for act.
        return partnertest::inEditor(*list, kind.editorClass(), change,
                                     [&](QDialog &d) { act(static_cast<PartnerEditor &>(d)); });
    }
};

struct EmployeeFixture {
    TestEnvironment env;
    std::unique_ptr<EmployeeListWindow> list;

    EmployeeFixture() { env.connect(); }
    EmployeeListWindow &open()
    {
        list = std::make_unique<EmployeeListWindow>();
        list->show();
        return *list;
    }
    bool inEditor(bool change, const std::function<void(EmployeeEditor &)> &act)
    {
        // Employees have a single editor, found by the object name TfrmEmpEdit.
        return partnertest::inEditor(*list, QStringLiteral("TfrmEmpEdit"), change,
                                     [&](QDialog &d) { act(static_cast<EmployeeEditor &>(d)); });
    }
};

} // namespace partnertest
