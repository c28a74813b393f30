/*
 * Tests the template renderer, the HTML table and totals builder, and the printing path. Repairs
 * gives each test its own environment, with a fixed clock, a company name and the two sample
 * repairs, and renders sources with the grid's columns. intercept installs a PrintPreviewDialog
 * interceptor so PrintReport shows no window. The interceptor records the title, the page count
 * and the pages' plain text, and writes the pages to a PDF whose text pdfText extracts. Tests skip
 * their PDF checks when that text is null. NamedSets adds vehicles and repair sets under names and
 * counts how often each set that is read on demand gets read.
 */
#include "OutputFixture.h"
#include "app/Globals.h"
#include "output/PrintPreviewDialog.h"
#include "output/PrintReport.h"
#include "output/ReportPages.h"
#include "output/ReportTables.h"
#include "output/ReportTemplate.h"
#include "output/ReportValueProvider.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace outputtest;

namespace {

// Records every name asked, in order, and returns the stored value or an empty string.
struct Answers : ReportValueProvider {
    QMap<QString, QString> values;
    QStringList asked;
    QString reportValue(const QString &name) override
    {
        asked << name;
        return values.value(name);
    }
};

// Repairs in a database of their own, sorted as a window would have them.
struct Repairs {
    TestEnvironment env;
    DataSet data;
    Repairs()
    {
        // The fixed clock makes {{PrintDate}} render as 2009年03月31日.
        env.platform().clock = QDateTime(QDate(2009, 3, 31), QTime(9, 0));
        // Globals::CompanyName is what {{sCurKHname}} shows when the provider gives nothing for
        // it, so it is set for each test.
        Globals::CompanyName = QStringLiteral("澄舟运输公司");
        DataModule &dm = env.connect();
        // A constructor cannot use QVERIFY, so failure aborts the whole run.
        if (!openSampleRepairs(dm, data))
            qFatal("no repairs");
    }
    // Passing {} for columns renders values as stored, without grid formats.
    QString render(const QString &source, ReportValueProvider *provider = nullptr,
                   std::vector<GridColumn> columns = repairColumns())
    {
        return ReportTemplate::render(source, ReportData{&data, std::move(columns), provider});
    }
    // Qr/<name>.html under the environment is where ReportTemplate::load and {{>name}} find
    // templates, as the include and PDF tests show.
    void writeTemplate(const QString &name, const QString &text)
    {
        QDir().mkpath(env.path(QStringLiteral("Qr")));
        QFile file(env.path(QStringLiteral("Qr/%1.html").arg(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            qFatal("cannot write a template");
    }
    void installShippedTemplates()
    {
        if (!env.installShippedTemplates())
            qFatal("cannot install the shipped templates");
    }
};

// The repairs as the default set, with vehicles as "frxMain" (the second current), the repairs
// again as "frxDetail1" and "frxDetail2" read on demand, and "frxEmpty", which has no rows.
struct NamedSets {
    Repairs repairs;
    DataSet vehicles;
    int detailReads = 0;
    int unnamedReads = 0;
    // Leaves vehicle row 1 (浙A2, 本田, 2000.5) current.
    NamedSets() { sampleVehicles(vehicles); }
    ReportData data()
    {
        // The default set's fourth member, like each named set's, is the reader; it is left empty
        // where data is already at hand.
        ReportData report{&repairs.data, repairColumns(), nullptr, {}};
        report.sets = {{QStringLiteral("frxMain"), &vehicles, vehicleColumns(), {}},
                       {QStringLiteral("frxDetail1"), nullptr, repairColumns(),
                        [this] {
                            // frxDetail1 has no data until its reader runs, and the counter shows
                            // how often that happens.
                            ++detailReads;
                            return &repairs.data;
                        }},
                       {QStringLiteral("frxDetail2"), nullptr, repairColumns(),
                        [this] {
                            // frxDetail2 is never named in any source, so its counter must stay at
                            // zero.
                            ++unnamedReads;
                            return &repairs.data;
                        }},
                       {QStringLiteral("frxEmpty"), nullptr, {}, [] { return nullptr; }}};
        // frxEmpty's reader gives no data set, so every tag naming it renders as nothing.
        return report;
    }
};

// What the interceptor saw in one preview; previews counts the calls.
struct Shown {
    int previews = 0;
    QString title;
    int pages = 0;
    QString pdf; // the text of the pages written as PDF
    // Filled only when the pages are ReportPages.
    QString plain;
};
// pdftotext drops the blanks between Chinese characters; compare without any.
QString squeezed(QString text)
{
    // Removes every whitespace character, form feeds included, so use it only on text already
    // split into pages.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

Shown intercept(const std::function<void()> &act)
{
    Shown shown;
    // The previous interceptor is returned and put back after act.
    const auto previous =
        PrintPreviewDialog::setInterceptor([&](PrintPages &pages, const QString &title) {
            ++shown.previews;
            shown.title = title;
            shown.pages = pages.pageCount();
            if (auto *report = dynamic_cast<ReportPages *>(&pages))
                shown.plain = report->plainText();
            // The temporary folder and its PDF go away when the interceptor returns, after pdfText
            // has read them; pdf stays null if writing fails.
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("report.pdf"));
            if (writePdf(pages, path, title))
                shown.pdf = pdfText(path);
        });
    act();
    PrintPreviewDialog::setInterceptor(previous);
    return shown;
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void variablesComeFromTheWindow();
    void rowBlockRepeatsOverTheRowsInOrder();
    void sumsAndFieldsOutsideTheRowBlock();
    void brokenTagsNeverFail_data();
    void brokenTagsNeverFail();
    void includesSharedParts();
    void tableShowsGridTitlesAndTotals();
    void printReportDoesNothingForAnEmptyDataSet();
    void missingTemplateGivesAnEmptyReport();
    void printsTheDefaultTemplate();
    void longReportsRepeatTitlesOnEveryPage();
    void cardsShowEveryRecord();
    void everyShippedTemplateRenders_data();
    void everyShippedTemplateRenders();
    void namedSetsAndTheMasterRow_data();
    void namedSetsAndTheMasterRow();
    void masterCardAndDetailTableInPdf();
};

void ReportTest::variablesComeFromTheWindow()
{
    Repairs repairs;
    Answers answers;
    answers.values.insert(QStringLiteral("memoDate"),
                          QStringLiteral("维修日期：自 2009年03月01日 至 2009年03月31日"));
    answers.values.insert(QStringLiteral("memoCaption"), QStringLiteral("<第一车队>"));
    // {{title}} repeats the <title> text as written, entities included. {{memoCaption}}'s value is
    // escaped, an unknown name gives nothing, and {{RowCount}} counts both rows.
    const QString html = repairs.render(
        QStringLiteral("<title>维修 &amp; 保养</title>{{memoDate}}|{{memoCaption}}|{{sCurKHname}}|"
                       "{{nothing}}|{{title}}|{{PrintDate}}|{{RowCount}}"),
        &answers);
    QCOMPARE(html, QStringLiteral("<title>维修 &amp; 保养</title>"
                                  "维修日期：自 2009年03月01日 至 2009年03月31日|&lt;第一车队&gt;|"
                                  "澄舟运输公司||维修 &amp; 保养|2009年03月31日|2"));
    // Each variable is asked once, whatever the number of rows.
    QCOMPARE(answers.asked.count(QStringLiteral("memoDate")), 1);

    // The window's answer wins over the company name.
    answers.values.insert(QStringLiteral("sCurKHname"), QStringLiteral("第二公司"));
    // Here the answer replaces the company name 澄舟运输公司.
    QCOMPARE(repairs.render(QStringLiteral("{{sCurKHname}}"), &answers),
             QStringLiteral("第二公司"));
}

void ReportTest::rowBlockRepeatsOverTheRowsInOrder()
{
    Repairs repairs;
    // Ascending price puts 0012 (-5.25) before 粤A12345 (1234.5).
    repairs.data.setSort(QStringLiteral("F_WXprice ASC"));
    // Field names match without regard to case (f_wxprice). A format after | replaces the column's
    // own, so -5.25 with 0.0 gives -5.3. 0012's date 1900-08-14 shows blank under yyyy-mm-dd, and
    // text values are escaped.
    const QString html = repairs.render(QStringLiteral(
        "<table>{{#rows}}<tr><td>{{RowNo}}</td><td>{{F_CPcode}}</td><td>{{f_wxprice}}"
        "</td><td>{{F_WXprice|0.0}}</td><td>{{F_WXdate}}</td><td>{{F_memo1}}</td>"
        "</tr>{{/rows}}</table>"));
    QCOMPARE(html,
             QStringLiteral("<table>"
                            "<tr><td>1</td><td>0012</td><td>-￥5.25</td><td>-5.3</td><td></td>"
                            "<td>a&lt;b &amp; &quot;c&quot;</td></tr>"
                            "<tr><td>2</td><td>粤A12345</td><td>￥1,234.50</td><td>1234.5</td>"
                            "<td>2009-03-01</td><td>换机油</td></tr>"
                            "</table>"));
    // Without grid columns the values show as stored.
    QCOMPARE(repairs.render(QStringLiteral("{{#rows}}{{F_WXprice}};{{/rows}}"), nullptr, {}),
             QStringLiteral("-5.25;1234.5;"));
}

void ReportTest::sumsAndFieldsOutsideTheRowBlock()
{
    Repairs repairs;
    // Makes 0012 current, so the bare field reads 0012. The sums still cover every row: 1234.5 -
    // 5.25 = 1229.25, shown as ￥1,229.25 with the column format and 1229.3 with 0.0. An unknown
    // field sums to nothing.
    repairs.data.last();
    QCOMPARE(repairs.render(QStringLiteral("{{sum:F_WXprice}}|{{sum:F_WXprice|0.0}}|{{sum:F_nope}}|"
                                           "{{F_CPcode}}")),
             QStringLiteral("￥1,229.25|1229.3||0012"));
}

void ReportTest::brokenTagsNeverFail_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("stray end of block") << "a{{/rows}}b"
                                        << "ab";
    // With no end tag the block takes the rest of the source, so x repeats once per row.
    QTest::newRow("unclosed block runs to the end") << "{{#rows}}x"
                                                    << "xx";
    // The inner open and close tags only mark the row body; the outer block runs once per row and
    // the rows are not repeated again.
    QTest::newRow("a block inside a block is part of the row")
        << "{{#rows}}{{#rows}}{{RowNo}}{{/rows}};{{/rows}}"
        << "1;2;";
    // Found by fuzzing: each level repeated the rows inside it, 2^40 times here.
    QTest::newRow("deeply nested blocks")
        << QString("{{#rows}}").repeated(40) + "x" + QString("{{/rows}}").repeated(40) << "xx";
    // Without the closing braces the text is kept as typed.
    QTest::newRow("unterminated tag stays text") << "a {{memoDate"
                                                 << "a {{memoDate";
    QTest::newRow("unknown name") << "[{{F_nothing}}]"
                                  << "[]";
    // RowNo has a value only inside a row block.
    QTest::newRow("row number outside a block") << "[{{RowNo}}]"
                                                << "[]";
    QTest::newRow("empty tag") << "[{{}}]"
                               << "[]";
}

void ReportTest::brokenTagsNeverFail()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    Repairs repairs;
    QCOMPARE(repairs.render(source), expected);
}

void ReportTest::includesSharedParts()
{
    Repairs repairs;
    Answers answers;
    answers.values.insert(QStringLiteral("memoDate"), QStringLiteral("三月"));
    // _loop includes itself. The output shows three copies of it before inclusion stops.
    repairs.writeTemplate(QStringLiteral("_part"), QStringLiteral("<b>{{memoDate}}</b>{{>_loop}}"));
    repairs.writeTemplate(QStringLiteral("_loop"), QStringLiteral("+{{>_loop}}"));
    QCOMPARE(repairs.render(QStringLiteral("[{{>_part}}]"), &answers),
             QStringLiteral("[<b>三月</b>+++]")); // a loop of includes stops
    // A name with ../ and a name with no file both include nothing.
    QCOMPARE(repairs.render(QStringLiteral("[{{>../_part}}][{{>_missing}}]")),
             QStringLiteral("[][]"));
}

void ReportTest::tableShowsGridTitlesAndTotals()
{
    Repairs repairs;
    // A title of the form 维修|金额 is split: 维修 spans its two columns, and single-level titles such
    // as 车牌 span both header rows.
    const QString html = ReportTables::table(&repairs.data, repairColumns());
    QVERIFY(html.contains(QStringLiteral("colspan=\"2\">维修</th>")));
    QVERIFY(html.contains(QStringLiteral(">金额</th>")));
    QVERIFY(html.contains(QStringLiteral("rowspan=\"2\">车牌</th>")));
    QVERIFY(!html.contains(QStringLiteral("维修类型"))); // hidden
    // The money column's right alignment and ￥,0.00## format reach each cell.
    QVERIFY(html.contains(QStringLiteral("<td align=\"right\">￥1,234.50</td>")));
    QVERIFY(html.contains(QStringLiteral("a&lt;b &amp; &quot;c&quot;")));
    // The date column's no-date is blank; the text column 维修说明 shows the same text.
    QCOMPARE(html.count(QStringLiteral("1900-08-14")), 1);
    QVERIFY(html.contains(QStringLiteral("<td>1900-08-14</td>")));
    QVERIFY(html.contains(QStringLiteral("<b>合计</b>")));
    // Column 0's text footer and column 3's sum footer make the total row.
    QVERIFY(html.contains(QStringLiteral("<b>￥1,229.25</b>")));

    // Without grid columns: every field under its name, no totals.
    const QString plain = ReportTables::table(&repairs.data, {});
    QVERIFY(plain.contains(QStringLiteral(">F_WXtype</th>")));
    QVERIFY(plain.contains(QStringLiteral("<td align=\"right\">1234.5</td>")));
    QVERIFY(!plain.contains(QStringLiteral("合计")));

    // Money columns are totalled even where the grid has no footers.
    std::vector<GridColumn> columns = repairColumns();
    for (GridColumn &column : columns)
        column.footerType = GridColumn::Footer::None;
    // Entries follow the columns vector, hidden column included, so index 3 is money. The first
    // entry still reads 合计, and the days column at index 4 stays empty although it is numeric.
    const std::vector<QString> totals = ReportTables::totals(columns, repairs.data);
    QCOMPARE(totals.front(), QStringLiteral("合计"));
    QCOMPARE(totals[3], QStringLiteral("￥1,229.25"));
    QVERIFY(totals[4].isEmpty());
}

void ReportTest::printReportDoesNothingForAnEmptyDataSet()
{
    Repairs repairs;
    repairs.installShippedTemplates();
    DataSet empty;
    // F_ID < 0 matches no row, giving a data set with columns and no rows.
    QVERIFY(repairs.env.dataModule()->OpenQuery(
        QStringLiteral("select * from T_WXrec where F_ID < 0"), empty));
    // For a data set with no rows PrintReport shows neither a preview nor a message.
    const Shown shown = intercept([&] { PrintReport(QStringLiteral("frCLwxInfoMan"), empty); });
    QCOMPARE(shown.previews, 0);
    QVERIFY(repairs.env.platform().shown.isEmpty());
}

void ReportTest::missingTemplateGivesAnEmptyReport()
{
    Repairs repairs;
    // A template with no file still gives one blank page titled with the template's name, and no
    // error message.
    const Shown shown = intercept(
        [&] { PrintReport(QStringLiteral("frNothing"), repairs.data, nullptr, repairColumns()); });
    QCOMPARE(shown.previews, 1);
    QCOMPARE(shown.title, QStringLiteral("frNothing"));
    QCOMPARE(shown.pages, 1);
    QVERIFY(shown.plain.trimmed().isEmpty());
    QVERIFY(repairs.env.platform().shown.isEmpty());
}

void ReportTest::printsTheDefaultTemplate()
{
    Repairs repairs;
    repairs.installShippedTemplates();
    Answers answers;
    answers.values.insert(QStringLiteral("memoDate"),
                          QStringLiteral("维修日期：自 2009年03月01日 至 2009年03月31日"));
    const Shown shown = intercept([&] {
        PrintReport(QStringLiteral("frCLwxInfoMan"), repairs.data, &answers, repairColumns());
    });
    QCOMPARE(shown.previews, 1);
    // The preview title comes from the shipped template's <title>.
    QCOMPARE(shown.title, QStringLiteral("车辆维修记录"));
    if (shown.pdf.isNull())
        QSKIP("pdftotext is not installed");
    for (const char *expected :
         {"澄舟运输公司", "车辆维修记录", "维修日期：自 2009年03月01日 至 2009年03月31日", "车牌",
          "金额", "粤A12345", "￥1,234.50", "-￥5.25", "a<b & \"c\"", "合计", "￥1,229.25",
          "记录数：2", "打印日期：2009年03月31日"})
        QVERIFY2(shown.pdf.contains(QString::fromUtf8(expected)), expected);
    // pdftotext may space out the page footer, so it is compared squeezed.
    QVERIFY(squeezed(shown.pdf).contains(QStringLiteral("第1页共1页")));
    QVERIFY(!shown.pdf.contains(QStringLiteral("维修类型")));
    // No unreplaced tag may reach the printed text.
    QVERIFY(!shown.pdf.contains(QStringLiteral("{{")));
}

void ReportTest::longReportsRepeatTitlesOnEveryPage()
{
    Repairs repairs;
    repairs.installShippedTemplates();
    std::vector<Repair> many;
    // 400 plates P0001 to P0400 (four digits, zero-padded). Each starts with P0, which neither
    // sample plate contains, so counting P0 counts exactly the new rows.
    for (int i = 0; i < 400; ++i)
        many.push_back({QStringLiteral("P%1").arg(i + 1, 4, 10, QChar(u'0')),
                        QStringLiteral("2009-03-02"), 1.0, QString(), QStringLiteral("1"),
                        QStringLiteral("保养")});
    QVERIFY(insertRepairs(*repairs.env.dataModule(), many));
    QVERIFY(openRepairs(*repairs.env.dataModule(), repairs.data));

    const Shown shown = intercept([&] {
        PrintReport(QStringLiteral("frCLwxInfoMan"), repairs.data, nullptr, repairColumns());
    });
    QVERIFY(shown.pages > 3);
    if (shown.pdf.isNull())
        QSKIP("pdftotext is not installed");
    // pdftotext ends each page with a form feed, which leaves an empty last piece to drop.
    QStringList pages = shown.pdf.split(u'\f');
    if (pages.last().trimmed().isEmpty())
        pages.removeLast();
    QCOMPARE(pages.size(), shown.pages);
    int plates = 0;
    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY(pages[i].contains(QStringLiteral("车牌")));
        // Every page repeats the column titles and carries its own 第i页共n页 footer.
        QVERIFY(squeezed(pages[i]).contains(
            QStringLiteral("第%1页共%2页").arg(i + 1).arg(shown.pages)));
        plates += pages[i].count(QStringLiteral("P0"));
    }
    QCOMPARE(plates, 400);
    QVERIFY(pages.first().contains(QStringLiteral("澄舟运输公司")));
    // Totals appear on the last page: 1229.25 + 400 × 1.0 = 1629.25 over 402 rows.
    QVERIFY(pages.last().contains(QStringLiteral("￥1,629.25")));
    QVERIFY(pages.last().contains(QStringLiteral("记录数：402")));
}

void ReportTest::cardsShowEveryRecord()
{
    Repairs repairs;
    repairs.installShippedTemplates();
    const Shown shown = intercept([&] {
        PrintReport(QStringLiteral("frCLsgInfoMan1"), repairs.data, nullptr, repairColumns());
    });
    QCOMPARE(shown.title, QStringLiteral("车辆事故记录表格"));
    if (shown.pdf.isNull())
        QSKIP("pdftotext is not installed");
    // Two records, so the title 维修金额 appears twice, once beside each record's value.
    QCOMPARE(squeezed(shown.pdf).count(QStringLiteral("维修金额")), 2); // a title beside each value
    for (const char *expected : {"粤A12345", "0012", "￥1,234.50", "-￥5.25", "换机油"})
        QVERIFY2(shown.pdf.contains(QString::fromUtf8(expected)), expected);
}

void ReportTest::everyShippedTemplateRenders_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name :
         {"frCarMan",          "frCLwxInfoMan",     "frCLtbInfoMan",     "frCLjfInfoMan",
          "frCLnsInfoMan",     "frCLsgInfoMan",     "frCLsgInfoMan1",    "frCLwzInfoMan",
          "frCLtsInfoMan",     "frCLccInfoMan",     "frCLfyzcInfoMan",   "frCLfysrInfoMan",
          "frCLyhInfoMan",     "frWXofficeMan",     "frBXofficeMan",     "frSFofficeMan",
          "frEmpMan",          "frCLinfoTotalTJ",   "frCLinfoDetailTJ1", "frCLinfoDetailTJ2",
          "frCLinfoDetailTJ3", "frCLinfoDetailTJ4", "frCLinfoDetailTJ5", "frWXdetailTJ",
          "frSGdetailTJ",      "frWZdetailTJ",      "frCCdetailTJ",      "frFYZCdetailTJ",
          "frYHdetailTJ"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void ReportTest::everyShippedTemplateRenders()
{
    QFETCH(QString, name);
    Repairs repairs;
    repairs.installShippedTemplates();
    // Loads the shipped copy installed under Qr by installShippedTemplates.
    const QString source = ReportTemplate::load(name);
    QVERIFY2(!source.isEmpty(), "no such template");
    const QString title = ReportTemplate::title(source);
    QVERIFY(!title.isEmpty());
    const ReportData data{&repairs.data, repairColumns(), nullptr, {}};
    // With two rows every shipped template fits on one page, shows its title and the company name,
    // and leaves no tag unreplaced.
    ReportPages pages(ReportTemplate::renderParts(source, data));
    QCOMPARE(pages.pageCount(), 1);
    QVERIFY(pages.plainText().contains(title));
    QVERIFY(pages.plainText().contains(QStringLiteral("澄舟运输公司")));
    QVERIFY(!pages.plainText().contains(QStringLiteral("{{")));
}

void ReportTest::namedSetsAndTheMasterRow_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    // frxMain's current row is 浙A2. Its price 2000.5 renders as ￥2,000.50 with the column format,
    // and as 2001 with the format 0.
    QTest::newRow("master record outside blocks")
        << "{{frxMain.F_code}}|{{frxMain.F_BuyPrice}}|{{frxMain.F_BuyPrice|0}}"
        << "浙A2|￥2,000.50|2001";
    QTest::newRow("set names without regard to case") << "{{FRXMAIN.f_code}}"
                                                      << "浙A2";
    // frxDM names the default set, whose current row is the first repair.
    QTest::newRow("the default set alone and by name") << "{{F_CPcode}}|{{frxDM.F_CPcode}}"
                                                       << "粤A12345|粤A12345";
    // Inside a block over a named set, bare fields and RowNo come from that set's rows, while
    // frxMain.F_code stays on frxMain's current row.
    QTest::newRow("row block over a named set")
        << "{{#rows:frxDetail1}}[{{RowNo}} {{F_CPcode}} {{frxDetail1.F_WXprice}} "
           "{{frxMain.F_code}}]{{/rows}}"
        << "[1 粤A12345 ￥1,234.50 浙A2][2 0012 -￥5.25 浙A2]";
    // The default set's current row is still the first repair, so F_CPcode gives 粤A12345 on every
    // vehicle row.
    QTest::newRow("a field the block's set lacks is the default set's current one")
        << "{{#rows:frxMain}}{{F_code}}:{{F_CPcode}};{{/rows}}"
        << "浙A1:粤A12345;浙A2:粤A12345;";
    // 100 + 2000.5 = 2100.5 for the vehicles; the repairs' sum with 0.0 gives 1229.3. A bare
    // {{RowCount}} counts the default set.
    QTest::newRow("counts and sums of named sets")
        << "{{RowCount:frxMain}}|{{RowCount:frxDetail1}}|{{sum:frxMain.F_BuyPrice}}|"
           "{{sum:frxDetail1.F_WXprice|0.0}}|{{RowCount}}"
        << "2|2|￥2,100.50|1229.3|2";
    QTest::newRow("a block inside a named block is part of the row")
        << "{{#rows:frxMain}}{{#rows:frxDetail1}}{{RowNo}}{{/rows}};{{/rows}}"
        << "1;2;";
    // Every tag form that names an unknown set renders as nothing.
    QTest::newRow("unknown sets give nothing")
        << "[{{#rows:nope}}x{{/rows}}{{table:nope}}{{card:nope}}{{nope.F_code}}{{RowCount:nope}}]"
        << "[]";
    QTest::newRow("a set without rows gives nothing")
        << "[{{#rows:frxEmpty}}x{{/rows}}{{table:frxEmpty}}{{card:frxEmpty}}"
           "{{RowCount:frxEmpty}}{{frxEmpty.F_code}}]"
        << "[]";
}

void ReportTest::namedSetsAndTheMasterRow()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    NamedSets sets;
    const ReportData data = sets.data();
    QCOMPARE(ReportTemplate::render(source, data), expected);
    // A set is read once when named, and not at all otherwise.
    QVERIFY(sets.detailReads <= 1);
    QCOMPARE(sets.unnamedReads, 0);
    int parts = 0;
    // None of these sources has a table or card tag that resolves, so every part must be Html.
    for (const ReportTemplate::Part &part : ReportTemplate::renderParts(source, data))
        parts += part.kind == ReportTemplate::Part::Html ? 0 : 1;
    QCOMPARE(parts, 0);
}

void ReportTest::masterCardAndDetailTableInPdf()
{
    NamedSets sets;
    sets.repairs.writeTemplate(
        QStringLiteral("frTwo"),
        QStringLiteral("<title>主从报表</title><p>车牌：{{frxMain.F_code}}</p>{{card:frxMain}}"
                       "<p>明细 {{RowCount:frxDetail1}} 条</p>{{table:frxDetail1}}"));
    const ReportData data = sets.data();
    const std::vector<ReportTemplate::Part> parts =
        ReportTemplate::renderParts(ReportTemplate::load(QStringLiteral("frTwo")), data);
    // Each card or table tag splits the HTML around it into its own part.
    QCOMPARE(parts.size(), std::size_t(5)); // html, card, html, table, html
    QCOMPARE(parts[1].kind, ReportTemplate::Part::Cards);
    // The card part is limited to frxMain's current row, 1.
    QCOMPARE(parts[1].onlyRow, 1);
    QCOMPARE(parts[3].kind, ReportTemplate::Part::Table);
    // The table part uses the data set that frxDetail1's reader returned.
    QCOMPARE(parts[3].data, &sets.repairs.data);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.pdf"));
    QVERIFY(WriteReportPdf(QStringLiteral("frTwo"), data, path));
    const QString pdf = pdfText(path);
    if (pdf.isNull())
        QSKIP("pdftotext is not installed");
    // The card holds the current vehicle's fields under the grid's titles, and only its own.
    for (const char *expected :
         {"车牌：浙A2", "品牌", "本田", "购买金额", "￥2,000.50", "明细 2 条", "维修日期",
          "粤A12345", "￥1,234.50", "-￥5.25", "合计", "￥1,229.25"})
        QVERIFY2(pdf.contains(QString::fromUtf8(expected)), expected);
    // Only the current vehicle's card is printed, so the other vehicle's plate and brand are
    // absent.
    QVERIFY(!pdf.contains(QStringLiteral("浙A1")));
    QVERIFY(!pdf.contains(QStringLiteral("丰田")));
    QVERIFY(!pdf.contains(QStringLiteral("维修类型"))); // hidden in the grid
}

ORV_TEST(ReportTest)
#include "ReportTest.moc"
