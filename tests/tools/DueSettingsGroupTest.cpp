// The settings window's page 到期提醒: the thresholds in force, kept by 确定 for the board.
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "tools/DueSettingsGroup.h"

#include <QSpinBox>
#include <QtTest>

class DueSettingsGroupTest : public QObject {
    Q_OBJECT

private slots:
    // makePages builds the page's widgets into window, so the spin boxes are found there. load
    // then shows the default thresholds.
    void showsAndKeepsTheThresholds()
    {
        TestEnvironment env;
        QWidget window;
        DueSettingsGroup group;
        QCOMPARE(group.makePages(&window).value(0).title, QStringLiteral("到期提醒"));
        group.load();
        QCOMPARE(group.typed(), DueThresholds());
        // Only soonDays and maxKmPerDay change. save returns an empty string when it succeeds,
        // after which DueThresholds::program() holds the new values and the other thresholds keep
        // their defaults.
        window.findChild<QSpinBox *>(QStringLiteral("seSoonDays"))->setValue(10);
        window.findChild<QSpinBox *>(QStringLiteral("seMaxKmPerDay"))->setValue(800);
        QCOMPARE(group.save(), QString());
        DueThresholds expected;
        expected.soonDays = 10;
        expected.maxKmPerDay = 800;
        QCOMPARE(DueThresholds::program(), expected);
    }
};

ORV_TEST(DueSettingsGroupTest)
#include "DueSettingsGroupTest.moc"
