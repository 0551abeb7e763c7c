/*
 * Puts supports and loads into a Document through AddObject, so tests can set up beams in a line
 * each. The helpers pass ownership to the document and return a plain pointer for later use, or
 * null if the object was refused.
 */
#pragma once

#include <memory>

#include "document/document.h"
#include "document/fixedsupport.h"
#include "document/hinge.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/pointmoment.h"
#include "document/rollersupport.h"
#include "document/springsupport.h"
#include "document/varyingdistributedload.h"

namespace stavon::testing {

template <class Support>
const Support* AddSupport(Document& document, double position)
{
    auto support = std::make_unique<Support>(position);
    // Taken before the move, which leaves support empty.
    const Support* raw = support.get();
    return document.AddObject(std::move(support)) ? raw : nullptr;
}

template <class Load, class... Values>
const Load* AddLoad(Document& document, double position, Values... values)
{
    auto load = std::make_unique<Load>(position, values...);
    const Load* raw = load.get();
    return document.AddObject(std::move(load)) ? raw : nullptr;
}

// Simply supported beam of 10 m (hinged at 0, roller at 10) under 1 kN/m throughout.
inline void MakeSimplySupportedUniform(Document& document)
{
    // A new document's beam is 10 m long.
    AddSupport<HingedSupport>(document, 0.0);
    AddSupport<RollerSupport>(document, 10.0);
    // Value comes before length: 1 kN/m over 10 m gives 5 kN at each support and 1 * 10 * 10 / 8 =
    // 12.5 kNm at mid-span.
    AddLoad<LinearDistributedLoad>(document, 0.0, 1.0, 10.0);
}

}  // namespace stavon::testing
