#pragma once

#include <memory>
#include <string_view>

namespace stavon {

class CArchive;
class CObject;

// Describes one serializable class: the name that stands in files, its schema number, a
// factory for its default-constructed objects and its base class. Instances are static and
// live as long as the program; a class becomes creatable by name once it is registered.
struct CRuntimeClass {
    const char* m_lpszClassName;
    unsigned m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of this class, or null if the class cannot be created.
    std::unique_ptr<CObject> CreateObject() const;
    // True when this class is base or equals it.
    bool IsDerivedFrom(const CRuntimeClass* base) const;

    // Makes the class findable by FromName. Registering a class twice is harmless. Not
    // thread-safe: register at start-up, before files are read on other threads.
    static void Register(const CRuntimeClass* runtimeClass);
    // The registered class of exactly this name (case-sensitive), or null.
    static const CRuntimeClass* FromName(std::string_view name);
};

// Root of the serializable classes: a run-time class and the operation that writes or
// reads the object's own fields.
class CObject {
public:
    virtual ~CObject() = default;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    // Writes (storing archive) or reads (loading archive) the fields; nothing here.
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// In a class body: the run-time class, its accessor and the factory for creation by name.
#define DECLARE_SERIAL(class_name)                                     \
public:                                                                \
    static const ::stavon::CRuntimeClass class##class_name;            \
    const ::stavon::CRuntimeClass* GetRuntimeClass() const override;   \
    static ::stavon::CObject* CreateObject();

// In the class's source file, inside the namespace of the class.
#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                                 \
    const ::stavon::CRuntimeClass class_name::class##class_name = {                           \
        #class_name, schema, &class_name::CreateObject, RUNTIME_CLASS(base_class_name)};      \
    const ::stavon::CRuntimeClass* class_name::GetRuntimeClass() const                        \
    {                                                                                         \
        return RUNTIME_CLASS(class_name);                                                     \
    }                                                                                         \
    ::stavon::CObject* class_name::CreateObject() { return new class_name; }

}  // namespace stavon
