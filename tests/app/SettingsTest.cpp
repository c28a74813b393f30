/*
 * Checks Settings, a typed view over an IniFile. Each Setting maps to the key and section that
 * older copies of the program wrote. Integers and flags are read from the key's text. A missing
 * file, a missing key or a null IniFile gives an empty string, zero or false. Writes go back into
 * the sections the file already has.
 */
#include "app/Settings.h"
#include "app/IniFile.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes text to config.ini inside dir and returns the path. If the file cannot be opened, the
// path is still returned, and the settings read from it would be the defaults.
QString write(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheFilesOlderCopiesWrote()
    {
        // The section spelled as older copies wrote it.
        QTemporaryDir dir;
        // These are the older key names: CurOperName, ds, ibak and ExportDir under [Config], and
        // bZDcode and bZDGDcode under [sys], with CRLF line ends and Chinese values.
        IniFile file(write(dir, "[Config]\r\nCurOperName=张三\r\nds=/数据/a.mdb\r\nibak=2\r\n"
                                "ExportDir=/导出\r\n[sys]\r\nbZDcode=1\r\nbZDGDcode=1\r\n"));
        const Settings settings(&file);
        QCOMPARE(settings.text(Setting::DatabasePath), QStringLiteral("/数据/a.mdb"));
        QCOMPARE(settings.text(Setting::LastOperator), QStringLiteral("张三"));
        QCOMPARE(settings.integer(Setting::AutoBackupMode), 2);
        QVERIFY(settings.flag(Setting::AutoCode));
        QVERIFY(settings.flag(Setting::AutoDocCode));
        QCOMPARE(settings.text(Setting::ExportFolder), QStringLiteral("/导出"));
    }

    void defaultsWithoutFileOrKey()
    {
        QTemporaryDir dir;
        IniFile empty(dir.filePath(QStringLiteral("none.ini")));
        // An IniFile whose file does not exist behaves the same as having no IniFile at all.
        for (const Settings &settings : {Settings(&empty), Settings(nullptr)}) {
            QCOMPARE(settings.text(Setting::DatabasePath), QString());
            QCOMPARE(settings.text(Setting::LastOperator), QString());
            QCOMPARE(settings.integer(Setting::AutoBackupMode), 0);
            QVERIFY(!settings.flag(Setting::AutoCode));
            QVERIFY(!settings.flag(Setting::AutoDocCode));
        }
        Settings none(nullptr);
        // Without an IniFile there is nowhere to write, so setText reports false.
        QVERIFY(!none.setText(Setting::LastOperator, QStringLiteral("admin")));
    }

    void writesReadBackIntoOneSection()
    {
        QTemporaryDir dir;
        // The file starts with the section spelled [Config], which the count at the end relies on.
        IniFile file(write(dir, "[Config]\r\nCurOperName=admin\r\n"));
        Settings settings(&file);
        QVERIFY(settings.setText(Setting::LastOperator, QStringLiteral("李四")));
        QVERIFY(settings.setText(Setting::DatabasePath, QStringLiteral("/b.mdb")));
        QVERIFY(settings.setInteger(Setting::AutoBackupMode, 3));
        QVERIFY(settings.setFlag(Setting::AutoCode, true));
        QCOMPARE(settings.text(Setting::LastOperator), QStringLiteral("李四"));
        QCOMPARE(settings.text(Setting::DatabasePath), QStringLiteral("/b.mdb"));
        QCOMPARE(settings.integer(Setting::AutoBackupMode), 3);
        QVERIFY(settings.flag(Setting::AutoCode));
        QFile text(file.path());
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QByteArray written = text.readAll();
        // Exactly one [Config] or [config] after the writes shows that the existing section was
        // reused rather than a second one added. The AutoCode flag went into a single new or
        // existing [sys].
        QCOMPARE(written.count("[Config]") + written.count("[config]"), 1);
        QCOMPARE(written.count("[sys]"), 1);
    }
};

ORV_TEST(SettingsTest)
#include "SettingsTest.moc"
