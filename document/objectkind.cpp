/*
 * Answers each question about a kind from its description; a kind for which the lookup gives null
 * is neither support nor load and gets the name ObjectCast.
 */
#include "document/objectkind.h"

#include "document/kinddescription.h"

namespace stavon {

const char* KindName(ObjectKind kind)
{
    const KindDescription* description = DescriptionOf(kind);
    return description != nullptr ? description->ClassName() : "ObjectCast";
}

bool IsSupport(ObjectKind kind)
{
    const KindDescription* description = DescriptionOf(kind);
    return description != nullptr && description->IsSupport();
}

bool IsLoad(ObjectKind kind)
{
    const KindDescription* description = DescriptionOf(kind);
    return description != nullptr && description->IsLoad();
}

}  // namespace stavon
