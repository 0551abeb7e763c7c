#pragma once

#include <string>
#include <vector>

#include "document/deflectioncheck.h"
#include "document/resultchoice.h"
#include "document/unitsystem.h"

namespace stavon {

// The paper a report's PDF is printed on: chosen from the locale's measurement system
// (Letter where it is the US system, A4 elsewhere) or named.
enum class ReportPaper { FromLocale, A4, Letter };

// What a person asks of a report: the words of its title block, the result sets it shows
// and the units its numbers are written in. The window's dialog and the command line fill
// it; the report model is computed from it and the beam.
struct ReportRequest {
    std::string title = "Beam calculation";
    std::string project;
    std::string engineer;
    std::string date;            // as written in the title block ("2027-01-01")
    std::string programVersion;  // "0.1"
    std::string fileName;        // the beam file's name, empty for a beam never saved
    std::string fileHash;        // SHA-256 of the file's bytes on disk, hexadecimal; empty
                                 // when the beam has changes not saved
    std::vector<ResultChoice> sets;  // in the order shown; empty: every set of the beam
    UnitSystem units;
    ReportPaper paper = ReportPaper::FromLocale;
    DeflectionLimits deflectionLimits;  // the L/n each span and overhang is checked against
};

}  // namespace stavon
