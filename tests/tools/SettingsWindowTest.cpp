/*
 * Drives the settings window through its widgets, found by object name, against a connected test
 * database with a started session. It checks what reaches the KeyValue table, the Globals formats
 * and the program settings. Each test builds a LoggedIn fixture before constructing the window, so
 * the window loads its values from that database and session. Tests compare keyValueRows()
 * snapshots taken before and after to show that btnClose, a refused write or a refusing group
 * leaves the table as it was. The last test passes its own list of SettingsGroup objects to show
 * how one failed check() holds back every group's save.
 */
#include "tools/SettingsWindow.h"
#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/Settings.h"
#include "session/Session.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "tools/CustomSettingsGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

// Reads F_Value of every KeyValue row in F_ID order, so a list index stands for a row position. An
// empty table gives an empty list, and QStringList::value(n) past the end gives an empty string
// instead of failing.
QStringList keyValueRows()
{
    DataSet rows;
    dm().OpenQuery(QStringLiteral("select F_Value from KeyValue order by F_ID"), rows);
    QStringList texts;
    for (int row = 0; row < rows.rowCount(); ++row)
        texts << rows.text(row, 0);
    return texts;
}

// Finds a child by object name and type; a missing name or a child of another type gives nullptr.
template <typename T> T *input(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

// QTest::mouseClick delivers press and release synchronously, so the button's handlers have run by
// the time this returns.
void click(QWidget *window, const char *button)
{
    QTest::mouseClick(input<QPushButton>(window, button), Qt::LeftButton);
}

// A logged-in session over a fresh database, as the main window would open the window.
void login()
{
    Session::StartSession(QStringLiteral("admin"), nullptr);
}

// The constructor connects the environment before login() starts the session. The environment
// lives as long as the fixture, so the test database lasts to the end of each test.
struct LoggedIn {
    TestEnvironment env;

    LoggedIn()
    {
        env.connect();
        login();
    }
};

// A further group of settings that refuses 确定 while its box is empty.
class RequiredGroup : public SettingsGroup {
public:
    // Builds a single page and keeps a pointer to its line edit, so check() and the test can reach
    // the box later. The page is parented to the given widget, which owns it.
    QList<Page> makePages(QWidget *parent) override
    {
        auto *page = new QWidget(parent);
        box = new QLineEdit(page);
        box->setObjectName(QStringLiteral("edtRequired"));
        return {{QStringLiteral("提醒"), page}};
    }
    void load() override {}
    // Message and focus are filled in on every call; only the return value tells refusal from
    // acceptance, and it refuses just while the box is empty.
    bool check(QString *message, QWidget **focus) override
    {
        *message = QStringLiteral("必须填写！");
        *focus = box;
        return !box->text().isEmpty();
    }
    QString save() override
    {
        ++saves;
        return {};
    }
    // Set by makePages(); stays null until the window has asked for the pages.
    QLineEdit *box = nullptr;
    // Counts save() calls, so the test can prove that a refused check kept this group from saving.
    int saves = 0;
};

} // namespace

class SettingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheSessionsSettings();
    void okStoresEverySettingForTheNextLogin();
    void closeStoresNothing();
    void failedSaveKeepsTheWindowAndTheSession();
    void aRefusingGroupStopsEverySave();
};

// The input method text and the platform's program list are set before the window is built. The
// combo box then shows the stored text as current and offers the installed program as a choice.
void SettingsWindowTest::showsTheSessionsSettings()
{
    LoggedIn s;
    Settings::program().setText(Setting::InputMethod, QStringLiteral("我的输入法"));
    s.env.platform().installedPrograms = {QStringLiteral("fcitx5")};
    SettingsWindow window;
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("自定义设置"));
    QCOMPARE(input<QLineEdit>(&window, "edtZF1")->text(), QStringLiteral("字符项一"));
    QCOMPARE(input<QLineEdit>(&window, "edtRQ3")->text(), QStringLiteral("日期项三"));
    QCOMPARE(input<QSpinBox>(&window, "rsTotal")->value(), 2);
    QCOMPARE(input<QSpinBox>(&window, "rsTotal")->maximum(), 8);
    auto *ime = input<QComboBox>(&window, "cbbImeName");
    QCOMPARE(ime->currentText(), QStringLiteral("我的输入法"));
    QVERIFY(ime->findText(QStringLiteral("fcitx5")) >= 0);
    QVERIFY(!input<QCheckBox>(&window, "cbZDcode")->isChecked());
    QStringList titles;
    // Collects tab captions in order, so the comparison also fixes the order of the pages.
    for (int i = 0; i < window.pages()->count(); ++i)
        titles << window.pages()->tabText(i);
    QCOMPARE(titles, (QStringList{"小数位数", "自定义项目", "到期提醒"}));
}

void SettingsWindowTest::okStoresEverySettingForTheNextLogin()
{
    LoggedIn s;
    // Index 14 is read before editing because no widget changed here writes it. It must come back
    // equal to this value, whatever the test data holds.
    const QString row15 = keyValueRows().value(14);
    SettingsWindow window;
    window.show();
    input<QLineEdit>(&window, "edtZF1")->setText(QStringLiteral("O'Brien 的项"));
    // The leading and trailing spaces must come back in row index 6, which shows the save stores
    // the text untrimmed.
    input<QLineEdit>(&window, "edtSZ2")->setText(QStringLiteral("  载客 "));
    // These three values land in rows 11 to 13 as "0", "4" and "3", in this order.
    input<QSpinBox>(&window, "rsAmount")->setValue(0);
    input<QSpinBox>(&window, "rsPrice")->setValue(4);
    input<QSpinBox>(&window, "rsTotal")->setValue(3);
    input<QComboBox>(&window, "cbbImeName")->setCurrentText(QStringLiteral("fcitx5"));
    input<QCheckBox>(&window, "cbZDcode")->setChecked(true);
    click(&window, "btnOk");

    // lastText() is the most recent message shown through the scripted platform, so this checks
    // the message after the save, not an earlier one.
    QCOMPARE(s.env.platform().lastText(), QStringLiteral("当前软件设置更改成功！"));
    QCOMPARE(window.result(), int(QDialog::Accepted));
    const QStringList rows = keyValueRows();
    QCOMPARE(rows.value(0), QStringLiteral("O'Brien 的项"));
    QCOMPARE(rows.value(6), QStringLiteral("  载客 "));
    QCOMPARE(rows.mid(11, 3), (QStringList{"0", "4", "3"}));
    QCOMPARE(rows.value(14), row15);
    QCOMPARE(Globals::AmountFormat, QStringLiteral("￥,0.00#"));
    QCOMPARE(Globals::PriceFormat, QStringLiteral("￥,0.00##"));
    QCOMPARE(Globals::QuantityFormat, QStringLiteral("0."));
    QCOMPARE(Globals::KeyValues[1], QStringLiteral("O'Brien 的项"));

    // The next session reads the same back.
    Globals::Reset();
    login();
    QCOMPARE(Globals::KeyValues[1], QStringLiteral("O'Brien 的项"));
    QCOMPARE(Globals::AmountFormat, QStringLiteral("￥,0.00#"));
    const Settings settings = Settings::program();
    QCOMPARE(settings.text(Setting::InputMethod), QStringLiteral("fcitx5"));
    // AutoCode was ticked through cbZDcode and AutoDocCode was left alone, so only the first flag
    // reads back as set.
    QVERIFY(settings.flag(Setting::AutoCode));
    QVERIFY(!settings.flag(Setting::AutoDocCode));
}

// A text, a number and a tick are changed before closing. None of them may reach the table, the
// globals or the program settings.
void SettingsWindowTest::closeStoresNothing()
{
    LoggedIn s;
    const QStringList before = keyValueRows();
    SettingsWindow window;
    window.show();
    input<QLineEdit>(&window, "edtZF1")->setText(QStringLiteral("改了"));
    input<QSpinBox>(&window, "rsTotal")->setValue(5);
    input<QCheckBox>(&window, "cbZDGDcode")->setChecked(true);
    click(&window, "btnClose");
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QCOMPARE(keyValueRows(), before);
    // ￥,0.00 is the amount format the fixture starts with; the failed-save test expects the same.
    QCOMPARE(Globals::AmountFormat, QStringLiteral("￥,0.00"));
    QVERIFY(!Settings::program().flag(Setting::AutoDocCode));
    // An empty shown list means no message was asked for at all, not even a confirmation.
    QVERIFY(s.env.platform().shown.isEmpty());
}

void SettingsWindowTest::failedSaveKeepsTheWindowAndTheSession()
{
    LoggedIn s;
    const QStringList before = keyValueRows();
    // From here the KeyValue table rejects writes, so the click on btnOk has to take its failure
    // path.
    QVERIFY(orvtest::refuseWrites(QStringLiteral("KeyValue")));
    SettingsWindow window;
    window.show();
    input<QLineEdit>(&window, "edtZF1")->setText(QStringLiteral("新名称"));
    input<QSpinBox>(&window, "rsTotal")->setValue(4);
    input<QCheckBox>(&window, "cbZDcode")->setChecked(true);
    click(&window, "btnOk");

    QCOMPARE(s.env.platform().lastText(), QStringLiteral("保存失败，请检测数据库连接！"));
    QVERIFY(window.isVisible());
    QCOMPARE(input<QLineEdit>(&window, "edtZF1")->text(), QStringLiteral("新名称"));
    QCOMPARE(Globals::AmountFormat, QStringLiteral("￥,0.00"));
    QCOMPARE(Globals::KeyValues[1], QStringLiteral("字符项一"));
    QVERIFY(!Settings::program().flag(Setting::AutoCode));
    // Writes are allowed again before the final read. Matching the snapshot shows that no row was
    // partly written before the refusal.
    QVERIFY(orvtest::allowWrites(QStringLiteral("KeyValue")));
    QCOMPARE(keyValueRows(), before);
}

// CustomSettingsGroup supplies two pages and RequiredGroup one, hence a count of 3. The refusing
// page is index 2.
void SettingsWindowTest::aRefusingGroupStopsEverySave()
{
    LoggedIn s;
    const QStringList before = keyValueRows();
    std::vector<std::unique_ptr<SettingsGroup>> groups;
    groups.push_back(std::make_unique<CustomSettingsGroup>());
    // The raw pointer is kept before ownership moves into the vector and then into the window. It
    // stays usable while the window lives.
    auto *required = new RequiredGroup;
    groups.push_back(std::unique_ptr<SettingsGroup>(required));
    SettingsWindow window(std::move(groups), nullptr);
    window.show();
    QCOMPARE(window.pages()->count(), 3);
    input<QLineEdit>(&window, "edtZF1")->setText(QStringLiteral("改了"));
    click(&window, "btnOk");

    // The custom group passed its own check, yet the rows are unchanged: one failing check() stops
    // every group from saving. The window also turns to the refusing group's page.
    QCOMPARE(s.env.platform().lastText(), QStringLiteral("必须填写！"));
    QVERIFY(window.isVisible());
    QCOMPARE(window.pages()->currentIndex(), 2);
    QCOMPARE(keyValueRows(), before);
    QCOMPARE(required->saves, 0);

    // With the box filled, check() passes, so the second click saves both groups, once each.
    required->box->setText(QStringLiteral("7"));
    click(&window, "btnOk");
    QCOMPARE(required->saves, 1);
    QCOMPARE(keyValueRows().value(0), QStringLiteral("改了"));
}

ORV_TEST(SettingsWindowTest)
#include "SettingsWindowTest.moc"
