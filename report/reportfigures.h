#pragma once

class QPainter;

namespace stavon {

class ReportContent;
struct ReportFigure;

// Draws a figure of the report into painter, whose coordinates are the figure's pixels
// (0, 0 to width, height; the caller maps them onto the page or the SVG drawing). A result
// picture is the beam window's own drawing of the beam and its diagrams with their values,
// in the report's units, on white.
void DrawReportFigure(QPainter* painter, const ReportContent& content, const ReportFigure& figure);

}  // namespace stavon
