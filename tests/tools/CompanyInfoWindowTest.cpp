/*
 * Tests the company information window against a connected test database. It is opened from the
 * main window's command 101, saved with quotes and Chinese text, saved while writes to SysInfo are
 * refused, saved into an emptied SysInfo, and double-clicked on its e-mail and home-page boxes.
 * The helpers find child widgets by object name and set text directly rather than typing it.
 * CompanyWindow connects a TestEnvironment before it builds the window. storedRows snapshots every
 * SysInfo column so a test can show that nothing was written.
 */
#include "tools/CompanyInfoWindow.h"
#include "app/CompanyInfo.h"
#include "app/DataModule.h"
#include "app/Globals.h"
#include "mainwin/MainWindow.h"
#include "support/ModalHelper.h"
#include "support/OperatorFixture.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/program/ProgramFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Every column of the company rows, to tell that nothing changed.
QStringList storedRows()
{
    DataSet rows;
    // Ordering by F_ID makes two snapshots comparable element by element. The cells of all rows
    // are flattened into one list, row after row.
    dm().OpenQuery(QStringLiteral("select * from SysInfo order by F_ID"), rows);
    QStringList texts;
    for (int row = 0; row < rows.rowCount(); ++row) {
        for (int column = 0; column < rows.columnCount(); ++column)
            texts << rows.text(row, column);
    }
    return texts;
}

QLineEdit *edit(QWidget *window, const char *name)
{
    // findChild searches the whole widget tree under window and returns null when no QLineEdit has
    // that object name.
    return window->findChild<QLineEdit *>(QString::fromLatin1(name));
}

void click(QWidget *window, const char *button)
{
    // The click lands at the button's centre, so clicked fires only if the button is shown and
    // enabled.
    QTest::mouseClick(window->findChild<QPushButton *>(QString::fromLatin1(button)),
                      Qt::LeftButton);
}

// QTest types Latin-1 only; the Chinese texts are set as an input method would commit them.
void type(QLineEdit *box, const QString &text)
{
    // The box gets focus first, as it would when an input method commits text into the focused
    // box.
    box->setFocus();
    box->setText(text);
}

// Members are built in declaration order, so env exists before the window, and the window is
// destroyed before env. connect() runs in the constructor body, before the window is made, so the
// window reads the connected database.
struct CompanyWindow {
    TestEnvironment env;
    std::unique_ptr<CompanyInfoWindow> window;

    CompanyWindow()
    {
        env.connect();
        window = std::make_unique<CompanyInfoWindow>();
        window->show();
    }
};

} // namespace

class CompanyInfoWindowTest : public QObject {
    Q_OBJECT
private slots:
    void clearThenCloseChangesNothing();
    void savesWhatWasTypedWithQuotes();
    void failedSaveKeepsTheTyping();
    void saveAddsTheMissingRow();
    void doubleClickOpensTheAddress_data();
    void doubleClickOpensTheAddress();
};

// Through the main window's command, as the operator opens it.
void CompanyInfoWindowTest::clearThenCloseChangesNothing()
{
    orvtest::LoggedInProgram program;
    QVERIFY(program.loggedIn());
    // SQL doubles the apostrophe, so F_Code holds O'Neil 车队 and the window must show it without
    // the doubling.
    dm().ExecSql(QStringLiteral("update SysInfo set F_Code = 'O''Neil 车队', F_Mem = '简介'"));
    const QStringList before = storedRows();
    bool done = false;
    QStringList shown;
    // The handler is registered before the command opens the window. done shows that it actually
    // ran.
    orvtest::whenModalNamed(QStringLiteral("TFrmUserInfo"), [&](QWidget *window) {
        QCOMPARE(edit(window, "edtCode")->text(), QStringLiteral("O'Neil 车队"));
        click(window, "btnClear");
        const auto *w = static_cast<CompanyInfoWindow *>(window);
        shown = w->values();
        click(window, "btnClose");
        done = true;
    });
    program.openCommand(101);
    QVERIFY(done);
    // Clearing must empty every field's box: values() holds one empty string for each CompanyInfo
    // field. SysInfo itself is untouched, and opening the window added the log entry checked last.
    QCOMPARE(shown, QStringList(int(CompanyInfo::fields().size()), QString()));
    QCOMPARE(storedRows(), before);
    QCOMPARE(orvtest::logEntries().constLast().second, QStringLiteral("公司信息管理！"));
}

void CompanyInfoWindowTest::savesWhatWasTypedWithQuotes()
{
    CompanyWindow w;
    QWidget *window = w.window.get();
    // The blanks at both ends are trimmed on saving. The quotes and the SQL-like tail must be
    // stored literally, as the expected name below shows.
    type(edit(window, "edtCode"), QStringLiteral("  O'Neil's 车队 '; drop table SysInfo; -- "));
    type(edit(window, "edtEmail"), QStringLiteral("fleet@example.com"));
    window->findChild<QPlainTextEdit *>(QStringLiteral("Mem"))
        ->setPlainText(QStringLiteral("第一行\n它's 第二行"));
    click(window, "btnSave");

    // Success is reported through the scripted platform, the window stays open, and
    // Globals::CompanyName takes the saved name.
    QCOMPARE(w.env.platform().lastText(), QStringLiteral("当前更改成功！"));
    QVERIFY(window->isVisible());
    const QString name = QStringLiteral("O'Neil's 车队 '; drop table SysInfo; --");
    QCOMPARE(dm().QueryString(QStringLiteral("select F_Code from SysInfo")), name);
    QCOMPARE(dm().QueryString(QStringLiteral("select F_Email from SysInfo")),
             QStringLiteral("fleet@example.com"));
    QCOMPARE(dm().QueryString(QStringLiteral("select F_Mem from SysInfo")),
             QStringLiteral("第一行\n它's 第二行"));
    QCOMPARE(Globals::CompanyName, name);

    // 修改 shows the stored values again, discarding what was typed since.
    type(edit(window, "edtCode"), QStringLiteral("未保存"));
    // Without re-reading, the box would still hold 未保存.
    click(window, "btnEdit");
    QCOMPARE(edit(window, "edtCode")->text(), name);
}

void CompanyInfoWindowTest::failedSaveKeepsTheTyping()
{
    CompanyWindow w;
    QWidget *window = w.window.get();
    // CompanyName starts from a known value, so the test can show that a failed save leaves it
    // unchanged.
    Globals::CompanyName = QStringLiteral("旧名称");
    const QStringList before = storedRows();
    // refuseWrites makes writes to SysInfo fail. allowWrites is restored before storedRows queries
    // the table again.
    QVERIFY(orvtest::refuseWrites(QStringLiteral("SysInfo")));
    type(edit(window, "edtCode"), QStringLiteral("新名称"));
    click(window, "btnSave");

    QCOMPARE(w.env.platform().lastText(), QStringLiteral("保存失败，请检测数据库连接！"));
    // The typed name stays in the box so the operator can save again once the database answers.
    QCOMPARE(edit(window, "edtCode")->text(), QStringLiteral("新名称"));
    QCOMPARE(Globals::CompanyName, QStringLiteral("旧名称"));
    QVERIFY(orvtest::allowWrites(QStringLiteral("SysInfo")));
    QCOMPARE(storedRows(), before);
}

// A file whose company row is gone still keeps what is saved, rather than reporting success.
void CompanyInfoWindowTest::saveAddsTheMissingRow()
{
    CompanyWindow w;
    // With every company row deleted, the save has to insert a row. Updating would match nothing.
    QVERIFY(dm().ExecSql(QStringLiteral("delete from SysInfo")));
    type(edit(w.window.get(), "edtCode"), QStringLiteral("新公司"));
    click(w.window.get(), "btnSave");
    // Exactly one row results.
    QCOMPARE(dm().QueryInt(QStringLiteral("select count(*) from SysInfo")), 1);
    QCOMPARE(dm().QueryString(QStringLiteral("select F_Code from SysInfo")),
             QStringLiteral("新公司"));
}

void CompanyInfoWindowTest::doubleClickOpensTheAddress_data()
{
    // Each row gives the box's object name, the text put into it, and the one URL expected. E-mail
    // URLs carry a trailing ?subject.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened"); // empty: nothing opened

    // E-mail: after the "@" more than three characters, its first dot before the last three.
    QTest::newRow("plain address") << "edtEmail"
                                   << "li.ming@fleet.com.cn"
                                   << "mailto:li.ming@fleet.com.cn?subject";
    // Blanks around the address are trimmed before it is checked and opened.
    QTest::newRow("blanks around") << "edtEmail"
                                   << "  a_b-c@163.com "
                                   << "mailto:a_b-c@163.com?subject";
    // After the @, bc.com has six characters, and its dot (the third character) comes before the
    // last three, com, so it opens.
    QTest::newRow("dot three from the end") << "edtEmail"
                                            << "a@bc.com"
                                            << "mailto:a@bc.com?subject";
    // b.cn has four characters after the @, but its dot is the first of the last three, .cn, so it
    // is not before them.
    QTest::newRow("four after @, dot second") << "edtEmail"
                                              << "a@b.cn"
                                              << "";
    // qq.cn's only dot starts the last three characters, so nothing opens.
    QTest::newRow("dot two from the end") << "edtEmail"
                                          << "a@qq.cn"
                                          << "";
    QTest::newRow("only dot two from the end") << "edtEmail"
                                               << "li@fleet.cn"
                                               << "";
    // Only three characters follow the @, which is not more than three.
    QTest::newRow("three after @") << "edtEmail"
                                   << "a@b.c"
                                   << "";
    QTest::newRow("no dot after @") << "edtEmail"
                                    << "a@example"
                                    << "";
    QTest::newRow("nothing before @") << "edtEmail"
                                      << "@example.com"
                                      << "";
    QTest::newRow("no @") << "edtEmail"
                          << "example.com"
                          << "";
    // These rows have a valid part after the @ but are refused because of what comes before it.
    QTest::newRow("two dots") << "edtEmail"
                              << "a..b@example.com"
                              << "";
    QTest::newRow("blank inside") << "edtEmail"
                                  << "a b@example.com"
                                  << "";
    QTest::newRow("Chinese letters") << "edtEmail"
                                     << "李@example.com"
                                     << "";
    // An empty box opens nothing.
    QTest::newRow("empty mail") << "edtEmail"
                                << ""
                                << "";
    // Home page: the web's scheme in front unless it names one already.
    QTest::newRow("bare host") << "edtHomepage"
                               << " www.fleet.cn "
                               << "http://www.fleet.cn";
    // A scheme already given is kept as typed, path included.
    QTest::newRow("with http") << "edtHomepage"
                               << "http://www.fleet.cn/a"
                               << "http://www.fleet.cn/a";
    QTest::newRow("with https") << "edtHomepage"
                                << "https://fleet.cn"
                                << "https://fleet.cn";
    // A home page of blanks only opens nothing.
    QTest::newRow("empty page") << "edtHomepage"
                                << "  "
                                << "";
}

void CompanyInfoWindowTest::doubleClickOpensTheAddress()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    CompanyWindow w;
    // The window must be exposed before the double click can reach the box.
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    // The box name from the data row is converted to Latin-1 bytes for edit().
    QLineEdit *input = edit(w.window.get(), box.toLatin1().constData());
    input->setText(typed);
    QTest::mouseDClick(input, Qt::LeftButton);
    // openedUrls gathers every URL the window asked the platform to open. A double click must add
    // none or exactly one.
    const QList<QUrl> urls = w.env.platform().openedUrls;
    if (opened.isEmpty()) {
        QVERIFY(urls.isEmpty());
    } else {
        QCOMPARE(urls.size(), 1);
        QCOMPARE(urls.first().toString(), opened);
    }
}

ORV_TEST(CompanyInfoWindowTest)
#include "CompanyInfoWindowTest.moc"
