/*
 * Runs the report designer dialog: a plain-text editor for the template source, a tree of
 * placeholders that can be inserted, a live HTML preview, and buttons to save, print-preview and
 * close. The tree is filled once from the report data's sets and from fixed entry tables. Each
 * leaf stores its insertion text under a user role, and a double-click pastes that text at the
 * cursor. Every edit restarts a single-shot timer, and its timeout re-renders the preview over at
 * most PreviewRows rows. The document's modified flag is cleared after loading and after each
 * successful save, and it decides whether closing asks to save first.
 */
#include "ReportDesigner.h"

#include "PrintPreviewDialog.h"
#include "ReportPages.h"
#include "ReportTemplate.h"
#include "app/AppPaths.h"
#include "app/Messages.h"
#include "db/DataSet.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString SaveFailed = QStringLiteral("报表模板保存失败：");
const QString AskSave = QStringLiteral("报表模板已修改，是否保存？");
// Item data role under which each tree leaf keeps the text a double-click inserts. Set group rows
// and category rows leave it unset, so they insert nothing.
constexpr int InsertRole = Qt::UserRole;

// A fixed tree entry: the name shown, the text in the description column, and what it inserts.
struct Entry {
    const char *name;
    const char *description;
    const char *insert; // null: "{{name}}"
};

const Entry CustomEntries[] = {{"sCurKHname", "公司名称", nullptr},
                               {"memoDate", "统计日期范围", nullptr},
                               {"memoCaption", "报表说明", nullptr}};
const Entry SystemEntries[] = {{"title", "模板标题（<title>）", nullptr},
                               {"PrintDate", "打印日期", nullptr},
                               {"CompanyName", "公司名称", nullptr},
                               {"RowCount", "记录数", nullptr},
                               {"RowNo", "行号（在行块内）", nullptr}};
// Template tags whose insertion text differs from their name. Row blocks insert both the opening
// and the closing tag, on two lines, for the user to fill between them.
const Entry BlockEntries[] = {
    {"#rows", "行块：每条记录重复一次", "{{#rows}}\n{{/rows}}"},
    {"#rows:数据集名", "指定数据集的行块", "{{#rows:数据集名}}\n{{/rows}}"},
    {"table", "表格：全部显示字段及合计", "{{table}}"},
    {"table:数据集名", "指定数据集的表格", "{{table:数据集名}}"},
    {"cards", "卡片：每条记录一组字段", "{{cards}}"},
    {"card:数据集名", "卡片：数据集的当前记录（主记录）", "{{card:数据集名}}"},
    {"RowCount:数据集名", "数据集的记录数", "{{RowCount:数据集名}}"},
    {">_standard", "标准报表主体", "{{>_standard}}"}};
const QString SetDescription = QStringLiteral("数据集");

// Adds a two-column leaf under parent and stores the insertion text under InsertRole.
QTreeWidgetItem *addEntry(QTreeWidgetItem *parent, const QString &name, const QString &description,
                          const QString &insert)
{
    auto *item = new QTreeWidgetItem(parent, {name, description});
    item->setData(0, InsertRole, insert);
    return item;
}

} // namespace

// The file path is resolved from the template name up front, so saving writes to the same file the
// bottom label shows.
ReportDesigner::ReportDesigner(const QString &templateName, ReportData data, QWidget *parent)
    : QDialog(parent), m_name(templateName), m_path(AppPaths::reportTemplate(templateName)),
      m_data(std::move(data))
{
    setObjectName(QStringLiteral("ReportDesigner"));
    setWindowTitle(QStringLiteral("报表设计 - ") + templateName);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1100, 720);

    m_source = new QPlainTextEdit(this);
    m_source->setObjectName(QStringLiteral("templateSource"));
    m_source->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_source->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_source->setPlainText(ReportTemplate::load(templateName));
    // Clearing the flag after loading makes the freshly loaded text count as unmodified, so
    // closing without edits asks nothing.
    m_source->document()->setModified(false);

    m_fields = new QTreeWidget(this);
    m_fields->setObjectName(QStringLiteral("fieldList"));
    m_fields->setHeaderLabels({QStringLiteral("名称"), QStringLiteral("说明")});
    m_fields->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    fillFields();
    // Every item reacts to a double-click; insertItem ignores items that carry no insertion text.
    connect(m_fields, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { insertItem(item); });

    m_preview = new QTextBrowser(this);
    m_preview->setObjectName(QStringLiteral("livePreview"));
    m_preview->setOpenLinks(false);

    auto *side = new QSplitter(Qt::Vertical, this);
    side->addWidget(m_fields);
    side->addWidget(m_preview);
    // Only the preview gets a stretch factor in the side column, so it takes the extra height.
    // Across the dialog, the editor and the side column share extra width 3:2.
    side->setStretchFactor(1, 2);
    auto *main = new QSplitter(Qt::Horizontal, this);
    main->addWidget(m_source);
    main->addWidget(side);
    main->setStretchFactor(0, 3);
    main->setStretchFactor(1, 2);

    auto *pathLabel = new QLabel(QDir::toNativeSeparators(m_path), this);
    pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *buttons = new QDialogButtonBox(this);
    auto *save = buttons->addButton(QStringLiteral("保存"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("btnSave"));
    auto *preview = buttons->addButton(QStringLiteral("预览"), QDialogButtonBox::ActionRole);
    preview->setObjectName(QStringLiteral("btnPreview"));
    // Close has the reject role, so it reaches the overridden reject() and its save prompt, as
    // Escape does.
    auto *close = buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(save, &QPushButton::clicked, this, &ReportDesigner::save);
    connect(preview, &QPushButton::clicked, this, &ReportDesigner::showPrintPreview);
    connect(buttons, &QDialogButtonBox::rejected, this, &ReportDesigner::reject);
    // The platform's standard save key saves without leaving the dialog.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &ReportDesigner::save);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(main, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(pathLabel, 1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    // The preview follows the typing, a moment after it pauses.
    m_previewTimer = new QTimer(this);
    m_previewTimer->setSingleShot(true);
    m_previewTimer->setInterval(300);
    connect(m_previewTimer, &QTimer::timeout, this, &ReportDesigner::updatePreview);
    // Each text change restarts the 300 ms timer, so a burst of typing gives one render after the
    // last keystroke. qOverload picks start() without an interval argument, so the configured
    // interval is kept.
    connect(m_source, &QPlainTextEdit::textChanged, m_previewTimer, qOverload<>(&QTimer::start));
    // Renders once now, because the text was loaded before the timer was connected to textChanged.
    updatePreview();
}

// Builds the whole tree: one group per data set listing its fields, then the custom variables,
// system variables and template tags.
void ReportDesigner::fillFields()
{
    // Fields of the default set are named alone, those of the others after their set.
    QList<QTreeWidgetItem *> namedSets;
    const std::vector<ReportDataSet> sets = m_data.allSets();
    for (const ReportDataSet &set : sets) {
        auto *group = new QTreeWidgetItem(m_fields, {set.name, SetDescription});
        // allSets() puts the default set first. Comparing addresses inside this local vector tells
        // it apart even when another set has the same name.
        const bool named = &set != &sets.front();
        const QString prefix = named ? set.name + u'.' : QString();
        if (named)
            namedSets << group;
        QStringList fields;
        // Calling rows() runs a deferred set's read function, so every lazily read set is queried
        // here when the designer opens. A set with no rows lists its grid columns' field names
        // instead.
        if (const DataSet *rows = set.rows()) {
            for (int i = 0; i < rows->columnCount(); ++i)
                fields << rows->rows().columnName(i);
        } else {
            for (const GridColumn &column : set.columns)
                fields << column.fieldName;
        }
        for (const QString &field : std::as_const(fields)) {
            QString title;
            // The title lookup ignores case and keeps the last matching column. A field that no
            // column names gets an empty description.
            for (const GridColumn &column : set.columns) {
                if (column.fieldName.compare(field, Qt::CaseInsensitive) == 0)
                    title = column.title;
            }
            // For example, field Amount in a set named Orders inserts {{Orders.Amount}}, while in
            // the default set it inserts {{Amount}}.
            addEntry(group, field, title, QStringLiteral("{{%1%2}}").arg(prefix, field));
        }
    }
    // A generic lambda, so each fixed Entry array is taken by reference with its own length.
    auto addCategory = [this](const QString &caption, const auto &entries) {
        auto *category = new QTreeWidgetItem(m_fields, {caption});
        for (const Entry &entry : entries) {
            const QString name = QString::fromUtf8(entry.name);
            addEntry(category, name, QString::fromUtf8(entry.description),
                     entry.insert ? QString::fromUtf8(entry.insert)
                                  : QStringLiteral("{{%1}}").arg(name));
        }
    };
    addCategory(ReportTemplate::CustomCategory, CustomEntries);
    addCategory(QStringLiteral("系统变量"), SystemEntries);
    addCategory(QStringLiteral("模板标记"), BlockEntries);
    // The named sets' long lists stay folded until asked for.
    m_fields->expandAll();
    for (QTreeWidgetItem *group : std::as_const(namedSets))
        group->setExpanded(false);
}

// Inserts at the editor's cursor, replacing any selection, then returns focus to the editor so
// typing continues there.
void ReportDesigner::insertItem(QTreeWidgetItem *item)
{
    const QString insert = item->data(0, InsertRole).toString();
    // Group and category rows carry no insertion text and fall out here.
    if (insert.isEmpty())
        return;
    m_source->insertPlainText(insert);
    m_source->setFocus();
}

QString ReportDesigner::source() const
{
    return m_source->toPlainText();
}

bool ReportDesigner::isModified() const
{
    return m_source->document()->isModified();
}

// Stops the timer first, so a direct call does not render a second time when a pending timeout
// fires. The scroll position is saved before setHtml and restored after it, so the preview stays
// where the user was reading.
void ReportDesigner::updatePreview()
{
    m_previewTimer->stop();
    const int scroll = m_preview->verticalScrollBar()->value();
    // Only the first PreviewRows rows are rendered, which keeps each typing-driven render bounded.
    m_preview->setHtml(ReportTemplate::render(source(), m_data, PreviewRows));
    m_preview->verticalScrollBar()->setValue(scroll);
}

// Pages the unsaved source over all rows. The preview is named by the template's title, or by the
// template name when the title is empty.
void ReportDesigner::showPrintPreview()
{
    ReportPages pages(ReportTemplate::renderParts(source(), m_data));
    const QString title = ReportTemplate::title(source());
    PrintPreviewDialog::preview(pages, title.isEmpty() ? m_name : title, this);
}

// Creates the template folder if needed and writes through QSaveFile, which replaces the file only
// on commit. A failed write therefore leaves the previous file in place.
bool ReportDesigner::save()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // The steps short-circuit in order: a failed open skips the write, and a negative write result
    // skips the commit.
    if (file.open(QIODevice::WriteOnly) && file.write(source().toUtf8()) >= 0 && file.commit()) {
        // Only a successful save clears the modified flag, so a later close will not prompt again.
        m_source->document()->setModified(false);
        return true;
    }
    ShowMess(this, SaveFailed + QDir::toNativeSeparators(m_path), MessageKind::Error);
    return false;
}

// Returns whether closing may go ahead. Unmodified text closes at once. Any answer other than Yes
// discards the edits. Yes closes only if the save succeeds.
bool ReportDesigner::confirmClose()
{
    if (!isModified())
        return true;
    if (ShowMess(this, AskSave, MessageKind::Question) != Answer::Yes)
        return true;
    return save();
}

// Escape and the Close button both come here. A failed save keeps the dialog open with the edits
// intact.
void ReportDesigner::reject()
{
    if (confirmClose())
        QDialog::reject();
}
