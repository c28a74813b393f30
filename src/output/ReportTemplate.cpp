/*
 * Expands HTML report templates in two passes. A Compiler walks the source once, turning each
 * {{...}} tag into a tree of Nodes and resolving every field to a set index and column; it inlines
 * included templates and adds offered data sets to its set list only as the template names them. A
 * Renderer then walks that tree against the same set list, which it holds by reference, so the
 * list must stay alive and unchanged while rendering. render writes everything into one HTML
 * string. renderParts instead cuts the output at each top-level table, cards or card tag.
 */
#include "ReportTemplate.h"

#include "ReportTables.h"
#include "ReportValueProvider.h"
#include "app/AppPaths.h"
#include "app/Globals.h"
#include "app/Platform.h"
#include "db/DataSet.h"
#include "grids/CellFormatter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <vector>

namespace {

// Each include parses one level deeper. The top template is depth 0, so includes at depths 0 to 3
// are loaded and one asked for at depth 4 yields nothing. This also ends a template that includes
// itself.
constexpr int MaxIncludeDepth = 4;
// parse treats any blockSet other than this as being inside a row block. A block over an unknown
// set (-1) therefore still collects its children and consumes its own end tag.
constexpr int NoBlock = -2; // outside row blocks (a block over an unknown set has set -1)

// A data set as one expansion sees it; index 0 is the default set.
struct Set {
    QString name;
    const DataSet *data = nullptr;
    const std::vector<GridColumn> *columns = nullptr;
};

// Only Rows nodes carry children. A Field's formatter is built once at compile time, so rendering
// does not look the format up again for every row.
struct Node {
    enum Kind { Text, Field, RowNo, Rows, Table, Cards, Card } kind;
    QString text;               // Text
    int set = 0;                // Field, Rows, Table, Cards, Card
    int column = -1;            // Field
    bool blockRow = false;      // Field: of the row block's row, not of the set's current row
    CellFormatter formatter;    // Field
    std::vector<Node> children; // Rows
};

// "keyword" or "keyword:NAME": true, with NAME (empty for the default set).
bool isTag(const QString &tag, QLatin1String keyword, QString *setName)
{
    // The prefix test ignores case. What follows the keyword must then be empty or start with ':'.
    // So "cards" does not match "card", and "table : Main" matches "table" with the set name
    // "Main". On false, setName is left untouched.
    if (!tag.startsWith(keyword, Qt::CaseInsensitive))
        return false;
    const QStringView rest = QStringView(tag).mid(keyword.size()).trimmed();
    if (rest.isEmpty()) {
        setName->clear();
        return true;
    }
    if (!rest.startsWith(u':'))
        return false;
    *setName = rest.mid(1).trimmed().toString();
    return true;
}

// Nodes refer to sets by index into m_sets, never by pointer, because set() can append to m_sets
// and move its elements.
class Compiler {
public:
    Compiler(const ReportData &data, const QString &title) : m_data(data), m_title(title)
    {
        // The default set is always index 0. It can also be named explicitly by
        // ReportData::DefaultSetName.
        m_sets.push_back({ReportData::DefaultSetName, data.data, &data.columns});
    }

    std::vector<Node> compile(const QString &source)
    {
        qsizetype pos = 0;
        // pos is shared by reference, so a nested parse for a row block leaves it just past that
        // block's end tag.
        return parse(source, pos, NoBlock, 0);
    }

    const std::vector<Set> &sets() const { return m_sets; }

private:
    // Returns at this block's own {{/rows}} or at the end of the source, so a block that is never
    // closed runs to the end of the template.
    std::vector<Node> parse(const QString &source, qsizetype &pos, int blockSet, int depth)
    {
        const bool inRows = blockSet != NoBlock;
        std::vector<Node> nodes;
        // Merges adjacent text into a single node and drops empty pieces.
        auto text = [&](const QString &value) {
            if (value.isEmpty())
                return;
            if (!nodes.empty() && nodes.back().kind == Node::Text)
                nodes.back().text += value;
            else
                nodes.push_back({Node::Text, value});
        };
        // Example: in {{#rows}}a{{#rows}}b{{/rows}}c{{/rows}}, nested goes to 1 and back to 0, so
        // the first {{/rows}} is dropped. The block then holds the text "abc" and ends at the
        // second {{/rows}}.
        int nested = 0; // row blocks opened inside this one
        QString setName;
        while (pos < source.size()) {
            const qsizetype open = source.indexOf(QLatin1String("{{"), pos);
            const qsizetype close = open < 0 ? -1 : source.indexOf(QLatin1String("}}"), open + 2);
            // A "{{" with no closing "}}" after it is copied, with everything that follows, as
            // plain text.
            if (open < 0 || close < 0) {
                text(source.mid(pos));
                pos = source.size();
                break;
            }
            text(source.mid(pos, open - pos));
            // pos moves past the tag before the tag is handled, so a nested parse starts right
            // after "{{#rows...}}".
            pos = close + 2;
            const QString tag = source.mid(open + 2, close - open - 2).trimmed();

            if (isTag(tag, QLatin1String("#rows"), &setName)) {
                // Row blocks do not nest: one inside a block is part of its row. Repeating it
                // for every row would repeat the row rows^depth times.
                if (inRows) {
                    ++nested;
                    continue;
                }
                Node rows{Node::Rows};
                rows.set = set(setName);
                // rows.set may be -1 for an unknown set. The block still consumes its children,
                // and the Renderer then skips it because it has no set.
                rows.children = parse(source, pos, rows.set, depth);
                nodes.push_back(std::move(rows));
            } else if (tag.compare(QLatin1String("/rows"), Qt::CaseInsensitive) == 0) {
                if (inRows && nested > 0)
                    --nested;
                else if (inRows)
                    return nodes;
                // A stray end of block is dropped.
            } else if (tag.startsWith(u'>')) {
                // The included text is parsed on its own with the current block's set, so its
                // fields see the row of an enclosing block. Its tags cannot close a block of the
                // including template. Its text is merged into the neighbouring text.
                const QString included = include(tag.mid(1).trimmed(), depth);
                qsizetype inner = 0;
                for (Node &node : parse(included, inner, blockSet, depth + 1)) {
                    if (node.kind == Node::Text)
                        text(node.text);
                    else
                        nodes.push_back(std::move(node));
                }
            } else if (const Node::Kind kind = layoutTag(tag, &setName); kind != Node::Text) {
                Node layout{kind};
                layout.set = set(setName);
                // A layout tag over an unknown set is dropped. Inside a row block, a layout is
                // repeated for each row and rendered inline.
                if (layout.set >= 0)
                    nodes.push_back(std::move(layout));
            } else if (inRows && tag.compare(QLatin1String("RowNo"), Qt::CaseInsensitive) == 0) {
                nodes.push_back({Node::RowNo});
            } else {
                placeholder(tag, blockSet, nodes, text);
            }
        }
        return nodes;
    }

    // {{table}}, {{cards}} and {{card}}, with or without a set; Text for any other tag.
    static Node::Kind layoutTag(const QString &tag, QString *setName)
    {
        if (isTag(tag, QLatin1String("table"), setName))
            return Node::Table;
        if (isTag(tag, QLatin1String("cards"), setName))
            return Node::Cards;
        if (isTag(tag, QLatin1String("card"), setName))
            return Node::Card;
        return Node::Text;
    }

    template <typename TextAppender>
    void placeholder(const QString &tag, int blockSet, std::vector<Node> &nodes, TextAppender &text)
    {
        // Splits at the first '|'. For example, "F_amount|0.00" gives the name "F_amount" and the
        // format "0.00".
        QString name = tag;
        QString format;
        bool explicitFormat = false;
        const qsizetype bar = tag.indexOf(u'|');
        if (bar >= 0) {
            name = tag.left(bar).trimmed();
            format = tag.mid(bar + 1).trimmed();
            explicitFormat = true;
        }
        QString setName;
        // Only the form with a set name is counted here. A bare RowCount falls through to
        // variable(), where the provider is asked first.
        if (isTag(name, QLatin1String("RowCount"), &setName) && !setName.isEmpty()) {
            const int counted = set(setName);
            if (counted >= 0 && m_sets[std::size_t(counted)].data)
                text(QString::number(m_sets[std::size_t(counted)].data->rowCount()));
            return;
        }
        const bool sum = name.startsWith(QLatin1String("sum:"), Qt::CaseInsensitive);
        if (sum)
            name = name.mid(4).trimmed();
        int fieldSet = -1;
        int column = -1;
        resolve(name, blockSet, &fieldSet, &column);
        // A format after '|' wins even when it is empty. So "{{F_x|}}" suppresses the grid
        // column's display format.
        if (!explicitFormat && column >= 0)
            format = columnFormat(fieldSet, column);

        // The sum is computed once at compile time and inserted as text. It therefore covers every
        // row of the set regardless of the render's rowLimit.
        if (sum) {
            if (column >= 0)
                text(ReportTables::escape(CellFormatter(format).numberText(
                    m_sets[std::size_t(fieldSet)].data->sum(column))));
            return;
        }
        if (column >= 0) {
            Node field{Node::Field};
            field.set = fieldSet;
            field.column = column;
            // blockRow is set only when the field resolved to the block's own set. A default-set
            // field inside a block over another set keeps showing the default set's current row.
            field.blockRow = fieldSet == blockSet;
            const DataSet *fieldData = m_sets[std::size_t(fieldSet)].data;
            field.formatter = CellFormatter::forColumn(fieldData->rows().columnName(column),
                                                       format, fieldData);
            nodes.push_back(std::move(field));
            return;
        }
        // A name that is not a field becomes a variable. This means a field whose name matches a
        // built-in variable such as "title" shadows that variable.
        text(ReportTables::escape(variable(name)));
    }

    // The set and column of a field: the row block's set, then the default set, then a name
    // "NAME.F_field". False when no set has it.
    bool resolve(const QString &name, int blockSet, int *fieldSet, int *column)
    {
        // Example: inside {{#rows:Detail}}, "F_no" is looked up in Detail first, then in the
        // default set. Only then is "Detail.F_no" split at the dot.
        for (const int candidate : {blockSet, 0}) {
            if (candidate >= 0 && (*column = fieldIndex(candidate, name)) >= 0) {
                *fieldSet = candidate;
                return true;
            }
        }
        const qsizetype dot = name.indexOf(u'.');
        // A name with no dot, or one that starts with a dot, cannot name a set.
        if (dot <= 0)
            return false;
        *fieldSet = set(name.left(dot).trimmed());
        *column = *fieldSet >= 0 ? fieldIndex(*fieldSet, name.mid(dot + 1).trimmed()) : -1;
        return *column >= 0;
    }

    // A set without data has no fields, so this returns -1.
    int fieldIndex(int index, const QString &field) const
    {
        const DataSet *data = m_sets[std::size_t(index)].data;
        return data ? data->fieldIndex(field) : -1;
    }

    // The index of the set of that name (the default one for an empty name), read when it is
    // first named; -1 when no such set is offered.
    int set(const QString &name)
    {
        if (name.isEmpty())
            return 0;
        // Sets already in use are found first, so each offered set is added once and existing
        // indices stay valid.
        for (std::size_t i = 0; i < m_sets.size(); ++i) {
            if (m_sets[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        for (const ReportDataSet &offered : m_data.sets) {
            if (offered.name.compare(name, Qt::CaseInsensitive) == 0) {
                m_sets.push_back({offered.name, offered.rows(), &offered.columns});
                return int(m_sets.size()) - 1;
            }
        }
        return -1;
    }

    // Looks for the first grid column whose field name matches, ignoring case. Returns an empty
    // format when the set has no such grid column.
    QString columnFormat(int index, int column) const
    {
        const Set &set = m_sets[std::size_t(index)];
        const QString field = set.data->rows().columnName(column);
        for (const GridColumn &grid : *set.columns) {
            if (grid.fieldName.compare(field, Qt::CaseInsensitive) == 0)
                return grid.displayFormat;
        }
        return {};
    }

    QString variable(const QString &name) const
    {
        // A null answer means the provider does not handle the name. An empty but non-null answer
        // is returned as is, so it blanks even a built-in variable.
        if (m_data.provider) {
            const QString answer = m_data.provider->reportValue(name);
            if (!answer.isNull())
                return answer;
        }
        auto is = [&](const char *builtIn) {
            return name.compare(QLatin1String(builtIn), Qt::CaseInsensitive) == 0;
        };
        if (is("title"))
            return m_title;
        if (is("PrintDate"))
            return platform().today().toString(QStringLiteral("yyyy年MM月dd日"));
        if (is("CompanyName") || is("sCurKHname"))
            return Globals::CompanyName;
        if (is("RowCount"))
            return QString::number(m_data.data ? m_data.data->rowCount() : 0);
        return {};
    }

    static QString include(const QString &name, int depth)
    {
        // Only letters, digits and underscores are accepted, so a name containing dots or path
        // separators yields no text. A missing file also yields no text, through load.
        static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_]+$"));
        if (depth >= MaxIncludeDepth || !valid.match(name).hasMatch())
            return {};
        return ReportTemplate::load(name);
    }

    const ReportData &m_data;
    QString m_title;
    std::vector<Set> m_sets;
};

// Turns compiled Nodes into HTML, using the Compiler's set list and a row limit that applies to
// each row block and layout separately.
class Renderer {
public:
    Renderer(const std::vector<Set> &sets, int rowLimit) : m_sets(sets), m_rowLimit(rowLimit) {}

    // `row` is the row block's row (-1 outside blocks). With parts, top-level tables and cards
    // become parts of their own.
    void render(const std::vector<Node> &nodes, int row, QString &out,
                std::vector<ReportTemplate::Part> *parts = nullptr) const
    {
        for (const Node &node : nodes) {
            // set is null only for nodes whose set is -1. Layout nodes never have -1, because
            // compile drops them.
            const Set *set = node.set >= 0 ? &m_sets[std::size_t(node.set)] : nullptr;
            switch (node.kind) {
            case Node::Text:
                out += node.text;
                break;
            case Node::Field:
                // r is -1 when the set has no rows, and the field then writes nothing. sourceRow
                // maps the set's row index to the row stored in its result set.
                if (const int r = node.blockRow ? row : currentRow(*set); r >= 0)
                    out += ReportTables::escape(node.formatter.text(
                        set->data->rows(), set->data->sourceRow(r), node.column));
                break;
            case Node::RowNo:
                // RowNo nodes exist only inside blocks, where row starts at 0, so the numbering
                // starts at 1.
                out += QString::number(row + 1);
                break;
            case Node::Rows:
                if (set && set->data) {
                    const int rows = m_rowLimit >= 0 ? std::min(m_rowLimit, set->data->rowCount())
                                                     : set->data->rowCount();
                    for (int r = 0; r < rows; ++r)
                        render(node.children, r, out);
                }
                break;
            case Node::Table:
            case Node::Cards:
            case Node::Card:
                layout(node, *set, out, parts);
                break;
            }
        }
    }

private:
    void layout(const Node &node, const Set &set, QString &out,
                std::vector<ReportTemplate::Part> *parts) const
    {
        if (!set.data)
            return;
        // A card shows the set's current row. An empty set has none, so the card is skipped.
        const int onlyRow = node.kind == Node::Card ? currentRow(set) : -1;
        if (node.kind == Node::Card && onlyRow < 0)
            return;
        // Example: "<h1>A</h1>{{table}}<p>z</p>" yields an Html part "<h1>A</h1>", then a Table
        // part. renderParts then appends "<p>z</p>". A Card becomes a Cards part restricted to
        // onlyRow.
        if (parts) {
            parts->push_back({ReportTemplate::Part::Html, out});
            parts->push_back({node.kind == Node::Table ? ReportTemplate::Part::Table
                                                       : ReportTemplate::Part::Cards,
                              {},
                              set.data,
                              ReportTables::shownColumns(set.data, *set.columns),
                              onlyRow});
            // out starts empty again, so the next Html part holds only the text after this layout.
            out.clear();
        } else if (node.kind == Node::Table) {
            out += ReportTables::table(set.data, *set.columns, m_rowLimit);
        } else if (node.kind == Node::Cards) {
            out += ReportTables::cards(set.data, *set.columns, m_rowLimit);
        } else {
            out += ReportTables::card(set.data, *set.columns, onlyRow);
        }
    }

    // Outside a row block fields show the current row (the first when there is none).
    static int currentRow(const Set &set)
    {
        if (!set.data || set.data->isEmpty())
            return -1;
        // A set with rows but no current row (negative) shows its first row.
        return std::max(0, set.data->currentRow());
    }

    const std::vector<Set> &m_sets;
    int m_rowLimit;
};

} // namespace

const QStringList &ReportTemplate::customVariables()
{
    // The names of the calling window's variables, answered through the data's provider.
    static const QStringList names{QStringLiteral("sCurKHname"), QStringLiteral("memoDate"),
                                   QStringLiteral("memoCaption")};
    return names;
}

QString ReportTemplate::title(const QString &source)
{
    // Matches lazily, so only the first <title> counts. Markup and entities inside it are turned
    // into plain text.
    static const QRegularExpression pattern(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(source);
    if (!match.hasMatch())
        return {};
    return QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().trimmed();
}

QString ReportTemplate::load(const QString &name)
{
    // AppPaths decides where the named template file lives. Its bytes are read as UTF-8.
    QFile file(AppPaths::reportTemplate(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString ReportTemplate::render(const QString &source, const ReportData &data, int rowLimit)
{
    // The title comes from the top template only, not from templates it includes.
    Compiler compiler(data, title(source));
    const std::vector<Node> nodes = compiler.compile(source);
    const Renderer renderer(compiler.sets(), rowLimit);
    QString out;
    out.reserve(source.size() * 2);
    renderer.render(nodes, -1, out);
    return out;
}

std::vector<ReportTemplate::Part> ReportTemplate::renderParts(const QString &source,
                                                              const ReportData &data)
{
    Compiler compiler(data, title(source));
    const std::vector<Node> nodes = compiler.compile(source);
    // No row limit: printing needs every row.
    const Renderer renderer(compiler.sets(), -1);
    std::vector<Part> parts;
    QString out;
    renderer.render(nodes, -1, out, &parts);
    // The HTML after the last layout is always appended, even when empty, so the list always ends
    // with an Html part.
    parts.push_back({Part::Html, out});
    return parts;
}
