/*
 * Checks that cloning an object copies its whole subtree and keeps links meaningful. A small
 * component exposes a number and two links through Fields, and counts its callbacks. The test
 * builds a body with two children, clones it, then compares the copy's values, link targets and
 * counters with the original's.
 */
#include "engine/resources/Clone.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Links.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class Part : public Component {
public:
    float m_size = 1.f;
    Ref<Object> m_buddy;
    Ref<Part> m_partner;
    // Left out of Fields, so a copy's counters start at zero and show just the callbacks the copy
    // itself received.
    int creates = 0, enables = 0;

    void Fields(FieldVisitor& v) override {
        v.Field("m_size", m_size);
        LinkRef(v, "m_buddy", m_buddy);
        LinkRef(v, "m_partner", m_partner);
    }

protected:
    void OnCreate() override { ++creates; }
    void OnEnable() override { ++enables; }
};

} // namespace

TEST(Clone, CopiesFieldsAndRemapsLinksInsideTheCopy) {
    ComponentRegistry registry;
    registry.Add<Part>("Part");
    Scene scene;
    Object& outside = scene.CreateObject("Outside");
    Object& body = scene.CreateObject("Body");
    body.SetLocalPosition({1, 2, 3});
    Object& wheel = scene.CreateObject("Wheel", &body);
    Object& spare = scene.CreateObject("Spare", &body);
    // Switched off before its component is added; the copy must stay off too, so its component is
    // created but not enabled.
    spare.SetActive(false);
    Part& bodyPart = body.AddComponent<Part>();
    Part& wheelPart = wheel.AddComponent<Part>();
    spare.AddComponent<Part>();
    bodyPart.m_size = 2.5f;
    bodyPart.m_buddy = Ref<Object>(outside);
    bodyPart.m_partner = Ref<Part>(wheelPart);
    // Points from child back up to the cloned root, so remapping has to work in both directions
    // through the tree.
    wheelPart.m_buddy = Ref<Object>(body);

    Object& copy = CloneObject(body, nullptr, registry);
    Part* copyPart = copy.GetComponent<Part>();
    Object* copyWheel = copy.FindChild("Wheel");
    ASSERT_TRUE(copyPart && copyWheel);
    EXPECT_NE(&copy, &body);
    EXPECT_FLOAT_EQ(copyPart->m_size, 2.5f);
    EXPECT_EQ(copy.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(copyPart->m_buddy.Get(), &outside);                          // outside: same target
    EXPECT_EQ(copyPart->m_partner.Get(), copyWheel->GetComponent<Part>()); // inside: the copy
    EXPECT_EQ(copyWheel->GetComponent<Part>()->m_buddy.Get(), &copy);
    EXPECT_EQ(copyPart->creates, 1);
    EXPECT_EQ(copyPart->enables, 1);
    Object* copySpare = copy.FindChild("Spare");
    ASSERT_NE(copySpare, nullptr);
    EXPECT_FALSE(copySpare->IsActiveSelf());
    EXPECT_EQ(copySpare->GetComponent<Part>()->enables, 0);
}
