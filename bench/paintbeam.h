#pragma once

#include <memory>

#include "document/document.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/rollersupport.h"

namespace stavon::bench {

// The beam of the picture benchmarks, of exactly `objects` objects (at least 5): 5 m spans
// with a support, a point load and two distributed loads each, then point loads near the
// right end up to the number asked for.
inline std::unique_ptr<Document> BuildPaintBeam(int objects)
{
    const int spans = (objects - 1) / 4;
    const double l = 5.0;
    const double length = spans * l;
    auto built = std::make_unique<Document>(length);
    Document& document = *built;
    for (int i = 0; i <= spans; ++i) {
        if (i == 0) document.AddObject(std::make_unique<HingedSupport>(i * l));
        else document.AddObject(std::make_unique<RollerSupport>(i * l));
    }
    for (int i = 0; i < spans; ++i) {
        document.AddObject(std::make_unique<PointLoad>(i * l + 1.5, 10.0 + i % 7));
        for (double start : {0.5, 2.5}) {
            document.AddObject(std::make_unique<LinearDistributedLoad>(i * l + start, 4.0 + i % 3, 1.5));
        }
    }
    for (int i = 0; static_cast<int>(document.Objects().size()) < objects; ++i) {
        document.AddObject(std::make_unique<PointLoad>(length - 0.5 - 0.5 * i, 3.0));
    }
    return built;
}

}  // namespace stavon::bench
