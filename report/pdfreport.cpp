#include "report/pdfreport.h"

#include <algorithm>
#include <vector>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "report/reportcontent.h"
#include "report/reportfigures.h"

namespace stavon {

namespace {

// Device units per inch of the PDF; the layout below is in points, turned into these.
constexpr int kResolution = 300;
constexpr double kPoint = kResolution / 72.0;
constexpr double kMillimetre = kResolution / 25.4;

// The page's margins, in millimetres.
constexpr double kSideMargin = 18.0;
constexpr double kTopMargin = 22.0;
constexpr double kBottomMargin = 20.0;

constexpr double kCellPaddingX = 4.0 * kPoint;
constexpr double kCellPaddingY = 2.0 * kPoint;

QPageSize PaperOf(ReportPaper paper)
{
    switch (paper) {
    case ReportPaper::A4: return QPageSize(QPageSize::A4);
    case ReportPaper::Letter: return QPageSize(QPageSize::Letter);
    case ReportPaper::FromLocale: break;
    }
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QFont Font(double points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    // Without ligatures: a text read back from the PDF (searched, copied) then holds "fi"
    // as two letters.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Lays the report out on pages and, given a painter, draws it. The same code runs twice:
// once without a painter to count the pages, then with one to draw them with "page n of m".
class PageFlow {
public:
    PageFlow(QPdfWriter* writer, QPainter* painter, const ReportContent& content, int pageCount)
        : m_writer(writer), m_painter(painter), m_content(content), m_pageCount(pageCount)
    {
        m_left = kSideMargin * kMillimetre;
        m_right = writer->width() - kSideMargin * kMillimetre;
        m_top = kTopMargin * kMillimetre;
        m_bottom = writer->height() - kBottomMargin * kMillimetre;
    }

    // Lays out (and draws) every block; returns the number of pages.
    int Run();

private:
    double Width() const { return m_right - m_left; }
    QRectF Measure(const QFont& font, double width, const QString& text, int flags = Qt::TextWordWrap) const
    {
        const QFontMetricsF metrics(font, m_writer);
        return metrics.boundingRect(QRectF(0, 0, width, 1e6), flags, text);
    }
    void NewPage();
    // Starts a new page unless height fits below the cursor (or the page is still empty).
    void Ensure(double height)
    {
        if (m_y + height > m_bottom && m_y > m_top + 1.0) NewPage();
    }
    void TextBlock(const QString& text, const QFont& font, double before, double after, double keep = 0.0);
    void Notice(const QString& text);
    void Table(const ReportTable& table);
    void Figure(const ReportFigure& figure);
    // The height a figure takes on the page (zero for an empty one).
    double FigureHeight(const ReportFigure& figure) const;
    // What a heading keeps on its page with it: the next block's figure or paragraph whole,
    // else a few lines.
    double KeepWithHeading(std::size_t next, double lines) const;

    QPdfWriter* m_writer;
    QPainter* m_painter;
    const ReportContent& m_content;
    int m_pageCount;
    int m_page = 0;
    double m_left = 0.0;
    double m_right = 0.0;
    double m_top = 0.0;
    double m_bottom = 0.0;
    double m_y = 0.0;
};

void PageFlow::NewPage()
{
    if (m_page > 0 && m_painter != nullptr) m_writer->newPage();
    ++m_page;
    m_y = m_top;
    if (m_painter == nullptr) return;
    // The header: the title at the left, the project at the right, a rule beneath; the
    // footer: the date at the left and "page n of m" at the right.
    const QFont small = Font(8.0);
    m_painter->setFont(small);
    m_painter->setPen(QColor(0x44, 0x44, 0x44));
    const double headerBase = m_top - 7.0 * kMillimetre;
    const QRectF header(m_left, headerBase - 12.0 * kPoint, Width(), 12.0 * kPoint);
    m_painter->drawText(header, Qt::AlignLeft | Qt::AlignBottom, Text(m_content.Title()));
    m_painter->drawText(header, Qt::AlignRight | Qt::AlignBottom, Text(m_content.Request().project));
    m_painter->setPen(QPen(QColor(0x88, 0x88, 0x88), 0.5 * kPoint));
    m_painter->drawLine(QPointF(m_left, headerBase + 2.0 * kPoint), QPointF(m_right, headerBase + 2.0 * kPoint));
    m_painter->setPen(QColor(0x44, 0x44, 0x44));
    const QRectF footer(m_left, m_bottom + 8.0 * kMillimetre, Width(), 12.0 * kPoint);
    m_painter->drawText(footer, Qt::AlignLeft | Qt::AlignTop,
                        QStringLiteral("Stavon %1 · %2").arg(Text(m_content.Request().programVersion), Text(m_content.Request().date)));
    m_painter->drawText(footer, Qt::AlignRight | Qt::AlignTop, QStringLiteral("page %1 of %2").arg(m_page).arg(m_pageCount));
    m_painter->setPen(Qt::black);
}

void PageFlow::TextBlock(const QString& text, const QFont& font, double before, double after, double keep)
{
    const double height = Measure(font, Width(), text).height();
    if (m_y > m_top + 1.0) m_y += before;
    Ensure(height + keep);
    if (m_painter != nullptr) {
        m_painter->setFont(font);
        m_painter->setPen(Qt::black);
        m_painter->drawText(QRectF(m_left, m_y, Width(), height), Qt::TextWordWrap, text);
    }
    m_y += height + after;
}

void PageFlow::Notice(const QString& text)
{
    const QFont font = Font(9.5);
    const double inset = 8.0 * kPoint;
    const double height = Measure(font, Width() - 2 * inset, text).height() + 2 * kCellPaddingY * 2;
    m_y += 3.0 * kPoint;
    Ensure(height);
    if (m_painter != nullptr) {
        const QRectF box(m_left, m_y, Width(), height);
        m_painter->fillRect(box, QColor(0xfb, 0xee, 0xee));
        m_painter->fillRect(QRectF(m_left, m_y, 3.0 * kPoint, height), QColor(0xcc, 0x33, 0x33));
        m_painter->setFont(font);
        m_painter->setPen(Qt::black);
        m_painter->drawText(box.adjusted(inset, 2 * kCellPaddingY, -inset, -2 * kCellPaddingY), Qt::TextWordWrap, text);
    }
    m_y += height + 5.0 * kPoint;
}

void PageFlow::Table(const ReportTable& table)
{
    const QFont font = Font(8.5);
    const QFont bold = Font(8.5, true);
    bool headed = false;
    for (const std::string& h : table.header) headed = headed || !h.empty();
    std::size_t columns = table.header.size();
    for (const auto& row : table.rows) columns = std::max(columns, row.size());
    if (columns == 0) return;

    // Natural widths; a table wider than the page shares the width in their proportion and
    // wraps its cells.
    std::vector<double> widths(columns, 0.0);
    auto natural = [&](std::size_t column, const std::string& text, const QFont& f) {
        // A little beyond the text's own width: a cell exactly as wide as its text may wrap
        // it by rounding.
        const double w = Measure(f, 1e6, Text(text), 0).width() + 2 * kCellPaddingX + 2.0 * kPoint;
        widths[column] = std::max(widths[column], w);
    };
    if (headed) {
        for (std::size_t c = 0; c < table.header.size(); ++c) natural(c, table.header[c], bold);
    }
    for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) natural(c, row[c], c == 0 && table.rowTitles ? bold : font);
    }
    double total = 0.0;
    for (double w : widths) total += w;
    if (total > Width()) {
        for (double& w : widths) w *= Width() / total;
        total = Width();
    }

    auto rowHeight = [&](const std::vector<std::string>& cells, bool header) {
        double h = 0.0;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const QFont& f = header || (c == 0 && table.rowTitles) ? bold : font;
            h = std::max(h, Measure(f, widths[c] - 2 * kCellPaddingX, Text(cells[c])).height());
        }
        return h + 2 * kCellPaddingY;
    };
    auto drawRow = [&](const std::vector<std::string>& cells, bool header, double height) {
        if (m_painter == nullptr) return;
        double x = m_left;
        if (header) m_painter->fillRect(QRectF(m_left, m_y, total, height), QColor(0xee, 0xf2, 0xf7));
        for (std::size_t c = 0; c < columns; ++c) {
            const QRectF cell(x, m_y, widths[c], height);
            if (headed) {
                m_painter->setPen(QPen(QColor(0xbb, 0xbb, 0xbb), 0.5 * kPoint));
                m_painter->drawRect(cell);
            }
            if (c < cells.size()) {
                m_painter->setPen(Qt::black);
                m_painter->setFont(header || (c == 0 && table.rowTitles) ? bold : font);
                m_painter->drawText(cell.adjusted(kCellPaddingX, kCellPaddingY, -kCellPaddingX, -kCellPaddingY),
                                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Text(cells[c]));
            }
            x += widths[c];
        }
    };

    m_y += 3.0 * kPoint;
    const double headerHeight = headed ? rowHeight(table.header, true) : 0.0;
    bool headerDrawn = false;
    for (const auto& row : table.rows) {
        const double height = rowHeight(row, false);
        const int page = m_page;
        Ensure(height + (headerDrawn ? 0.0 : headerHeight));
        if (headed && (!headerDrawn || page != m_page)) {
            // The header row heads the table on every page it runs onto.
            drawRow(table.header, true, headerHeight);
            m_y += headerHeight;
            headerDrawn = true;
        }
        drawRow(row, false, height);
        m_y += height;
    }
    m_y += 6.0 * kPoint;
}

double PageFlow::FigureHeight(const ReportFigure& figure) const
{
    if (figure.width <= 0 || figure.height <= 0) return 0.0;
    // A result picture spans the text's width; the sign figure stands at its own size
    // (one figure pixel two thirds of a point).
    double width = figure.kind == ReportFigure::Kind::ResultPicture ? Width()
                                                                    : std::min(Width(), figure.width * 0.66 * kPoint);
    // A tall picture (many rows of loads) is made narrower to fit in a page.
    const double tallest = 0.8 * (m_bottom - m_top);
    if (width * figure.height / figure.width > tallest) width = tallest * figure.width / figure.height;
    return width * figure.height / figure.width;
}

double PageFlow::KeepWithHeading(std::size_t next, double lines) const
{
    const std::vector<ReportBlock>& blocks = m_content.Blocks();
    if (next >= blocks.size()) return lines;
    const ReportBlock& block = blocks[next];
    if (block.kind == ReportBlock::Kind::Figure) return std::max(lines, FigureHeight(block.figure) + 4.0 * kPoint);
    if (block.kind == ReportBlock::Kind::Paragraph) {
        return std::max(lines, Measure(Font(9.5), Width(), Text(block.text)).height() + 6.0 * kPoint);
    }
    return lines;
}

void PageFlow::Figure(const ReportFigure& figure)
{
    const double height = FigureHeight(figure);
    if (height <= 0.0) return;
    const double width = height * figure.width / figure.height;
    m_y += 4.0 * kPoint;
    Ensure(height);
    if (m_painter != nullptr) {
        m_painter->save();
        const bool centred = figure.kind == ReportFigure::Kind::ResultPicture;
        m_painter->translate(m_left + (centred ? (Width() - width) / 2 : 0.0), m_y);
        m_painter->scale(width / figure.width, height / figure.height);
        DrawReportFigure(m_painter, m_content, figure);
        m_painter->restore();
    }
    m_y += height + 6.0 * kPoint;
}

int PageFlow::Run()
{
    NewPage();
    TextBlock(Text(m_content.Title()), Font(18.0, true), 0.0, 8.0 * kPoint);
    const std::vector<ReportBlock>& blocks = m_content.Blocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const ReportBlock& block = blocks[i];
        switch (block.kind) {
        case ReportBlock::Kind::Section:
            if (block.startsPage && m_y > m_top + 1.0) NewPage();
            TextBlock(Text(block.text), Font(13.0, true), 10.0 * kPoint, 4.0 * kPoint, KeepWithHeading(i + 1, 60.0 * kPoint));
            break;
        case ReportBlock::Kind::Subsection:
            TextBlock(Text(block.text), Font(10.5, true), 6.0 * kPoint, 2.0 * kPoint, KeepWithHeading(i + 1, 40.0 * kPoint));
            break;
        case ReportBlock::Kind::Paragraph: TextBlock(Text(block.text), Font(9.5), 2.0 * kPoint, 4.0 * kPoint); break;
        case ReportBlock::Kind::Notice: Notice(Text(block.text)); break;
        case ReportBlock::Kind::Table: Table(block.table); break;
        case ReportBlock::Kind::Figure: Figure(block.figure); break;
        }
    }
    return m_page;
}

}  // namespace

bool ReportPdf(const ReportContent& content, QByteArray* bytes, QString* error)
{
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(PaperOf(content.Request().paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    writer.setTitle(Text(content.Title()));
    writer.setCreator(QStringLiteral("Stavon %1").arg(Text(content.Request().programVersion)));

    const int pages = PageFlow(&writer, nullptr, content, 0).Run();
    QPainter painter(&writer);
    if (!painter.isActive()) {
        *error = QStringLiteral("cannot draw the PDF document");
        return false;
    }
    PageFlow(&writer, &painter, content, pages).Run();
    painter.end();
    return true;
}

}  // namespace stavon
