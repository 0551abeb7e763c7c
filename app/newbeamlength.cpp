#include "app/newbeamlength.h"

#include <cmath>

#include "document/document.h"

namespace stavon {

double NewBeamLengthProposal(const Unit& shown)
{
    const Unit& model = ModelUnitOf(Dimension::Length);
    const double length = Convert(kNewBeamLength, model, shown);
    const int exponent = static_cast<int>(std::floor(std::log10(length)));
    // Divided by a whole power of ten where the length is below 1, so that 3 tenths are 0.3.
    const double round = exponent < 0 ? std::round(length * std::pow(10.0, -exponent)) / std::pow(10.0, -exponent)
                                       : std::round(length / std::pow(10.0, exponent)) * std::pow(10.0, exponent);
    return Convert(round, shown, model);
}

}  // namespace stavon
