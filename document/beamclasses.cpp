/*
 * Registers the beam object classes with the runtime class table, the three bases first and then
 * the class of each kind description.
 */
#include "document/beamclasses.h"

#include "document/kinddescription.h"
#include "document/loadcast.h"
#include "document/objectcast.h"
#include "document/supportcast.h"

namespace stavon {

void RegisterBeamClasses()
{
    // The initializer of a function's static runs once, even when threads race.
    static const bool registered = [] {
        for (const CRuntimeClass* c : {RUNTIME_CLASS(ObjectCast), RUNTIME_CLASS(SupportCast), RUNTIME_CLASS(LoadCast)}) {
            CRuntimeClass::Register(c);
        }
        for (const KindDescription* kind : AllKinds()) CRuntimeClass::Register(kind->runtimeClass);
        return true;
    }();
    (void)registered;
}

}  // namespace stavon
