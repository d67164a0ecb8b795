// Instantiating templates and template-built objects, and the template registry.
#include <string>
#include <vector>

#include "platform/Engine/Resources.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Template.h"
#include "tests/platform/Engine/EngineFixture.h"

using namespace Platform::Engine;

namespace {

// Shared by Part, the builders and the wake hook, so their relative order can be read from one
// list.
std::vector<std::string> trail;

// Logs the setting as it stands on waking, so a setting assigned too late would be missing from
// the entry.
struct Part : Component {
    std::string setting;
    void Awake() override { trail.push_back("Awake " + setting); }
};

// Each setting is assigned after its add has returned, which works because the copy stays asleep
// while the builder runs. "built" is logged last, so any earlier "Awake" would show a premature
// wake.
Template Widget() {
    return {"Widget", [](SceneObject& root) {
                root.AddComponent<Part>().setting = "root";
                auto& child = SceneObject::Create("Child", &root);
                child.AddComponent<Part>().setting = "child";
                trail.push_back("built");
            }};
}

class TemplateTest : public EngineTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        trail.clear();
    }
};

TEST_F(TemplateTest, CopiesAreNamedPlacedAndWakeAfterTheyAreBuilt) {
    auto& parent = SceneObject::Create("Parent");
    // Moved off the origin so that world and local placement differ: the copy is expected at (4,
    // 5, 0), whereas an offset from the parent would give (5, 6, 0).
    parent.GetTransform().SetPosition({1, 1, 0});
    InstantiateOptions options;
    options.position = Vector3{4, 5, 0};
    // Runs between building and waking, when the copy already has its final name.
    options.beforeWake = [](SceneObject& root) { trail.push_back("before wake " + root.Name()); };
    auto& copy = Instantiate(Widget(), &parent, options);
    EXPECT_EQ(copy.Name(), "Widget(Clone)");
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(4, 5, 0));
    EXPECT_EQ(trail,
              (std::vector<std::string>{"built", "before wake Widget(Clone)", "Awake root", "Awake child"}));

    auto& second = Instantiate(Widget());
    EXPECT_NE(second.InstanceId(), copy.InstanceId());
    EXPECT_NE(second.GetComponent<Part>()->InstanceId(), copy.GetComponent<Part>()->InstanceId());
    EXPECT_EQ(second.Parent(), nullptr);
    // The root counts as well: its own Part and the child's make 2.
    EXPECT_EQ(copy.GetComponentsInChildren<Part>().size(), 2u);
}

TEST_F(TemplateTest, AnInactiveCopyStaysAsleep) {
    Template sleeper{"Sleeper", [](SceneObject& root) {
                         root.AddComponent<Part>().setting = "sleeper";
                         // Leaves the root inactive when the builder ends, so Instantiate wakes
                         // nothing until SetActive is called.
                         root.SetActive(false);
                     }};
    auto& copy = Instantiate(sleeper);
    EXPECT_TRUE(trail.empty());
    copy.SetActive(true);
    EXPECT_EQ(trail, std::vector<std::string>{"Awake sleeper"});
}

TEST_F(TemplateTest, ATemplateBuiltObjectServesAsATemplate) {
    auto& first = Instantiate(Widget());
    // The inactive state and the scale below are changes made after building; the copy has to take
    // them from this object, as the template itself knows neither.
    first.SetActive(false);
    first.GetTransform().SetLocalScale({2, 2, 1});
    auto& copy = Instantiate(first);
    EXPECT_EQ(copy.Name(), "Widget(Clone)(Clone)");
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copy.GetTransform().LocalScale(), Vector3(2, 2, 1));
    // The argument includes inactive objects, which is needed because the copy is inactive like
    // its source.
    EXPECT_EQ(copy.GetComponentsInChildren<Part>(true).size(), 2u);

    auto& plain = SceneObject::Create("Plain");
    // An object not built from a template can't serve as one. A template without a builder is
    // refused too, with a different error.
    EXPECT_THROW(Instantiate(plain), Platform::InvalidOperationError);
    EXPECT_THROW(Instantiate(Template{"Empty", nullptr}), Platform::InvalidArgumentError);
}

TEST_F(TemplateTest, AFailingBuilderLeavesNoHalfBuiltCopy) {
    Template broken{"Broken", [](SceneObject& root) {
                        // Added before the throw, so there is something half built to remove.
                        root.AddComponent<Part>();
                        throw std::runtime_error("no");
                    }};
    EXPECT_THROW(Instantiate(broken), std::runtime_error);
    // Searches inactive objects too, so a leftover that is merely asleep would be found. The empty
    // trail then shows that the Part never woke.
    EXPECT_EQ(FindObjectsOfType<Part>(true).size(), 0u);
    EXPECT_TRUE(trail.empty());
}

TEST_F(TemplateTest, RegistryGivesTemplatesByName) {
    Resources::RegisterTemplate(Widget());
    ASSERT_TRUE(Resources::HasTemplate("Widget"));
    // Returns an optional, which is empty for an unregistered name, so check it before use.
    auto loaded = Resources::LoadTemplate("Widget");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(Instantiate(*loaded).Name(), "Widget(Clone)");
    EXPECT_FALSE(Resources::LoadTemplate("Missing").has_value());
    Resources::UnregisterTemplate("Widget");
    EXPECT_FALSE(Resources::HasTemplate("Widget"));
}

} // namespace
