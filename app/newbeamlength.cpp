#include "app/newbeamlength.h"

#include <cmath>

#include "document/document.h"

namespace stavon {

double OneSignificantDigit(double positive)
{
    const int exponent = static_cast<int>(std::floor(std::log10(positive)));
    // Divided by a whole power of ten where the number is below 1, so that 3 tenths are 0.3.
    if (exponent < 0) {
        const double divisor = std::pow(10.0, -exponent);
        return std::round(positive * divisor) / divisor;
    }
    const double decade = std::pow(10.0, exponent);
    return std::round(positive / decade) * decade;
}

double NewBeamLengthProposal(const Unit& shown)
{
    const Unit& model = ModelUnitOf(Dimension::Length);
    return Convert(OneSignificantDigit(Convert(kNewBeamLength, model, shown)), shown, model);
}

}  // namespace stavon
