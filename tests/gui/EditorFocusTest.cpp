// Every editor opens with the focus in its first input, and Tab and Enter visit the inputs in the
// order the operator fills them in, then 连续新增 or the navigator, 确定 and 取消.
#include "app/DataModule.h"
#include "db/DataSet.h"
#include "db/PartnerKinds.h"
#include "db/RecordKinds.h"
#include "forms/EditorDialog.h"
#include "partners/EmployeeEditor.h"
#include "partners/PartnerEditor.h"
#include "records/RecordEditor.h"
#include "support/ModalHelper.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "vehicles/VehicleEditor.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using MakeEditor = std::function<EditorDialog *()>;

struct EditorCase {
    QString table;
    QString keyField;   // a row to change has a value there
    QStringList inputs; // the tab stops among the inputs, in order
    QString lockedWhenChanging;
    MakeEditor make;
};

const QStringList AddStrip{"CheckBox1", "Button1", "Button2"};
const QStringList ChangeStrip{"nbFirst", "nbPrior", "nbNext", "nbLast", "Button1", "Button2"};

// The named control that has the focus (a drop-down's or a picker's inner line edit stands for
// its control).
QString focusedName()
{
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return {};
}

QStringList recordStops(const RecordKind &kind)
{
    QStringList stops{RecordKinds::PlateControl};
    bool paged = false;
    for (const RecordInput &row : kind.inputs) {
        paged = paged || row.page > 0;
        const bool date =
            row.kind == RecordInputKind::Date || row.kind == RecordInputKind::OptionalDate;
        const bool picture =
            row.kind == RecordInputKind::Picture || row.kind == RecordInputKind::PictureName;
        // Dates are picked by the mouse; the computed distance is no input; the other pages
        // are not shown.
        if (!date && !picture && !row.readOnly && row.page == 0)
            stops << row.control;
    }
    if (paged)
        stops << QStringLiteral("PageControl1");
    return stops;
}

void addEditors()
{
    QTest::addColumn<EditorCase>("editor");
    QTest::newRow("vehicle") << EditorCase{
        "T_cars",
        "F_Code",
        {"edtCode",     "cbbPinPai",    "edtDipan",   "dtpSCdate",  "cbbYanSE",
         "Memo1",       "cbUseFlag",    "edtXingHao", "cbbType",    "edtFDJcode",
         "edtZaizhong", "edtZuoWei",    "ceBuyPrice", "dtpBuyDate", "cbbJSempname",
         "cbbGSoffice", "PageControl1", "edtZF1",     "edtZF2",     "edtZF3",
         "edtZF4",      "edtZF5",       "rceSZ1",     "rceSZ2",     "rceSZ3"},
        "edtCode",
        [] { return new VehicleEditor; }};
    for (const RecordKind &kind : RecordKinds::all())
        QTest::newRow(qPrintable(kind.word))
            << EditorCase{kind.table, "F_CPcode", recordStops(kind), {}, [&kind] {
                              return new RecordEditor(kind);
                          }};
    for (const PartnerKind &kind : PartnerKinds::all())
        QTest::newRow(qPrintable(kind.word))
            << EditorCase{kind.table,
                          "F_code",
                          {"edtcode", "edtName", "edtEmpName", "cbbZWname", "cbbSex", "edtPhone",
                           "edtHandPhone", "edtFax", "edtPostcode", "edtQQ", "edtMSN", "edtAddress",
                           "edtEmail", "Button4", "Memo1", "cbUseFlag"},
                          "edtcode",
                          [&kind] { return new PartnerEditor(kind); }};
    QTest::newRow("employee") << EditorCase{
        "T_employee",
        "F_code",
        {"edtCode", "edtName", "cbbSex", "cbbDept", "cbbXueLI", "edtSFZcode", "dtpSRdate",
         "edtJiguan", "dtpRZdate", "edtAddress", "edtPhone", "edtHandPhone", "edtJSZcode",
         "dtpLZdate", "cbbZJcltype", "cbbJSnl", "Memo1", "cbUseFlag"},
        "edtCode",
        [] { return new EmployeeEditor; }};
}

// Walks the expected stops: Enter on the inputs (Tab where Enter belongs to the control: a memo
// takes it as a line break, a push button is pressed by it).
void walk(const QStringList &expected)
{
    QTRY_COMPARE(focusedName(), expected.first());
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QWidget *focus = QApplication::focusWidget();
        const bool enterBelongsToIt = qobject_cast<QPlainTextEdit *>(focus) ||
                                      qobject_cast<QPushButton *>(focus) ||
                                      expected.at(i - 1) == QLatin1String("CheckBox1");
        QTest::keyClick(focus, enterBelongsToIt ? Qt::Key_Tab : Qt::Key_Return);
        QCOMPARE(focusedName(), expected.at(i));
    }
}

} // namespace

Q_DECLARE_METATYPE(EditorCase)

class EditorFocusTest : public QObject {
    Q_OBJECT

    // Opens the editor modally and runs `act` in it, once it is the active window.
    static bool inEditor(EditorDialog &editor, bool change,
                         const std::function<void(EditorDialog &)> &act)
    {
        bool ran = false;
        orvtest::whenModalNamed(editor.objectName(), [&](QWidget *) {
            QApplication::setActiveWindow(&editor);
            if (QTest::qWaitForWindowActive(&editor))
                act(editor);
            ran = true;
            editor.reject();
        });
        editor.OpenEditor(change);
        return ran;
    }

private slots:
    void newRecordStartsInTheFirstInput_data() { addEditors(); }
    void newRecordStartsInTheFirstInput()
    {
        QFETCH(EditorCase, editor);
        TestEnvironment env;
        env.connect();
        std::unique_ptr<EditorDialog> dialog(editor.make());
        QVERIFY(inEditor(*dialog, false, [&](EditorDialog &) {
            walk(editor.inputs + AddStrip);
            // Typing at once goes into the first input.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focusedName(), editor.inputs.first());
        }));
    }

    void changedRecordStartsInTheFirstInputItCanChange_data() { addEditors(); }
    void changedRecordStartsInTheFirstInputItCanChange()
    {
        QFETCH(EditorCase, editor);
        TestEnvironment env;
        env.connect();
        QVERIFY(orvtest::addRow(editor.table, {{editor.keyField, QStringLiteral("0001")}}) > 0);
        DataSet rows;
        QVERIFY(dm().OpenQuery(QStringLiteral("select * from ") + editor.table, rows));
        QCOMPARE(rows.rowCount(), 1);
        std::unique_ptr<EditorDialog> dialog(editor.make());
        dialog->setSource(&rows);
        QStringList stops = editor.inputs;
        stops.removeAll(editor.lockedWhenChanging);
        QVERIFY(inEditor(*dialog, true, [&](EditorDialog &) { walk(stops + ChangeStrip); }));
    }
};

ORV_TEST(EditorFocusTest)
#include "EditorFocusTest.moc"
