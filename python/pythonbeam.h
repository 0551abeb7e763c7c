#pragma once

#include <mutex>

#include "document/document.h"

namespace stavon {

// A beam as Python holds it: one document, and the lock that lets an analysis run without
// the interpreter's lock while no other Python thread changes or reads the same beam. Every
// binding that touches the document holds it; an analysis takes it only after giving up the
// interpreter's lock, so that the two locks are never waited for in the opposite order.
struct PythonBeam {
    explicit PythonBeam(double length = kNewBeamLength) : document(length) {}

    Document document;
    std::mutex lock;
};

}  // namespace stavon
