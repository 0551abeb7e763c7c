/*
 * Builds a support's selection matrix from its two free rows.
 */
#include "cstuetzung.h"

namespace stavon {

CStuetzung::CStuetzung(std::int32_t typ, double position, int zeileFrei0, int zeileFrei1)
    : Typ(typ), Position(position)
{
    // CAuflager passes rows 1 and 3, freeing slope and shear.
    Unbekannte(zeileFrei0, 0) = 1.0;
    Unbekannte(zeileFrei1, 1) = 1.0;
}

}  // namespace stavon
