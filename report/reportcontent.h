#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/resultchoice.h"
#include "report/reportrequest.h"

namespace stavon {

class Document;

// A table of a report: a header row and rows of cells, every cell a finished text (numbers
// rounded and followed by their unit where the header does not name it).
struct ReportTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    // Whether the first column names the rows (drawn in bold, left aligned).
    bool rowTitles = false;
};

// A picture of a report, drawn by the window's own picture code when the report is written.
struct ReportFigure {
    enum class Kind {
        SignConvention,  // the small element that shows which way each quantity is positive
        ResultPicture,   // the beam with its three diagrams and their values for one set
    };
    Kind kind = Kind::ResultPicture;
    ResultChoice choice;  // of a result picture
    int width = 0;        // picture pixels
    int height = 0;
};

// One piece of a report, in reading order.
struct ReportBlock {
    enum class Kind {
        Section,     // a numbered heading that starts a part of the report
        Subsection,  // a heading within a part
        Paragraph,
        Notice,      // what needs the reader's attention: a beam that cannot stand, a warning
        Table,
        Figure,
    };
    Kind kind = Kind::Paragraph;
    std::string text;  // of a heading, paragraph or notice
    bool startsPage = false;  // a section a printed report begins on a new page
    ReportTable table;
    ReportFigure figure;
};

// A report computed from a beam, the result sets asked for and the units: every text and
// table of it, in the order it is read, and the pictures to draw. The HTML and the PDF
// writer both write exactly this. It keeps a copy of the beam, so that its pictures can be
// drawn for any result set without touching the document a window shows.
class ReportContent {
public:
    ReportContent(const Document& document, const ReportRequest& request);
    ~ReportContent();
    ReportContent(const ReportContent&) = delete;
    ReportContent& operator=(const ReportContent&) = delete;

    const ReportRequest& Request() const { return m_request; }
    const std::string& Title() const { return m_request.title; }
    const std::vector<ReportBlock>& Blocks() const { return m_blocks; }
    // The beam as its JSON text, for an HTML report to carry; empty when the beam holds a
    // number JSON cannot hold (the report then says so).
    const std::string& BeamJson() const { return m_beamJson; }
    // The copy of the beam the pictures are drawn from; its shown result set is changed
    // while the pictures are drawn.
    Document& Beam() const { return *m_beam; }
    // Whether the beam could be analysed (a report of a beam that cannot stand has no curves).
    bool Analysed() const { return m_analysed; }

private:
    ReportRequest m_request;
    std::vector<ReportBlock> m_blocks;
    std::string m_beamJson;
    std::unique_ptr<Document> m_beam;
    bool m_analysed = false;
};

// The result sets a report of this beam shows when the request names none: every case,
// every combination and the envelope of each state that has a combination.
std::vector<ResultChoice> AllReportSets(const Document& document);

}  // namespace stavon
