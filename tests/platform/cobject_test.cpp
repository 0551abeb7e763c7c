/*
 * Checks that classes can be looked up by exact name and that their base-class chain is known. The
 * serial macros define the class records, and RegisterTestClasses enters them in the registry that
 * FromName searches, so it must run before any lookup. The base-class test compares class pointers
 * directly and does no registration.
 */
#include <gtest/gtest.h>

#include "platform/cobject.h"
#include "tests/platform/testclasses.h"

namespace stavon::test {

IMPLEMENT_SERIAL(Shape, CObject, 1)
IMPLEMENT_SERIAL(Circle, Shape, 3)
IMPLEMENT_SERIAL(Square, Shape, 3)
IMPLEMENT_SERIAL(Other, CObject, 2)

void RegisterTestClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(Shape));
    CRuntimeClass::Register(RUNTIME_CLASS(Circle));
    CRuntimeClass::Register(RUNTIME_CLASS(Square));
    CRuntimeClass::Register(RUNTIME_CLASS(Other));
}

namespace {

TEST(RuntimeClass, CreatesRegisteredClassByExactName)
{
    RegisterTestClasses();
    const CRuntimeClass* cls = CRuntimeClass::FromName("Circle");
    ASSERT_EQ(cls, RUNTIME_CLASS(Circle));
    std::unique_ptr<CObject> object = cls->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, "Circle");
    EXPECT_EQ(object->GetRuntimeClass()->m_wSchema, 3u);
    // Names match exactly: another case or a trailing space finds nothing, and neither does
    // CObject, which RegisterTestClasses leaves out.
    EXPECT_EQ(CRuntimeClass::FromName("circle"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("Circle "), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), nullptr);
}

TEST(RuntimeClass, KnowsItsBaseClasses)
{
    Circle circle;
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(Shape)));
    EXPECT_TRUE(circle.IsKindOf(&CObject::classCObject));
    EXPECT_FALSE(circle.IsKindOf(RUNTIME_CLASS(Square)));
    EXPECT_FALSE(RUNTIME_CLASS(Other)->IsDerivedFrom(RUNTIME_CLASS(Shape)));
}

}  // namespace
}  // namespace stavon::test
