/*
 * Turns the finished block list of a report into one HTML string. The page grows by appending in
 * reading order: the head with its inline style, the title, one piece of markup per block, and
 * last the beam's JSON in a script element. Report text passes through HtmlEscaped on its way into
 * the markup, while the JSON takes ScriptSafe instead, because HTML entities are not decoded
 * inside a script element. Figures are drawn by DrawReportFigure onto an SVG generator and pasted
 * in as elements.
 */
#include "report/htmlreport.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QSvgGenerator>

#include "report/reportcontent.h"
#include "report/reportfigures.h"

namespace stavon {

namespace {

// The class names block, title, notice and small are written by AppendTable and ReportHtml, so a
// rename must be made in both places. The width of 100% for a figure takes effect because
// FigureSvg removes the fixed size from the drawing.
constexpr const char* kStyle =
    "body{font-family:'DejaVu Sans',Arial,sans-serif;font-size:14px;color:#111;max-width:60em;margin:1.5em auto;"
    "padding:0 1em;line-height:1.4}"
    "header{border-bottom:1px solid #888;color:#444;font-size:12px;padding-bottom:.3em;margin-bottom:1em}"
    "h1{font-size:1.7em;margin:.2em 0 .6em}h2{font-size:1.3em;margin:1.6em 0 .5em;border-bottom:1px solid #ccc}"
    "h3{font-size:1.05em;margin:1.1em 0 .4em}"
    "table{border-collapse:collapse;margin:.4em 0 .8em}"
    "th,td{border:1px solid #bbb;padding:.2em .6em;text-align:left;vertical-align:top}"
    "th{background:#eef2f7}td.title{font-weight:bold}"
    "table.block td{border:none;padding:.1em 1.2em .1em 0}"
    "p.notice{border-left:4px solid #c33;padding:.3em .8em;background:#fbeeee}"
    "figure{margin:.6em 0}figure svg{width:100%;height:auto;display:block}"
    "figure.small svg{max-width:420px}";

// The beam's JSON text as it may stand inside a script element: no "<" at all (a name
// holding "</script>" or "<!--" would end or confuse the element), written as the JSON
// escape that reads back to the same character.
std::string ScriptSafe(const std::string& json)
{
    std::string text;
    text.reserve(json.size());
    for (char c : json) {
        if (c == '<') text += "\\u003c";
        else text += c;
    }
    return text;
}

// The figure as an <svg> element: the generator's document without its XML prolog, its
// fixed size left to the page's style (the view box keeps the proportions).
std::string FigureSvg(const ReportContent& content, const ReportFigure& figure)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope matters: the painter is destroyed first, then the generator, and only
        // then is bytes read. The SVG text is complete only once painting has ended.
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(figure.width, figure.height));
        generator.setViewBox(QRect(0, 0, figure.width, figure.height));
        QPainter painter(&generator);
        if (painter.isActive()) DrawReportFigure(&painter, content, figure);
    }
    std::string svg = bytes.toStdString();
    const std::size_t start = svg.find("<svg");
    // Without an svg element the result is empty, and ReportHtml writes a figure element with
    // nothing in it.
    if (start == std::string::npos) return {};
    svg.erase(0, start);
    // Drop the width and height of the opening tag; the style sizes the drawing.
    const std::size_t tagEnd = svg.find('>');
    // The leading space keeps a name such as stroke-width from matching. A first match beyond
    // tagEnd is left alone, since it would belong to a drawn element.
    for (const char* attribute : {" width=\"", " height=\""}) {
        const std::size_t at = svg.find(attribute);
        if (at == std::string::npos || at > tagEnd) continue;
        const std::size_t close = svg.find('"', at + std::char_traits<char>::length(attribute));
        if (close != std::string::npos) svg.erase(at, close + 1 - at);
    }
    return svg;
}

void AppendTable(const ReportTable& table, std::string& html)
{
    // A header whose texts are all empty counts as no header: the table then gets the borderless
    // block style and no thead. The report's title block is built this way.
    bool headed = false;
    for (const std::string& h : table.header) headed = headed || !h.empty();
    html += headed ? "<table>\n" : "<table class=\"block\">\n";
    if (headed) {
        html += "<thead><tr>";
        for (const std::string& h : table.header) html += "<th>" + HtmlEscaped(h) + "</th>";
        html += "</tr></thead>\n";
    }
    html += "<tbody>\n";
    for (const auto& row : table.rows) {
        html += "<tr>";
        for (std::size_t i = 0; i < row.size(); ++i) {
            html += (i == 0 && table.rowTitles) ? "<td class=\"title\">" : "<td>";
            html += HtmlEscaped(row[i]) + "</td>";
        }
        html += "</tr>\n";
    }
    html += "</tbody></table>\n";
}

}  // namespace

std::string HtmlEscaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // One pass over the source, so the "&" of an entity just written is never escaped a second
    // time.
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string ReportHtml(const ReportContent& content)
{
    const std::string title = HtmlEscaped(content.Title());
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                       "</title>\n<meta name=\"generator\" content=\"Stavon " +
                       HtmlEscaped(content.Request().programVersion) + "\">\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
    html += "<header>" + title;
    if (!content.Request().project.empty()) html += " &middot; " + HtmlEscaped(content.Request().project);
    html += "</header>\n<h1>" + title + "</h1>\n";
    for (const ReportBlock& block : content.Blocks()) {
        switch (block.kind) {
        case ReportBlock::Kind::Section: html += "<h2>" + HtmlEscaped(block.text) + "</h2>\n"; break;
        case ReportBlock::Kind::Subsection: html += "<h3>" + HtmlEscaped(block.text) + "</h3>\n"; break;
        case ReportBlock::Kind::Paragraph: html += "<p>" + HtmlEscaped(block.text) + "</p>\n"; break;
        case ReportBlock::Kind::Notice: html += "<p class=\"notice\">" + HtmlEscaped(block.text) + "</p>\n"; break;
        case ReportBlock::Kind::Table: AppendTable(block.table, html); break;
        case ReportBlock::Kind::Figure:
            // The sign figure is held to the 420px of the small class; a result picture takes the
            // full text width.
            html += block.figure.kind == ReportFigure::Kind::SignConvention ? "<figure class=\"small\">\n" : "<figure>\n";
            html += FigureSvg(content, block.figure) + "\n</figure>\n";
            break;
        }
    }
    // Empty JSON means the beam could not be written as JSON; the page then has no script element
    // at all.
    if (!content.BeamJson().empty()) {
        html += "<script type=\"application/json\" id=\"stavon-beam\">\n" + ScriptSafe(content.BeamJson()) + "</script>\n";
    }
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace stavon
