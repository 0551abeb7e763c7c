/*
 * Lets objects be created from a class name known only at run time. Classes enter a process-wide
 * list through Register, FromName searches that list, and the class it finds makes the object with
 * CreateObject. Kind tests do not use the list: they follow the base-class pointers, so they work
 * for unregistered classes too.
 */
#include "platform/cobject.h"

#include <algorithm>
#include <vector>

namespace stavon {

namespace {

std::vector<const CRuntimeClass*>& Registry()
{
    // Built on first use, so Register works even from static initialisers, whatever order the
    // source files are initialised in.
    static std::vector<const CRuntimeClass*> registry;
    return registry;
}

}  // namespace

// Without a factory, CreateObject answers null for it; the null base ends the walk in
// IsDerivedFrom.
const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == nullptr) return nullptr;
    return std::unique_ptr<CObject>(m_pfnCreateObject());
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
        if (c == base) return true;
    }
    return false;
}

void CRuntimeClass::Register(const CRuntimeClass* runtimeClass)
{
    auto& registry = Registry();
    if (std::find(registry.begin(), registry.end(), runtimeClass) == registry.end()) {
        registry.push_back(runtimeClass);
    }
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name)
{
    for (const CRuntimeClass* c : Registry()) {
        if (name == c->m_lpszClassName) return c;
    }
    return nullptr;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

}  // namespace stavon
