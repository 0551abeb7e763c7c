#pragma once

#include "platform/carchive.h"
#include "platform/cobject.h"

namespace stavon::test {

// Small serializable classes for the archive tests: a base with no fields and two derived
// classes carrying one double each.
class Shape : public CObject {
    DECLARE_SERIAL(Shape)
};

class Circle : public Shape {
    DECLARE_SERIAL(Circle)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) ar << radius;
        else ar >> radius;
    }
    double radius = 0.0;
};

class Square : public Shape {
    DECLARE_SERIAL(Square)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) ar << side;
        else ar >> side;
    }
    double side = 0.0;
};

// Registered, but not derived from Shape.
class Other : public CObject {
    DECLARE_SERIAL(Other)
};

void RegisterTestClasses();

}  // namespace stavon::test
