#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/beamclasses.h"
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
#include "platform/carchive.h"
#include "platform/serializeobjectlist.h"

namespace stavon::test {

// Describes a beam for a test and gives it as file bytes or as a document read from them.
// Nothing checks the objects on the way, so a builder can make what only files can hold:
// two supports at one place, positions outside the beam, NaN, empty entries.
class BeamBuilder {
public:
    explicit BeamBuilder(double length = 10.0) : m_length(length) { RegisterBeamClasses(); }
    BeamBuilder(const BeamBuilder& other)
        : m_length(other.m_length), m_elasticity(other.m_elasticity), m_inertia(other.m_inertia)
    {
        for (const auto& o : other.m_objects) m_objects.push_back(o ? o->Clone() : nullptr);
    }
    BeamBuilder& operator=(const BeamBuilder&) = delete;

    BeamBuilder& SetLength(double length)
    {
        m_length = length;
        return *this;
    }
    BeamBuilder& Section(double elasticity, double inertia)
    {
        m_elasticity = elasticity;
        m_inertia = inertia;
        return *this;
    }
    BeamBuilder& Fixed(double x) { return Add(std::make_unique<FixedSupport>(x)); }
    BeamBuilder& Hinged(double x) { return Add(std::make_unique<HingedSupport>(x)); }
    BeamBuilder& Roller(double x) { return Add(std::make_unique<RollerSupport>(x)); }
    BeamBuilder& Point(double x, double value) { return Add(std::make_unique<PointLoad>(x, value)); }
    BeamBuilder& Distributed(double x, double value, double length)
    {
        return Add(std::make_unique<LinearDistributedLoad>(x, value, length));
    }
    BeamBuilder& Varying(double x, double length, double startValue, double endValue)
    {
        return Add(std::make_unique<VaryingDistributedLoad>(x, length, startValue, endValue));
    }
    BeamBuilder& Moment(double x, double value) { return Add(std::make_unique<PointMoment>(x, value)); }
    BeamBuilder& InnerHinge(double x) { return Add(std::make_unique<Hinge>(x)); }
    BeamBuilder& Spring(double x, double stiffness, double rotationalStiffness)
    {
        return Add(std::make_unique<SpringSupport>(x, stiffness, rotationalStiffness));
    }
    // Any object, or null for an empty entry.
    BeamBuilder& Add(std::unique_ptr<ObjectCast> object)
    {
        m_objects.push_back(std::move(object));
        return *this;
    }

    // The beam as a ".stv" file holds it.
    std::vector<std::uint8_t> Bytes() const
    {
        CArchive ar;
        ar << m_length << m_elasticity << m_inertia;
        auto& objects = const_cast<std::vector<std::unique_ptr<ObjectCast>>&>(m_objects);
        SerializeObjectList(ar, objects, RUNTIME_CLASS(ObjectCast));
        return ar.TakeBuffer();
    }

    // Reads the beam into document, as opening its file would (not modified afterwards).
    void LoadInto(Document& document) const
    {
        std::string error;
        if (!document.LoadFromBytes(Bytes(), &error)) throw std::runtime_error("BeamBuilder: " + error);
        document.SetModified(false);
    }

    std::unique_ptr<Document> Build() const
    {
        auto document = std::make_unique<Document>();
        LoadInto(*document);
        return document;
    }

private:
    double m_length;
    double m_elasticity = 2.1e8;
    double m_inertia = 8.36e-5;
    std::vector<std::unique_ptr<ObjectCast>> m_objects;
};

}  // namespace stavon::test
