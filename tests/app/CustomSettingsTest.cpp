#include "app/CustomSettings.h"
#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/InputMethod.h"
#include "app/Settings.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QTest>

namespace {

// Sets the input method variables for one test and puts them back afterwards.
class ImeVariables {
public:
    ImeVariables(const QByteArray &qt, const QByteArray &gtk, const QByteArray &modifiers)
    {
        set("QT_IM_MODULE", qt);
        set("GTK_IM_MODULE", gtk);
        set("XMODIFIERS", modifiers);
    }
    ~ImeVariables()
    {
        for (const auto &[name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

private:
    void set(const char *name, const QByteArray &value)
    {
        m_saved.push_back({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    std::vector<std::pair<const char *, QByteArray>> m_saved;
};

} // namespace

class CustomSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void inputMethodsFound_data()
    {
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QByteArray>("qt");
        QTest::addColumn<QByteArray>("gtk");
        QTest::addColumn<QByteArray>("modifiers");
        QTest::addColumn<QStringList>("offered");

        QTest::newRow("none") << QStringList() << QByteArray() << QByteArray() << QByteArray()
                              << QStringList();
        QTest::newRow("programs in a fixed order")
            << QStringList{"ibus", "fcitx5"} << QByteArray() << QByteArray() << QByteArray()
            << QStringList{"fcitx5", "ibus"};
        QTest::newRow("named by the variables only")
            << QStringList() << QByteArray("fcitx") << QByteArray("ibus") << QByteArray("@im=fcitx")
            << QStringList{"fcitx", "ibus"};
        QTest::newRow("no framework named")
            << QStringList() << QByteArray("xim") << QByteArray("simple") << QByteArray("@im=none")
            << QStringList();
        QTest::newRow("program and variable agree")
            << QStringList{"fcitx5"} << QByteArray("fcitx5") << QByteArray("FCITX5") << QByteArray()
            << QStringList{"fcitx5"};
    }
    void inputMethodsFound()
    {
        QFETCH(QStringList, programs);
        QFETCH(QByteArray, qt);
        QFETCH(QByteArray, gtk);
        QFETCH(QByteArray, modifiers);
        QFETCH(QStringList, offered);
        TestEnvironment env;
        env.platform().installedPrograms = QSet<QString>(programs.begin(), programs.end());
        ImeVariables variables(qt, gtk, modifiers);
        QCOMPARE(installedInputMethods(), offered);
    }

    // A table that lost rows gets them back where they belong; nothing is written past row 14.
    void saveFillsAShortTable()
    {
        TestEnvironment env;
        env.connect();
        QVERIFY(dm().ExecSql(QStringLiteral("delete from KeyValue where F_ID > 12")));
        CustomSettings s = CustomSettings::current(Settings::program());
        s.captions[0] = QStringLiteral("车身颜色");
        s.decimals = {1, 2, 3};
        Settings settings = Settings::program();
        QCOMPARE(s.save(dm().db(), settings), QString());
        DataSet rows;
        dm().OpenQuery(QStringLiteral("select F_Value from KeyValue order by F_ID"), rows);
        QCOMPARE(rows.rowCount(), 14);
        QCOMPARE(rows.text(0, 0), QStringLiteral("车身颜色"));
        QCOMPARE(rows.text(11, 0), QStringLiteral("1"));
        QCOMPARE(rows.text(13, 0), QStringLiteral("3"));
        QCOMPARE(Globals::AmountFormat, QStringLiteral("￥,0.00#"));
    }
};

ORV_TEST(CustomSettingsTest)
#include "CustomSettingsTest.moc"
