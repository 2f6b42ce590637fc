/*
 * Builds objects from the template fixtures and checks inheritance, embedding, field overrides,
 * link binding and error reports. The fixture registers one probe component and points a file-wide
 * journal at its own list, into which probes write as they are created and enabled. Tests then
 * compare the resulting tree and the order of the journal. A last test covers the rule for
 * resource paths on its own.
 */
#include "engine/resources/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Links.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include "TestPaths.h"

using namespace Engine;

namespace {

// Shared by the probes, which are built by the registry and so are not handed a journal. It must
// point at a live list before an instance is made, as the callbacks do not check it for null.
std::vector<std::string>* s_journal = nullptr;

class Probe : public Component {
public:
    float m_speed = 0.f;
    std::string m_label;
    Ref<Probe> m_target;
    AuthoredEvent m_onPoke;
    int pokes = 0;

    void Fields(FieldVisitor& v) override {
        v.Field("m_speed", m_speed);
        v.Field("m_label", m_label);
        // A link to a component and, below it, a link to a method call: the event is filled from
        // the template, so the name "Poke" must be registered as well as the type.
        LinkRef(v, "m_target", m_target);
        v.Link("m_onPoke", m_onPoke);
    }
    void Poke() { ++pokes; }

protected:
    void OnCreate() override {
        // Links are bound before any create callback.
        s_journal->push_back(m_label + ":create" + (m_target ? "+target" : ""));
    }
    void OnEnable() override { s_journal->push_back(m_label + ":enable"); }
};

class TemplatesTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so resources and registry, which templates
    // is given here, must stay above it. The scene comes last and is therefore torn down first.
    TemplatesTest() : templates(resources, registry) {
        resources.AddContentDirectory(TestEnv::SourceDir() / "tests/engine/resources/fixture");
        registry.Add<Probe>("Probe").Method("Poke", &Probe::Poke);
        // This registry outlives the fixture, which is rebuilt for each test. Within one run Add
        // therefore meets the same name again and has to accept it.
        ComponentRegistry::Shared().Add<Probe>("Probe").Method("Poke", &Probe::Poke);
        s_journal = &journal;
    }
    // Runs before the members are destroyed. The scene's teardown may follow, since a probe writes
    // to the journal only when created or enabled.
    ~TemplatesTest() override { s_journal = nullptr; }

    std::vector<std::string> journal;
    Resources resources;
    ComponentRegistry registry;
    Templates templates;
    Scene scene;
};

} // namespace

TEST_F(TemplatesTest, ExtendsEmbedsOverridesAndBindsLinks) {
    Object* o = templates.Instantiate(scene, "kit/derived");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Name(), "Derived");
    Probe* root = o->GetComponent<Probe>();
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->m_speed, 2.5f); // overridden
    EXPECT_EQ(root->m_label, "base");     // inherited
    Object* arm = o->FindChild("Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 3.f);
    EXPECT_EQ(arm->GetComponent<Probe>()->m_label, "arm");
    EXPECT_EQ(root->m_target.Get(), arm->GetComponent<Probe>());
    root->m_onPoke.Invoke();
    // The root's event was invoked, yet the arm's counter rose: the link reached a method on
    // another object in the same instance.
    EXPECT_EQ(arm->GetComponent<Probe>()->pokes, 1);

    Object* post = o->FindChild("Post");
    ASSERT_NE(post, nullptr);
    EXPECT_FALSE(post->IsActiveSelf());
    // Created depth first; the inactive embedded post is created but never enabled.
    EXPECT_EQ(journal, (std::vector<std::string>{"base:create+target", "base:enable", "arm:create", "arm:enable",
                                                 "post:create"}));
}

TEST_F(TemplatesTest, AnEmbedAddedInsideAnotherEmbedIsResolvedToo) {
    // A card embedded from the kit, holding a kit button of its own: the button must come whole.
    Object* o = templates.Instantiate(scene, "kit/nested");
    ASSERT_NE(o, nullptr);
    Object* frame = o->FindChild("Frame");
    ASSERT_NE(frame, nullptr);
    Object* inner = frame->FindChild("Inner");
    ASSERT_NE(inner, nullptr);
    Probe* probe = inner->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    // The label "post" has to come from the embedded template, so finding it proves that the inner
    // object was filled in and not just named.
    EXPECT_EQ(probe->m_label, "post");
}

// Texts are expected in tree order, repeats included. An unknown template or a cyclic one gives an
// empty list, the same answer as a field that holds no text.
TEST_F(TemplatesTest, FieldTextsReadTheWholeResolvedTree) {
    struct Case {
        const char* path;
        const char* type;
        const char* field;
        std::vector<std::string> expect;
    };
    const Case cases[] = {
        // The root's label comes from the base, the arm's too, the post's from its embed.
        {"kit/derived", "Probe", "m_label", {"base", "arm", "post"}},
        // An embed inside an embed.
        {"kit/nested", "Probe", "m_label", {"post", "post"}},
        // Not a text, another type, no such template, a faulty one.
        {"kit/derived", "Probe", "m_speed", {}},
        {"kit/derived", "Other", "m_label", {}},
        {"kit/none", "Probe", "m_label", {}},
        {"kit/cycle", "Probe", "m_label", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(templates.FieldTexts(c.path, c.type, c.field), c.expect) << c.path << " " << c.type << "." << c.field;
}

TEST_F(TemplatesTest, FaultsNameTheFileAndPlaceAndGiveNoInstance) {
    struct Case {
        const char* path;
        const char* expect;
    };
    const Case cases[] = {
        {"kit/bad", "bad.json: /components/0/m_sped: unknown field"},
        {"kit/badlink", "no object at 'Nowhere'"},
        {"kit/cycle", "cycle"},
        {"kit/missing", "no template 'kit/missing'"},
    };
    for (const Case& c : cases) {
        // Validation is checked first and stops the test if it finds nothing, because the next
        // line reads the first error.
        auto errors = templates.Validate(c.path);
        ASSERT_FALSE(errors.empty()) << c.path;
        EXPECT_NE(errors[0].find(c.expect), std::string::npos) << errors[0];
        EXPECT_EQ(templates.Instantiate(scene, c.path), nullptr);
    }
    // Dead objects are freed during a tick, so the count is taken after one: zero then means a
    // failed build left nothing behind.
    scene.Tick();
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_TRUE(journal.empty()); // nothing of a faulty instance ever woke
}

TEST(Resources, RefusesPathsThatLeaveTheRoots) {
    // The rule judges the form of the path, not just where it leads. "a//b" and "a/./b" would stay
    // inside the root and are refused all the same, as are the empty path and a backslash.
    const char* unsafe[] = {"../secret", "/etc/passwd", "a/../../b", "a//b", "", "a/./b", "a\\b"};
    for (const char* p : unsafe)
        EXPECT_FALSE(IsSafeResourcePath(p)) << p;
    EXPECT_TRUE(IsSafeResourcePath("GrassSettings/Default/grassSettings"));
}
