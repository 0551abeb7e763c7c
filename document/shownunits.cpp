/*
 * Keeps the display settings in function-local statics, created at first use and shared by the
 * whole process; setters replace them in place, without a lock.
 */
#include "document/shownunits.h"

namespace stavon {

namespace {

UnitSystem& Current()
{
    static UnitSystem units;
    return units;
}

bool& DecimalComma()
{
    static bool comma = false;
    return comma;
}

}  // namespace

const UnitSystem& ShownUnits()
{
    return Current();
}

void SetShownUnits(const UnitSystem& units)
{
    Current() = units;
}

bool ShownDecimalComma()
{
    return DecimalComma();
}

void SetShownDecimalComma(bool comma)
{
    DecimalComma() = comma;
}

}  // namespace stavon
