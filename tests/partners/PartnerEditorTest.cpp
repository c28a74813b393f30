/*
 * Tests the partner editor for every partner kind. Each test with a _data twin runs once per word
 * from everyKind(), and PartnerFixture(word) supplies f.kind with its table, titles and messages.
 * The tests cover number checks, saving each field, the change-mode navigator, generated numbers
 * that skip a taken number or widen past 9999, duplicate numbers kept on change, refused saves and
 * the mail button.
 */
#include "PartnerFixture.h"

#include "db/NumberIndexes.h"
#include "forms/EditorDialog.h"
#include "support/TestMain.h"
#include "widgets/ReadOnlyLook.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace partnertest;

class PartnerEditorTest : public QObject {
    Q_OBJECT
private slots:
    void numberChecksThenSaveEveryField_data() { everyKind(); }
    void numberChecksThenSaveEveryField();
    void changeKeepsTheNumber_data() { everyKind(); }
    void changeKeepsTheNumber();
    void generatedNumbersSkipATakenOne_data() { everyKind(); }
    void generatedNumbersSkipATakenOne();
    void generatedNumbersWidenPastNines_data() { everyKind(); }
    void generatedNumbersWidenPastNines();
    void changeNeverRenumbers_data() { everyKind(); }
    void changeNeverRenumbers();
    void refusedSaveKeepsEveryInput_data() { everyKind(); }
    void refusedSaveKeepsEveryInput();
    void sendMailNeedsAnAddress();
};

// Spaces alone count as an empty number, and 0001 is refused as a duplicate. Number and name are
// trimmed before saving: " 0002 " is stored as 0002, and the name loses its trailing space. cbbSex
// index 2 stores 女. The ticked cbUseFlag stores 1, so the new partner is left out of the list
// until CheckBox2 is ticked.
void PartnerEditorTest::numberChecksThenSaveEveryField()
{
    QFETCH(QString, word);
    PartnerFixture f(word);
    addUnit(f.kind, QStringLiteral("0001"), QStringLiteral("甲"));
    f.open();
    const int logged = logCount();
    QVERIFY(f.inEditor(false, [&](PartnerEditor &e) {
        QCOMPARE(e.windowTitle(), f.kind.recordTitle + EditorDialog::AddSuffix);
        QCOMPARE(e.findChild<QToolButton *>(QStringLiteral("sbZWname"))->toolTip(),
                 f.kind.positionHint);
        // In add mode the continuous-add box is shown and the navigator is not.
        QVERIFY(e.continuousAdd()->isVisibleTo(&e));
        QVERIFY(!e.navigator()->isVisibleTo(&e));
        setText(&e, "edtcode", QStringLiteral("  "));
        e.okButton()->click();
        QCOMPARE(f.env.platform().lastText(), f.kind.emptyCodeMessage);
        setText(&e, "edtcode", QStringLiteral("0001"));
        e.okButton()->click();
        QCOMPARE(f.env.platform().lastText(), f.kind.duplicateCodeMessage);
        QVERIFY(e.isVisible());
        QCOMPARE(count(f.kind.table), 1);

        setText(&e, "edtcode", QStringLiteral(" 0002 "));
        setText(&e, "edtName", QStringLiteral("O'Neil 汽修 "));
        setText(&e, "edtEmpName", QStringLiteral("王小明"));
        setText(&e, "cbbZWname", QStringLiteral("经理"));
        e.findChild<QComboBox *>(QStringLiteral("cbbSex"))->setCurrentIndex(2);
        setText(&e, "edtPhone", QStringLiteral("0571-1"));
        setText(&e, "edtEmail", QStringLiteral("a@b.cn"));
        setText(&e, "Memo1", QStringLiteral("第一行\n第二行"));
        e.findChild<QCheckBox *>(QStringLiteral("cbUseFlag"))->setChecked(true);
        e.okButton()->click();
        QVERIFY(!e.isVisible());
    }));
    QCOMPARE(count(f.kind.table), 2);
    const qint64 id = dm().QueryInt(QStringLiteral("select F_ID from ") + f.kind.table +
                                    QStringLiteral(" where F_code = '0002'"));
    QVERIFY(id > 0);
    QCOMPARE(stored(f.kind.table, id, QStringLiteral("F_name")).toString(),
             QStringLiteral("O'Neil 汽修"));
    QCOMPARE(stored(f.kind.table, id, QStringLiteral("F_sex")).toString(), QStringLiteral("女"));
    QCOMPARE(stored(f.kind.table, id, QStringLiteral("F_ZWname")).toString(),
             QStringLiteral("经理"));
    QCOMPARE(stored(f.kind.table, id, QStringLiteral("F_memo1")).toString(),
             QStringLiteral("第一行\n第二行"));
    QCOMPARE(stored(f.kind.table, id, QStringLiteral("F_useFlag")).toInt(), 1);
    QCOMPARE(logCount(), logged); // the partner editors write no log entry
    // Out of use: not listed until asked for; then the list stands on it after a save.
    QCOMPARE(codes(*f.list), QStringList{"0001"});
    f.list->searchBar()->findChild<QCheckBox *>(QStringLiteral("CheckBox2"))->setChecked(true);
    QCOMPARE(codes(*f.list), (QStringList{"0001", "0002"}));
}

// Row 1 is 0002. nbFirst moves the list to 0001 and the inputs reload from it. The save changes
// only the name, so the number stays 0001 and no row is added.
void PartnerEditorTest::changeKeepsTheNumber()
{
    QFETCH(QString, word);
    PartnerFixture f(word);
    addUnit(f.kind, QStringLiteral("0001"), QStringLiteral("甲"),
            {{QStringLiteral("F_sex"), QStringLiteral("男")}});
    addUnit(f.kind, QStringLiteral("0002"), QStringLiteral("乙"));
    f.open();
    f.list->rows()->moveTo(1);
    QVERIFY(f.inEditor(true, [&](PartnerEditor &e) {
        QCOMPARE(e.windowTitle(), f.kind.recordTitle + EditorDialog::ChangeSuffix);
        QVERIFY(hasReadOnlyLook(e.codeBox()));
        QCOMPARE(textOf(&e, "edtName"), QStringLiteral("乙"));
        // The navigator moves the list and the inputs follow.
        e.findChild<QToolButton *>(QStringLiteral("nbFirst"))->click();
        QCOMPARE(textOf(&e, "edtName"), QStringLiteral("甲"));
        QCOMPARE(textOf(&e, "cbbSex"), QStringLiteral("男"));
        setText(&e, "edtName", QStringLiteral("甲二"));
        e.okButton()->click();
        QVERIFY(!e.isVisible());
    }));
    QCOMPARE(f.list->rows()->fieldText(u"F_name"), QStringLiteral("甲二"));
    QCOMPARE(f.list->rows()->fieldText(u"F_code"), QStringLiteral("0001"));
    QCOMPARE(count(f.kind.table), 2);
}

// On an empty table the first generated number is 0001. With continuous add the editor stays open
// after a save, clears the name, focuses it and shows 0002. When another row takes 0002 before the
// second save, that save takes 0003 without any message.
void PartnerEditorTest::generatedNumbersSkipATakenOne()
{
    QFETCH(QString, word);
    PartnerFixture f(word);
    Globals::AutoCode = true;
    f.open();
    QVERIFY(f.inEditor(false, [&](PartnerEditor &e) {
        QApplication::setActiveWindow(&e);
        QCOMPARE(e.codeBox()->text(), QStringLiteral("0001"));
        QVERIFY(hasReadOnlyLook(e.codeBox()));
        e.continuousAdd()->setChecked(true);
        setText(&e, "edtName", QStringLiteral("甲"));
        e.okButton()->click();
        QVERIFY(e.isVisible());
        QCOMPARE(e.codeBox()->text(), QStringLiteral("0002"));
        QCOMPARE(textOf(&e, "edtName"), QString());
        // QTRY_COMPARE retries until focus has moved, which happens through the event loop.
        QTRY_COMPARE(QApplication::focusWidget(), e.input(QStringLiteral("edtName")));
        // Another copy of the program takes 0002 meanwhile: this save takes the next number.
        addUnit(f.kind, QStringLiteral("0002"), QStringLiteral("别人的"));
        setText(&e, "edtName", QStringLiteral("乙"));
        e.okButton()->click();
        QVERIFY(f.env.platform().shown.isEmpty());
    }));
    QCOMPARE(dm().QueryString(QStringLiteral("select F_code from ") + f.kind.table +
                              QStringLiteral(" where F_name = '乙'")),
             QStringLiteral("0003"));
    QCOMPARE(count(f.kind.table), 3);
}

// Three units added after 9999 once all got 0000; now the series grows a place.
void PartnerEditorTest::generatedNumbersWidenPastNines()
{
    QFETCH(QString, word);
    PartnerFixture f(word);
    // Starting from 9999, the three saves get 10000, 10001 and 10002 without any message.
    addUnit(f.kind, QStringLiteral("9999"), QStringLiteral("甲"));
    Globals::AutoCode = true;
    f.open();
    QVERIFY(f.inEditor(false, [&](PartnerEditor &e) {
        e.continuousAdd()->setChecked(true);
        for (const QString &name :
             {QStringLiteral("乙"), QStringLiteral("丙"), QStringLiteral("丁")}) {
            setText(&e, "edtName", name);
            e.okButton()->click();
        }
        // "9999" still sorts last as text; the box skips the numbers already given.
        QCOMPARE(e.codeBox()->text(), QStringLiteral("10003"));
        QVERIFY(f.env.platform().shown.isEmpty());
    }));
    QCOMPARE(codes(*f.list), (QStringList{"10000", "10001", "10002", "9999"}));
}

// An older file holds two units numbered 0001; changing the second keeps its number, even with
// generated numbers (it was once silently renumbered 0002).
void PartnerEditorTest::changeNeverRenumbers()
{
    QFETCH(QString, word);
    PartnerFixture f(word);
    // Dropping the number index named by NumberIndexes::indexName lets two rows share 0001. Each
    // row is located by name and changed. Even with generated numbers on, both keep 0001, checked
    // in F_ID order.
    QVERIFY(dm().ExecSql(QStringLiteral("drop index ") + NumberIndexes::indexName(f.kind.table)));
    addUnit(f.kind, QStringLiteral("0001"), QStringLiteral("甲"));
    addUnit(f.kind, QStringLiteral("0001"), QStringLiteral("乙"));
    Globals::AutoCode = true;
    f.open();
    for (const QString &name : {QStringLiteral("甲"), QStringLiteral("乙")}) {
        QVERIFY(f.list->rows()->locate(u"F_name", name));
        QVERIFY(f.inEditor(true, [&](PartnerEditor &e) {
            setText(&e, "edtName", name + QStringLiteral("二"));
            e.okButton()->click();
            QVERIFY(!e.isVisible());
        }));
    }
    QVERIFY(f.env.platform().shown.isEmpty());
    QCOMPARE(orvtest::joined(dm().db(), QStringLiteral("select F_code || F_name from ") +
                                            f.kind.table + QStringLiteral(" order by F_ID")),
             QStringLiteral("0001甲二,0001乙二"));
}

void PartnerEditorTest::refusedSaveKeepsEveryInput()
{
    QFETCH(QString, word);
    PartnerFixture f(word);
    f.open();
    // Writes to the kind's table fail, so SaveFailedMessage shows and the editor keeps number,
    // name and address. Writes are allowed again before the count shows that nothing was added.
    QVERIFY(orvtest::refuseWrites(f.kind.table));
    QVERIFY(f.inEditor(false, [&](PartnerEditor &e) {
        setText(&e, "edtcode", QStringLiteral("0007"));
        setText(&e, "edtName", QStringLiteral("丙"));
        setText(&e, "edtAddress", QStringLiteral("杭州"));
        e.okButton()->click();
        QCOMPARE(f.env.platform().lastText(), EditorDialog::SaveFailedMessage);
        QVERIFY(e.isVisible());
        QCOMPARE(textOf(&e, "edtcode"), QStringLiteral("0007"));
        QCOMPARE(textOf(&e, "edtName"), QStringLiteral("丙"));
        QCOMPARE(textOf(&e, "edtAddress"), QStringLiteral("杭州"));
    }));
    QVERIFY(orvtest::allowWrites(f.kind.table));
    QCOMPARE(count(f.kind.table), 0);
}

// Button4 refuses "nobody" with BadEmailMessage and opens nothing. An address with surrounding
// spaces, an apostrophe and a plus sign is trimmed and opened as a mailto URL ending in an empty
// subject query.
void PartnerEditorTest::sendMailNeedsAnAddress()
{
    PartnerFixture f(QStringLiteral("WX"));
    f.open();
    QVERIFY(f.inEditor(false, [&](PartnerEditor &e) {
        setText(&e, "edtEmail", QStringLiteral("nobody"));
        e.findChild<QPushButton *>(QStringLiteral("Button4"))->click();
        QCOMPARE(f.env.platform().lastText(), PartnerEditor::BadEmailMessage);
        QVERIFY(f.env.platform().openedUrls.isEmpty());
        setText(&e, "edtEmail", QStringLiteral(" o'neil+x@mail.cn "));
        e.findChild<QPushButton *>(QStringLiteral("Button4"))->click();
        QCOMPARE(f.env.platform().openedUrls.size(), 1);
        QCOMPARE(f.env.platform().openedUrls.constFirst().toString(),
                 QStringLiteral("mailto:o'neil+x@mail.cn?subject"));
    }));
}

ORV_TEST(PartnerEditorTest)
#include "PartnerEditorTest.moc"
