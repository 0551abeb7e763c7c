#include "document/shownunits.h"

namespace stavon {

namespace {

UnitSystem& Current()
{
    static UnitSystem units;
    return units;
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

}  // namespace stavon
