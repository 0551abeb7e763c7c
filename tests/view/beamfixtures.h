#pragma once

#include <memory>

#include "document/document.h"
#include "document/fixedsupport.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/rollersupport.h"

namespace stavon::testing {

template <class Support>
Support* AddSupport(Document& document, double position)
{
    auto support = std::make_unique<Support>();
    support->m_position = position;
    Support* raw = support.get();
    return document.AddObject(std::move(support)) ? raw : nullptr;
}

template <class Load>
Load* AddLoad(Document& document, double position, double value, double length = 0.0)
{
    auto load = std::make_unique<Load>();
    load->m_position = position;
    load->m_value = value;
    load->m_length = length;
    Load* raw = load.get();
    return document.AddObject(std::move(load)) ? raw : nullptr;
}

// Simply supported beam of 10 m (hinged at 0, roller at 10) under 1 kN/m throughout.
inline void MakeSimplySupportedUniform(Document& document)
{
    document.m_beamLength = 10.0;
    AddSupport<HingedSupport>(document, 0.0);
    AddSupport<RollerSupport>(document, 10.0);
    AddLoad<LinearDistributedLoad>(document, 0.0, 1.0, 10.0);
}

}  // namespace stavon::testing
