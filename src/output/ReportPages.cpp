/*
 * Turns an expanded template's parts into printed pages. The constructor makes each part a block.
 * HTML parts become QTextDocuments laid out against a 1×1 image set to print resolution, while
 * table and card parts keep their data, columns and optional single row. Parts with nothing to
 * show are dropped. layout() runs lazily on the first page count or paint after construction or
 * relayout(). It places blocks top to bottom as pieces, each a slice of one block on one page at a
 * y offset, and indexes each page's first piece. paintPage() draws that page's pieces and then the
 * page-number line.
 */
#include "ReportPages.h"

#include "GridTable.h"
#include "PrintFonts.h"
#include "ReportCards.h"
#include "ReportTables.h"
#include "db/DataSet.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>

namespace {
// Space reserved at the foot of each page for the page number; bodyHeight() subtracts it.
constexpr double FooterHeight = PrintPages::mm(6);
const QString PageNumber = QStringLiteral("第 %1 页 共 %2 页");
const QColor TitleColour(230, 230, 230);

// A part with nothing to show (the space between a table and the end of the body) takes no room.
bool showsNothing(const QString &html, const QTextDocument &document)
{
    // Images, rules and tables count as content even when the part has no text.
    static const QRegularExpression objects(QStringLiteral("<(img|hr|table)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return document.toPlainText().trimmed().isEmpty() && !objects.match(html).hasMatch();
}
} // namespace

// A part ready for layout: HTML in a document, or the data, columns and single row of a table or
// cards part. The GridTable or ReportCards object is built during layout, once the page width is
// known.
struct ReportPages::Block {
    ReportTemplate::Part::Kind kind;
    QString html;
    const DataSet *data = nullptr;
    std::vector<GridColumn> columns; // the tables and cards keep a reference
    int onlyRow = -1;
    std::unique_ptr<QTextDocument> document;
    bool paginated = false; // HTML taller than a page: on pages of its own
    std::unique_ptr<GridTable> table;
    std::unique_ptr<ReportCards> cards;
};

// One slice of a block on one page, starting at y. Layout pushes pieces in page order, and the
// per-page index depends on that order.
struct ReportPages::Piece {
    int page;
    double y;
    int block;
    int from = 0; // rows of a table or cards
    int to = 0;
    bool footer = false; // a table's totals follow the rows
    int htmlPage = -1;   // the page of a paginated HTML part
};

ReportPages::ReportPages(std::vector<ReportTemplate::Part> parts)
    : m_layoutDevice(1, 1, QImage::Format_RGB32)
{
    // Resolution is given in dots per metre. For example, 600 dpi would give qRound(600 / 0.0254)
    // = 23622, so document sizes come out in the same print dots as the page.
    const int dotsPerMeter = qRound(DotsPerInch / 0.0254);
    m_layoutDevice.setDotsPerMeterX(dotsPerMeter);
    m_layoutDevice.setDotsPerMeterY(dotsPerMeter);

    bool landscape = false;
    for (ReportTemplate::Part &part : parts) {
        auto block = std::make_unique<Block>();
        block->kind = part.kind;
        if (part.kind == ReportTemplate::Part::Html) {
            // Any one HTML part asking for landscape turns the whole report to landscape;
            // orientation is applied once, after the loop.
            landscape |= wantsLandscape(part.html);
            block->document = std::make_unique<QTextDocument>();
            QTextDocument &document = *block->document;
            // Laying out against the print-resolution image makes the document's sizes match the
            // page's dots rather than screen pixels.
            document.documentLayout()->setPaintDevice(&m_layoutDevice);
            QFont font = PrintFonts::font(9);
            font.setPointSizeF(9); // resolved on the 600 dpi layout device
            document.setDefaultFont(font);
            document.setDocumentMargin(0);
            document.setHtml(part.html);
            // A part with no text and no image, rule or table is dropped before it can take any
            // room.
            if (showsNothing(part.html, document))
                continue;
            block->html = std::move(part.html);
        } else if (!part.data || part.columns.empty()) {
            continue;
        } else {
            block->data = part.data;
            block->columns = std::move(part.columns);
            block->onlyRow = part.onlyRow;
        }
        m_blocks.push_back(std::move(block));
    }
    if (landscape)
        setOrientation(QPageLayout::Landscape);
}

// Wraps lone HTML as a single Html part, so it takes the same layout path.
ReportPages::ReportPages(const QString &html) : ReportPages({{ReportTemplate::Part::Html, html}}) {}

ReportPages::~ReportPages() = default;

bool ReportPages::wantsLandscape(const QString &html)
{
    static const QRegularExpression meta(
        QStringLiteral("<meta\\s+name\\s*=\\s*\"orientation\"\\s+content\\s*=\\s*\"landscape\""),
        QRegularExpression::CaseInsensitiveOption);
    return meta.match(html).hasMatch();
}

QString ReportPages::plainText() const
{
    QString text;
    for (const auto &block : m_blocks) {
        if (block->document)
            text += block->document->toPlainText() + u'\n';
    }
    return text;
}

double ReportPages::bodyHeight() const
{
    // The body is the content height less the footer, but never less than 20 mm, so even a tiny
    // page leaves room to lay something out.
    return std::max(contentSize().height() - FooterHeight, mm(20));
}

// page and y are the placement cursor, and height is the body height above the footer. A block
// goes to a new page when its next slice does not fit below what is already there.
void ReportPages::layout()
{
    m_laidOut = true;
    m_pieces.clear();
    const double width = contentSize().width();
    const double height = bodyHeight();
    int page = 0;
    double y = 0;
    auto newPage = [&] {
        ++page;
        y = 0;
    };

    for (int index = 0; index < int(m_blocks.size()); ++index) {
        Block &block = *m_blocks[std::size_t(index)];
        switch (block.kind) {
        case ReportTemplate::Part::Html: {
            QTextDocument &document = *block.document;
            // A fixed width with unbounded height (-1) lets the document report its natural
            // height.
            document.setPageSize(QSizeF(width, -1));
            const double needed = document.size().height();
            block.paginated = false;
            // There are three cases: the part fits below what is on the page; it fits on an empty
            // page, so a new page starts; or it is taller than a page and is split into document
            // pages.
            if (y + needed <= height) {
                m_pieces.push_back({page, y, index});
                y += needed;
            } else if (needed <= height) {
                newPage();
                m_pieces.push_back({page, y, index});
                y = needed;
            } else {
                if (y > 0)
                    newPage();
                // Once a page height is set, the document paginates itself. Each document page
                // becomes a piece at y 0, with its page number held in htmlPage.
                document.setPageSize(QSizeF(width, height));
                block.paginated = true;
                const int pages = document.pageCount();
                for (int k = 0; k < pages; ++k)
                    m_pieces.push_back({page + k, 0, index, 0, 0, false, k});
                page += pages - 1;
                y = height; // what follows starts on a new page
            }
            break;
        }
        case ReportTemplate::Part::Table: {
            GridTable::Options options;
            options.fitMode = GridTable::FitStretchRows;
            options.titleColour = TitleColour;
            options.footerColour = TitleColour;
            // The totals come from ReportTables, so the painted footer shows the same texts as the
            // HTML table's totals row.
            for (const QString &total : ReportTables::totals(block.columns, *block.data))
                options.footerTexts << total;
            options.footerTextsGiven = true;
            block.table = std::make_unique<GridTable>(block.columns, *block.data, width, options);
            GridTable &table = *block.table;
            const double titles = table.titlesHeight();
            table.limitRowHeight(height - titles);
            const int rows = table.rowCount();
            const double first = titles + (rows > 0 ? table.rowHeight(0) : 0);
            // Moves to a new page when the titles plus the first row do not fit below existing
            // content, so titles never sit alone at a page's foot.
            if (y > 0 && y + first > height)
                newPage();
            int row = 0;
            // A do-while loop, so a table with no rows still gets one piece, holding just its
            // titles.
            do {
                // Each pass places as many rows as fit under a repeated title row. If none fit on
                // a page that already holds something, the loop retries on a new page. On an empty
                // page, one row is forced in so the loop always advances.
                int fit = table.rowsFitting(row, height - y - titles);
                if (fit == 0 && row < rows) {
                    if (y > 0) {
                        newPage();
                        continue;
                    }
                    fit = 1;
                }
                m_pieces.push_back({page, y, index, row, row + fit});
                y += titles;
                for (int r = row; r < row + fit; ++r)
                    y += table.rowHeight(r);
                row += fit;
                if (row < rows)
                    newPage();
            } while (row < rows);
            // The totals join the last piece. If they do not fit, they move to a new page under a
            // fresh title row, in a piece with from = to = rows.
            if (table.hasFooter()) {
                if (y + table.footerHeight() > height) {
                    newPage();
                    m_pieces.push_back({page, y, index, rows, rows});
                    y += titles;
                }
                m_pieces.back().footer = true;
                y += table.footerHeight();
            }
            break;
        }
        case ReportTemplate::Part::Cards: {
            block.cards =
                std::make_unique<ReportCards>(block.columns, *block.data, width, block.onlyRow);
            const ReportCards &cards = *block.cards;
            for (int row = 0; row < cards.rowCount(); ++row) {
                // A card taller than the body is counted as one full page; it is never split.
                const double needed = std::min(cards.height(row), height);
                // A card moves to a new page only when the page already holds something, so every
                // card gets placed.
                if (y > 0 && y + needed > height)
                    newPage();
                Piece *last = m_pieces.empty() ? nullptr : &m_pieces.back();
                // Consecutive cards of the same block on the same page extend one piece instead of
                // adding a piece each.
                if (last && last->block == index && last->page == page && last->to == row)
                    last->to = row + 1;
                else
                    m_pieces.push_back({page, y, index, row, row + 1});
                y += needed + ReportCards::gap();
            }
            break;
        }
        }
    }

    // One entry per page plus a sentinel, all starting at the piece count. The backward pass
    // stores each page's lowest piece index, and the second pass gives empty pages the next page's
    // start. For example, pieces on pages 0, 0, 2 give [0,2,2,3], making 3 pages with page 1
    // empty. With no pieces at all, the result is [0,0], which is one blank page.
    m_firstPiece.assign(std::size_t(page + 2), int(m_pieces.size()));
    for (int i = int(m_pieces.size()) - 1; i >= 0; --i)
        m_firstPiece[std::size_t(m_pieces[std::size_t(i)].page)] = i;
    for (int p = page; p >= 0; --p)
        m_firstPiece[std::size_t(p)] =
            std::min(m_firstPiece[std::size_t(p)], m_firstPiece[std::size_t(p) + 1]);
}

// Lays out on first use, or after relayout() cleared the flag. The index holds one entry more than
// there are pages.
int ReportPages::pageCount()
{
    if (!m_laidOut)
        layout();
    return int(m_firstPiece.size()) - 1;
}

void ReportPages::paintPage(QPainter &painter, int index)
{
    const int pages = pageCount();
    // An out-of-range index paints nothing, not even a page number.
    if (index < 0 || index >= pages)
        return;
    const QSizeF content = contentSize();
    const double height = bodyHeight();
    for (int i = m_firstPiece[std::size_t(index)]; i < m_firstPiece[std::size_t(index) + 1]; ++i) {
        const Piece &piece = m_pieces[std::size_t(i)];
        if (piece.page != index)
            continue;
        const Block &block = *m_blocks[std::size_t(piece.block)];
        // save and restore keep each piece's translation and clip from leaking into the next
        // piece.
        painter.save();
        switch (block.kind) {
        case ReportTemplate::Part::Html: {
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette.setColor(QPalette::Text, Qt::black);
            painter.translate(0, piece.y);
            if (block.paginated) {
                // Shifts up by whole body heights so document page k lands at the top, then clips
                // to that slice. For example, page 2 with a 5000-dot body shows document y 10000
                // to 15000.
                painter.translate(0, -piece.htmlPage * height);
                context.clip = QRectF(0, piece.htmlPage * height, content.width(), height);
            } else {
                context.clip = QRectF(QPointF(0, 0), block.document->size());
            }
            painter.setClipRect(context.clip);
            block.document->documentLayout()->draw(&painter, context);
            break;
        }
        case ReportTemplate::Part::Table: {
            double y = block.table->paintTitles(painter, piece.y);
            // Titles are painted for every piece, so each page of a table starts with them.
            y = block.table->paintRows(painter, y, piece.from, piece.to);
            if (piece.footer)
                block.table->paintFooter(painter, y);
            break;
        }
        case ReportTemplate::Part::Cards: {
            double y = piece.y;
            for (int row = piece.from; row < piece.to; ++row)
                y = block.cards->paint(painter, y, row) + ReportCards::gap();
            break;
        }
        }
        painter.restore();
    }

    painter.save();
    const QFont font = PrintFonts::font(9);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double line = QFontMetricsF(font).height();
    // Drawn centred in the bottom text line of the content area, for example "page 3 of 7".
    painter.drawText(QRectF(0, content.height() - line, content.width(), line),
                     Qt::AlignHCenter | Qt::AlignVCenter, PageNumber.arg(index + 1).arg(pages));
    painter.restore();
}
