/*
 * Hands the runtime class records of the beam objects to the registry that creates objects by
 * name, once per program run.
 */
#include "document/beamclasses.h"

#include "document/fixedsupport.h"
#include "document/hinge.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/loadcast.h"
#include "document/objectcast.h"
#include "document/pointload.h"
#include "document/pointmoment.h"
#include "document/rollersupport.h"
#include "document/springsupport.h"
#include "document/supportcast.h"
#include "document/varyingdistributedload.h"

namespace stavon {

void RegisterBeamClasses()
{
    // The initialiser of a local static runs on the first call only, and a concurrent first call
    // waits for it to finish; later calls skip the loop, so no class is registered twice from
    // here.
    static const bool registered = [] {
        for (const CRuntimeClass* c :
             {RUNTIME_CLASS(ObjectCast), RUNTIME_CLASS(SupportCast), RUNTIME_CLASS(LoadCast), RUNTIME_CLASS(FixedSupport),
              RUNTIME_CLASS(HingedSupport), RUNTIME_CLASS(RollerSupport), RUNTIME_CLASS(PointLoad),
              RUNTIME_CLASS(LinearDistributedLoad), RUNTIME_CLASS(VaryingDistributedLoad), RUNTIME_CLASS(PointMoment),
              RUNTIME_CLASS(Hinge), RUNTIME_CLASS(SpringSupport)}) {
            CRuntimeClass::Register(c);
        }
        return true;
    }();
    (void)registered;
}

}  // namespace stavon
