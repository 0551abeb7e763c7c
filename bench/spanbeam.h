#pragma once

#include <cstddef>

#include "engine/ctraeger.h"

namespace stavon::bench {

// One analysis of the analysis benchmarks' beam: 5 m spans on bearings, each with a point
// load and a partial uniform load. Returns a sum of the curves so that nothing can be left out.
inline double AnalyseSpanBeamOnce(int spans)
{
    const double l = 5.0;
    CTraeger t;
    t.Laenge = spans * l;
    t.EI = 2.1e8 * 8.36e-5;
    // The document tells the model how many supports and loads are coming; so does this.
    t.Reservieren(static_cast<std::size_t>(spans) + 1, 2 * static_cast<std::size_t>(spans));
    for (int i = 0; i <= spans; ++i) t.AuflagerEinfuegen(i * l);
    for (int i = 0; i < spans; ++i) {
        t.PunktLastEinfuegen(i * l + 1.5, 10.0);
        t.GleichLastEinfuegen(i * l + 2.0, 4.0, 2.5);
    }
    t.Berechnen();
    double summe = 0.0;
    for (const CVerlaufsstueck& s : t.Querkraftverlauf()) summe += s.K0;
    for (const CVerlaufsstueck& s : t.Momentenverlauf()) summe += s.K0;
    for (const CVerlaufsstueck& s : t.Biegelinie()) summe += s.K0;
    return summe;
}

}  // namespace stavon::bench
