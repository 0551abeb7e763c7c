#pragma once

#include "document/unitsystem.h"

namespace stavon {

// How numbers leave the program as text for another program (a CSV file, the clipboard):
// the unit of each quantity, named in the headers, and the decimal mark.
struct ExportFormat {
    UnitSystem units = UnitSystem::ModelUnits();
    // ',' as the decimal mark; a CSV file then separates its fields with ';'.
    bool decimalComma = false;

    char FieldSeparator() const { return decimalComma ? ';' : ','; }
};

// The window's export format: the units shown and the decimal comma as the person chose
// them. The Default units export in the model's units (x and displacement in m), as the
// CSV files have always been written; any other choice exports in the units shown.
ExportFormat ShownExportFormat();

// A number's text with the format's decimal mark: "1.5" as "1,5" with the decimal comma.
void UseDecimalMark(std::string* text, const ExportFormat& format);

}  // namespace stavon
