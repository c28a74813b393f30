/*
 * Qt Test cases for the partner list windows, run once for each partner kind. They cover what the
 * list shows and how its search bar matches, the value lists behind the position and sex searches,
 * the delete question and its log entry, and the list each operator gets in the full program.
 * Every case builds a fresh fixture, writes rows straight into the kind's table with addUnit, and
 * only then opens the list, so the list loads those rows.
 */
#include "PartnerFixture.h"

#include "support/OperatorFixture.h"
#include "support/TestMain.h"
#include "support/program/ProgramFixture.h"

#include <QAction>
#include <QLabel>

using namespace partnertest;

class PartnerListTest : public QObject {
    Q_OBJECT
private slots:
    void listsUnitsInUseAndSearchesLiterally_data() { everyKind(); }
    void listsUnitsInUseAndSearchesLiterally();
    void valueListsForPositionAndSex_data() { everyKind(); }
    void valueListsForPositionAndSex();
    void deleteAsksWithTheUnitName_data() { everyKind(); }
    void deleteAsksWithTheUnitName();
    void everyOperatorSeesEveryUnit_data();
    void everyOperatorSeesEveryUnit();
};

void PartnerListTest::listsUnitsInUseAndSearchesLiterally()
{
    QFETCH(QString, word);
    PartnerFixture f(word);
    // 0002 is inserted first, yet the list shows 0001 first, so the list's order is not the
    // insertion order; its name holds a quote, "%" and "_" for the literal search below.
    addUnit(f.kind, QStringLiteral("0002"), QStringLiteral("O'N%_厂"),
            {{QStringLiteral("F_empName"), QStringLiteral("李王")}});
    addUnit(f.kind, QStringLiteral("0001"), QStringLiteral("王记汽修"),
            {{QStringLiteral("F_empName"), QStringLiteral("王小明")},
             {QStringLiteral("F_memo1"), QStringLiteral("ON")}});
    // Out of use, so the list first shows only the other two units and the count panel says 2.
    addUnit(f.kind, QStringLiteral("0003"), QStringLiteral("停用厂"),
            {{QStringLiteral("F_useFlag"), true}});
    PartnerListWindow &list = f.open();
    QCOMPARE(list.windowTitle(), f.kind.listCaption);
    QCOMPARE(list.layoutKey(), f.kind.layoutKey());
    // The database comes with the kind's layout: its columns, titled.
    QCOMPARE(dm().QueryInt(QStringLiteral("select count(*) from cfg_grid where F_name = :key"),
                           {{QStringLiteral("key"), f.kind.layoutKey()}}),
             int(PartnerKinds::columns().size()));
    // Column index 2 is the one titled 联系人 in the stored layout.
    QCOMPARE(list.grid()->columnAt(2).title, QStringLiteral("联系人"));
    QCOMPARE(codes(list), (QStringList{"0001", "0002"}));
    QCOMPARE(list.countPanel()->text(), QStringLiteral("记录数：2"));

    SearchBar *bar = list.searchBar();
    // A type chosen with no text hides nothing: 备注 is empty in 0002.
    search(bar, 6, QString());
    QCOMPARE(codes(list), (QStringList{"0001", "0002"}));
    // 名称 finds the text anywhere; a quote, "%" and "_" match only themselves.
    search(bar, 1, QStringLiteral("'N%_"));
    QCOMPARE(codes(list), QStringList{"0002"});
    search(bar, 1, QStringLiteral("汽"));
    QCOMPARE(codes(list), QStringList{"0001"});
    // 联系人 finds names that begin with the text.
    search(bar, 2, QStringLiteral("王"));
    // 王小明 begins with 王 and is kept; 李王 holds it only later, so 0002 drops out.
    QCOMPARE(codes(list), QStringList{"0001"});
    // 备注: "_" does not stand for any character.
    search(bar, 6, QStringLiteral("O_"));
    // 0001's memo is "ON", which "O_" would match if "_" stood for one character; taken literally
    // it matches nothing.
    QCOMPARE(codes(list), QStringList());

    // The units out of use only when asked for, in red; a title click does not sort.
    bar->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(-1);
    // With the search type cleared to index -1 no text filter applies, so CheckBox2 brings in all
    // three units and the third row is the one out of use.
    bar->findChild<QCheckBox *>(QStringLiteral("CheckBox2"))->setChecked(true);
    QCOMPARE(codes(list), (QStringList{"0001", "0002", "0003"}));
    QVERIFY(markedRed(list, 2));
    QVERIFY(!markedRed(list, 0));
    // After the name title is clicked, cell (0, 0) still holds 0001.
    list.grid()->clickTitle(list.grid()->columnIndex(u"F_name"));
    QCOMPARE(list.grid()->cellText(0, 0), QStringLiteral("0001"));
}

void PartnerListTest::valueListsForPositionAndSex()
{
    QFETCH(QString, word);
    PartnerFixture f(word);
    orvtest::addRow(QStringLiteral("t_code"), {{QStringLiteral("F_type"), QStringLiteral("zwname")},
                                               {QStringLiteral("F_name"), QStringLiteral("经理")}});
    addUnit(f.kind, QStringLiteral("0001"), QStringLiteral("甲"),
            {{QStringLiteral("F_ZWname"), QStringLiteral("经理")},
             {QStringLiteral("F_sex"), QStringLiteral("女")}});
    addUnit(f.kind, QStringLiteral("0002"), QStringLiteral("乙"),
            {{QStringLiteral("F_ZWname"), QStringLiteral("会计")},
             {QStringLiteral("F_sex"), QStringLiteral("男")}});
    PartnerListWindow &list = f.open();
    SearchBar *bar = list.searchBar();
    bar->textBox()->setText(QStringLiteral("x"));
    search(bar, 3, QStringLiteral("经理"));
    QVERIFY(!bar->textBox()->isVisibleTo(bar));
    QCOMPARE(bar->textBox()->text(), QString());
    QVERIFY(bar->valueList()->findText(QStringLiteral("经理")) >= 0);
    QCOMPARE(codes(list), QStringList{"0001"});
    search(bar, 4, QStringLiteral("男"));
    QCOMPARE(bar->valueList()->count(), 2);
    QCOMPARE(codes(list), QStringList{"0002"});
    search(bar, 0, QStringLiteral("000"));
    QVERIFY(bar->textBox()->isVisibleTo(bar));
    QCOMPARE(codes(list), (QStringList{"0001", "0002"}));
}

void PartnerListTest::deleteAsksWithTheUnitName()
{
    QFETCH(QString, word);
    PartnerFixture f(word);
    addUnit(f.kind, QStringLiteral("0001"), QStringLiteral("O'Neil 修理"));
    addUnit(f.kind, QStringLiteral("0002"), QStringLiteral("乙"));
    PartnerListWindow &list = f.open();
    // No answer is queued, so the question does not get Yes; it names the current row's unit,
    // 0001's O'Neil 修理.
    list.action(QStringLiteral("tbDel"))->trigger();
    QCOMPARE(f.env.platform().lastText(), f.kind.deleteQuestion(QStringLiteral("O'Neil 修理")));
    QCOMPARE(count(f.kind.table), 2);
    QVERIFY(orvtest::logEntries().isEmpty()); // declined: nothing deleted, nothing logged
    // With Yes queued, the next trigger deletes 0001 and writes one log entry carrying its code
    // and name.
    f.env.platform().answers.enqueue(Platform::Answer::Yes);
    list.action(QStringLiteral("tbDel"))->trigger();
    QCOMPARE(codes(list), QStringList{"0002"});
    QCOMPARE(list.countPanel()->text(), QStringLiteral("记录数：1"));
    QCOMPARE(orvtest::logEntries().value(0).second,
             QStringLiteral("删除") + f.kind.recordTitle + QStringLiteral("：0001 O'Neil 修理！"));

    // 修改 on an empty list is refused.
    f.env.platform().answers.enqueue(Platform::Answer::Yes);
    // Deleting the last unit first leaves the list empty for the 修改 check.
    list.action(QStringLiteral("tbDel"))->trigger();
    QVERIFY(codes(list).isEmpty());
    list.action(QStringLiteral("tbEdit"))->trigger();
    QCOMPARE(f.env.platform().lastText(), ListWindow::NothingToEditMessage);
}

void PartnerListTest::everyOperatorSeesEveryUnit_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("restricted");
    // Each kind runs twice, as administrator and as restricted operator, with rows named
    // word-admin and word-restricted.
    for (const PartnerKind &kind : PartnerKinds::all())
        for (const bool restricted : {false, true})
            QTest::addRow("%s-%s", qPrintable(kind.word), restricted ? "restricted" : "admin")
                << kind.word << restricted;
}

void PartnerListTest::everyOperatorSeesEveryUnit()
{
    QFETCH(QString, word);
    QFETCH(bool, restricted);
    const PartnerKind &kind = *PartnerKinds::byWord(word);
    // The program is logged in before any row is added, and the list is opened through the kind's
    // command.
    orvtest::LoggedInProgram program(restricted ? orvtest::Operator::Restricted
                                                : orvtest::Operator::Admin);
    QVERIFY(program.loggedIn());
    addUnit(kind, QStringLiteral("0001"), orvtest::PlainUnit);
    addUnit(kind, QStringLiteral("0002"), QStringLiteral("别的单位"));
    // qobject_cast gives null when the command opened some other window, which the QVERIFY
    // catches.
    auto *list = qobject_cast<PartnerListWindow *>(program.openCommand(kind.command));
    QVERIFY(list);
    QCOMPARE(list->objectName(), kind.listClass());
    // Both units show for either operator.
    QCOMPARE(codes(*list), (QStringList{"0001", "0002"}));
}

ORV_TEST(PartnerListTest)
#include "PartnerListTest.moc"
