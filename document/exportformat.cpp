/*
 * Builds the export format from the units and decimal mark on display.
 */
#include "document/exportformat.h"

#include <algorithm>
#include <string>

#include "document/shownunits.h"

namespace stavon {

ExportFormat ShownExportFormat()
{
    ExportFormat format;
    if (!(ShownUnits() == UnitSystem::OfPreset(UnitPreset::Default))) format.units = ShownUnits();
    format.decimalComma = ShownDecimalComma();
    return format;
}

void UseDecimalMark(std::string* text, const ExportFormat& format)
{
    // Replaces every point in the text, so pass a single number, not a sentence.
    if (format.decimalComma) std::replace(text->begin(), text->end(), '.', ',');
}

}  // namespace stavon
