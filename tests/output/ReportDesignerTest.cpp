/*
 * Tests the report designer dialog that DesignReport opens. The designer is modal, so each test
 * first hands onDesigner a check and only then calls DesignReport; the check runs once the window
 * named "ReportDesigner" is up. The check finds the widgets by object name (fieldList,
 * templateSource, livePreview, btnSave, btnClose) and drives them. After DesignReport returns, the
 * test looks at the template file under Qr in the environment's folder and at the messages the
 * platform recorded. Answers queued on the platform are handed out in order to the designer's save
 * questions.
 */
#include "OutputFixture.h"
#include "output/PrintReport.h"
#include "output/ReportTemplate.h"
#include "output/ReportValueProvider.h"
#include "support/ModalHelper.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace outputtest;

namespace {

// Gives 三月份 for memoDate and an empty string for every other name, so the preview has one known
// value to look for.
struct Answers : ReportValueProvider {
    QString reportValue(const QString &name) override
    {
        return name == QLatin1String("memoDate") ? QStringLiteral("三月份") : QString();
    }
};

// A file that cannot be opened reads as an empty string, so a comparison against it fails instead
// of stopping the test.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Only the direct children's column-0 texts, in tree order; grandchildren are not included.
QStringList childNames(QTreeWidgetItem *item)
{
    QStringList names;
    for (int i = 0; i < item->childCount(); ++i)
        names << item->child(i)->text(0);
    return names;
}

// Runs `check` on the designer once it is open and closes it afterwards whatever happened, so a
// failing check never leaves the test waiting on the modal window.
void onDesigner(bool *ran, std::function<void(QDialog *)> check)
{
    // The cast assumes the modal window with that name is a QDialog.
    orvtest::whenModalNamed(QStringLiteral("ReportDesigner"), [=](QWidget *widget) {
        auto *dialog = static_cast<QDialog *>(widget);
        // The guard also runs when a failed QVERIFY or QCOMPARE returns early from check. It
        // rejects the dialog only while it is still visible, so a check that already closed it is
        // left alone.
        const auto close = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->done(QDialog::Rejected);
        });
        // A failed check only returns from the inner lambda, so ran is set whenever the designer
        // was reached; QtTest reports the failure itself.
        check(dialog);
        *ran = true;
    });
}

} // namespace

// Each test runs against a fresh environment and the sample repairs opened by init.
class ReportDesignerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void offersFieldsAndVariablesAndSavesBack();
    void asksBeforeClosingWithChanges();
    void failedSaveIsShownAndKeepsTheEditorOpen();
    void namedSetsOfferTheirFieldsByName();
    void cleanup();

private:
    std::unique_ptr<TestEnvironment> m_env;
    // Opened in init from the environment's connection; dropped before the environment in both
    // init and cleanup.
    std::unique_ptr<DataSet> m_data;
};

void ReportDesignerTest::init()
{
    m_data.reset();
    m_env.reset(); // before the next one: each environment puts back the platform it found
    m_env = std::make_unique<TestEnvironment>();
    m_data = std::make_unique<DataSet>();
    DataModule &dm = m_env->connect();
    // Fails the test when the sample repairs cannot be written or read back.
    QVERIFY(openSampleRepairs(dm, *m_data));
}

void ReportDesignerTest::offersFieldsAndVariablesAndSavesBack()
{
    const QString original = QStringLiteral("<title>测试</title><p>{{memoDate}}</p>");
    // DesignReport("frTest") edits Qr/frTest.html under the environment, as the final comparison
    // shows, so the file is written there first.
    QDir().mkpath(m_env->path(QStringLiteral("Qr")));
    QFile file(m_env->path(QStringLiteral("Qr/frTest.html")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(original.toUtf8());
    file.close();

    bool ran = false;
    onDesigner(&ran, [&](QDialog *dialog) {
        auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("fieldList"));
        auto *source = dialog->findChild<QPlainTextEdit *>(QStringLiteral("templateSource"));
        auto *preview = dialog->findChild<QTextBrowser *>(QStringLiteral("livePreview"));
        QVERIFY(tree && source && preview);
        QCOMPARE(source->toPlainText(), original);
        // The preview renders the template through Answers, so {{memoDate}} shows as 三月份.
        QVERIFY(preview->toPlainText().contains(QStringLiteral("三月份")));

        // The variables group's title starts with a blank, and MatchExactly needs it.
        const QList<QTreeWidgetItem *> custom =
            tree->findItems(QStringLiteral(" 自定义变量"), Qt::MatchExactly);
        QCOMPARE(custom.size(), 1);
        QCOMPARE(childNames(custom.first()),
                 (QStringList{"sCurKHname", "memoDate", "memoCaption"}));
        // MatchRecursive is needed because field items sit under a set's top-level item (frxDM for
        // the default set).
        const QList<QTreeWidgetItem *> plate =
            tree->findItems(QStringLiteral("F_CPcode"), Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(plate.size(), 1);
        // Column 1 holds the grid title that repairColumns gives F_CPcode.
        QCOMPARE(plate.first()->text(1), QStringLiteral("车牌"));

        // A double click puts the field's placeholder at the cursor; the preview follows.
        source->moveCursor(QTextCursor::End);
        // The signal is emitted directly rather than simulated with the mouse. The cursor was
        // moved to the end, so the placeholder lands after the original text.
        emit tree->itemDoubleClicked(plate.first(), 0);
        QVERIFY(source->toPlainText().endsWith(QStringLiteral("{{F_CPcode}}")));
        // QTRY_VERIFY polls, because the preview may follow the edit after a delay rather than in
        // the same call.
        QTRY_VERIFY(preview->toPlainText().contains(QStringLiteral("粤A12345")));

        dialog->findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
        // Saving writes the editor text exactly as it stands.
        QCOMPARE(readFile(m_env->path(QStringLiteral("Qr/frTest.html"))), source->toPlainText());
        dialog->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        QVERIFY(!dialog->isVisible()); // saved: closes without asking
    });
    Answers answers;
    // DesignReport returns only once the dialog has closed, so the checks below see the final
    // state.
    DesignReport(QStringLiteral("frTest"), *m_data, &answers, repairColumns());
    QVERIFY(ran);
    QVERIFY(m_env->platform().shown.isEmpty());
    // Expected contents: the original text with the placeholder appended, since the cursor was at
    // the end.
    QCOMPARE(readFile(m_env->path(QStringLiteral("Qr/frTest.html"))), original + "{{F_CPcode}}");
}

void ReportDesignerTest::asksBeforeClosingWithChanges()
{
    // A template that is not there yet starts empty and is created by saving.
    bool ran = false;
    onDesigner(&ran, [&](QDialog *dialog) {
        auto *source = dialog->findChild<QPlainTextEdit *>(QStringLiteral("templateSource"));
        // frNew has no file yet, so the editor opens empty.
        QVERIFY(source->toPlainText().isEmpty());
        QTest::keyClicks(source, QStringLiteral("{{sCurKHname}}"));
        // The answer is queued before the click because the question is asked during the click.
        m_env->platform().answers.enqueue(Platform::Answer::No);
        dialog->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        QVERIFY(!dialog->isVisible());
    });
    Answers answers;
    DesignReport(QStringLiteral("frNew"), *m_data, &answers, repairColumns());
    QVERIFY(ran);
    // The only message shown is the save question, and No leaves no file behind.
    QCOMPARE(m_env->platform().texts(), QStringList{QStringLiteral("报表模板已修改，是否保存？")});
    QVERIFY(!QFile::exists(m_env->path(QStringLiteral("Qr/frNew.html"))));

    ran = false;
    onDesigner(&ran, [&](QDialog *dialog) {
        auto *source = dialog->findChild<QPlainTextEdit *>(QStringLiteral("templateSource"));
        QTest::keyClicks(source, QStringLiteral("{{memoDate}}"));
        // Yes saves before closing, creating Qr/frNew.html.
        m_env->platform().answers.enqueue(Platform::Answer::Yes);
        // Escape goes through the same question as the close button.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    });
    DesignReport(QStringLiteral("frNew"), *m_data, &answers, repairColumns());
    QVERIFY(ran);
    QCOMPARE(readFile(m_env->path(QStringLiteral("Qr/frNew.html"))),
             QStringLiteral("{{memoDate}}"));
}

void ReportDesignerTest::failedSaveIsShownAndKeepsTheEditorOpen()
{
    // A file where the template folder should be: nothing can be saved there.
    QFile blocker(m_env->path(QStringLiteral("Qr")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    bool ran = false;
    onDesigner(&ran, [&](QDialog *dialog) {
        auto *source = dialog->findChild<QPlainTextEdit *>(QStringLiteral("templateSource"));
        QTest::keyClicks(source, QStringLiteral("{{table}}"));
        dialog->findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
        // After a failed save the dialog stays open and exactly one error message is shown, with
        // the failure prefix.
        QVERIFY(dialog->isVisible());
        QCOMPARE(m_env->platform().shown.size(), 1);
        QVERIFY(m_env->platform().lastText().startsWith(QStringLiteral("报表模板保存失败：")));
        QCOMPARE(m_env->platform().shown[0].kind, Platform::MessageKind::Error);
        // Closing asks again; a second failure keeps the typed template on screen.
        m_env->platform().answers.enqueue(Platform::Answer::Yes);
        dialog->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        QVERIFY(dialog->isVisible());
        QCOMPARE(source->toPlainText(), QStringLiteral("{{table}}"));
    });
    // The value provider may be null.
    DesignReport(QStringLiteral("frTest"), *m_data, nullptr, repairColumns());
    QVERIFY(ran);
}

void ReportDesignerTest::namedSetsOfferTheirFieldsByName()
{
    DataSet vehicles;
    sampleVehicles(vehicles);
    // The default set is the repairs. The named set added after it has vehicle data at hand, so
    // its reader is left empty.
    ReportData report{m_data.get(), repairColumns(), nullptr, {}};
    report.sets.push_back({QStringLiteral("frxMain"), &vehicles, vehicleColumns(), {}});
    bool ran = false;
    onDesigner(&ran, [&](QDialog *dialog) {
        auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("fieldList"));
        auto *source = dialog->findChild<QPlainTextEdit *>(QStringLiteral("templateSource"));
        auto *preview = dialog->findChild<QTextBrowser *>(QStringLiteral("livePreview"));
        // The default set is listed first under the name frxDM; named sets follow in the order
        // they were added.
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("frxDM"));
        QTreeWidgetItem *master = tree->topLevelItem(1);
        QCOMPARE(master->text(0), QStringLiteral("frxMain"));
        QCOMPARE(childNames(master), (QStringList{"F_code", "F_pinPai", "F_BuyPrice"}));
        QCOMPARE(master->child(2)->text(1), QStringLiteral("购买金额"));

        // A named set's field goes in under the set's name and shows its current row.
        emit tree->itemDoubleClicked(master->child(0), 0);
        // frTwo has no file, so the editor held only the inserted placeholder, qualified with the
        // set's name.
        QCOMPARE(source->toPlainText(), QStringLiteral("{{frxMain.F_code}}"));
        // sampleVehicles leaves row 1 current, so the preview shows 浙A2 rather than 浙A1.
        QTRY_COMPARE(preview->toPlainText(), QStringLiteral("浙A2"));
        // Clearing the modified flag lets the guard close the dialog without a save question,
        // since no answer is queued here.
        source->document()->setModified(false);
    });
    DesignReport(QStringLiteral("frTwo"), report);
    QVERIFY(ran);
}

void ReportDesignerTest::cleanup()
{
    // Same order as init: the data set goes before the environment it was opened from.
    m_data.reset();
    m_env.reset();
}

ORV_TEST(ReportDesignerTest)
#include "ReportDesignerTest.moc"
