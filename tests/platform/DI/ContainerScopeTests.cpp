// Scopes in a scene: waking builds, injects the listed objects and starts entry points; child
// scopes resolve through their parents; destroying scopes disposes children first; Instantiate
// injects every component of the copy.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Errors.h"
#include "platform/DI/ContainerScope.h"
#include "platform/DI/IDisposable.h"
#include "platform/DI/IInjectable.h"
#include "platform/DI/IStartupEntry.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Template.h"

namespace {

using Platform::InvalidOperationError;
using Platform::Engine::Component;
using Platform::Engine::FrameLoop;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::Template;
using namespace Platform::DI;

constexpr double Delta = 1.0 / 60.0;

using Journal = std::vector<std::string>;

// The service that views resolve; its text ends up in the journal as proof of which registration
// was injected.
struct Label {
    std::string text;
};

// A scene component with an injection method, as a view with Initialize(viewModel) would have.
class RecordingView : public Component, public IInjectable {
public:
    RecordingView(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Inject(ServiceResolver& resolver) override {
        label = resolver.Resolve<Label>()->text;
        journal_.push_back("inject " + name_ + " with " + label);
    }
    // Adds the label only if injection has already happened, so the journal shows which came
    // first: "awake view" means woken before injection, "awake root with scope" means after.
    void Awake() override { journal_.push_back("awake " + name_ + (label.empty() ? "" : " with " + label)); }
    std::string label;

private:
    Journal& journal_;
    std::string name_;
};

class Entry : public IStartupEntry {
public:
    explicit Entry(Journal& journal) : journal_(journal) {}
    void Start() override { journal_.push_back("start"); }

private:
    Journal& journal_;
};

// Reports its disposal by name, which makes the order in which scopes release their services
// visible.
class Disposable : public IDisposable {
public:
    Disposable(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Dispose() override { journal_.push_back("dispose " + name_); }

private:
    Journal& journal_;
    std::string name_;
};

// Lets each test supply its registrations as a function instead of deriving a scope class of its
// own.
class TestScope : public ContainerScope {
public:
    explicit TestScope(std::function<void(ScopeBuilder&)> configure = {})
        : configure_(std::move(configure)) {}

protected:
    void Configure(ScopeBuilder& builder) override {
        // Tests may pass no function at all, and calling an empty std::function would throw.
        if (configure_)
            configure_(builder);
    }

private:
    std::function<void(ScopeBuilder&)> configure_;
};

// A distinct type, so that a lookup by parent type finds the root and not the TestScope used as
// the child.
class RootScope : public TestScope {
public:
    using TestScope::TestScope;
};

// Empty types: the tests compare only the addresses of their instances, to see who shares one.
struct Shared {};
struct PerScope {};

class ContainerScopeTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Engine::ResetForTests(); }
    // Must happen while the journal member still exists, because services and components hold
    // references to it and may write to it when they are torn down.
    void TearDown() override { Platform::Engine::ResetForTests(); }

    // An asleep object carrying a scope, so the test can set the scope up before it wakes.
    template <class Scope>
    Scope& MakeScope(const std::string& name, std::function<void(ScopeBuilder&)> configure) {
        auto& object = SceneObject::Create(name);
        // Has to come before AddComponent, as a component added to an active object wakes
        // immediately, before a parent or the inject list could be set.
        object.SetActive(false);
        return object.AddComponent<Scope>(std::move(configure));
    }

    Journal journal;
};

TEST_F(ContainerScopeTest, WakingBuildsInjectsTheListedObjectsRunsCallbacksAndStartsEntryPointsOnce) {
    auto& view = SceneObject::Create("View");
    auto& hidden = SceneObject::Create("Hidden", &view);
    hidden.SetActive(false);
    view.AddComponent<RecordingView>(journal, "view");
    hidden.AddComponent<RecordingView>(journal, "hidden");
    auto& scope = MakeScope<TestScope>("Scope", [&](ScopeBuilder& b) {
        b.RegisterInstance(std::make_shared<Label>(Label{"scope"}));
        b.RegisterEntryPoint<Entry>([&](ServiceResolver&) { return std::make_shared<Entry>(journal); });
        b.RegisterBuildCallback([&](ServiceResolver&) { journal.push_back("callback"); });
    });
    // Only the parent object is listed. Its inactive child is injected too, but never wakes, so
    // the journal has no "awake hidden".
    scope.AutoInjectObjects().push_back(view);

    // Waking the scope builds it within this call: injection comes first, then the build
    // callbacks. Entry points are left to the frame loop.
    scope.Object().SetActive(true);
    EXPECT_TRUE(scope.IsBuilt());
    EXPECT_EQ(journal,
              (Journal{"awake view", "inject view with scope", "inject hidden with scope", "callback"}));

    journal.clear();
    FrameLoop::StepFrames(3, Delta);
    // Three frames give a single "start", so an entry point is started once and not per frame.
    EXPECT_EQ(journal, (Journal{"start"}));
}

TEST_F(ContainerScopeTest, AChildScopeResolvesThroughItsParent) {
    struct Case {
        const char* name;
        bool byType;
        bool parentAwake; // false: the child wakes first and builds its parent
    };
    const Case cases[] = {
        {"by reference", false, true},
        {"by type", true, true},
        {"by type, parent not awake yet", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous row's scopes, since a lookup by type could otherwise find an old
        // root.
        Platform::Engine::ResetForTests();
        auto& root = MakeScope<RootScope>("Root", [](ScopeBuilder& b) {
            b.Register<Shared>(ServiceLifetime::Singleton);
            b.Register<PerScope>(ServiceLifetime::Scoped);
        });
        if (c.parentAwake)
            root.Object().SetActive(true);
        auto& child = MakeScope<TestScope>("Child", {});
        if (c.byType)
            child.SetParentScopeType<RootScope>();
        else
            child.SetParentScope(root);
        child.Object().SetActive(true);

        ASSERT_TRUE(root.IsBuilt());
        auto parentResolver = root.Resolver();
        auto childResolver = child.Resolver();
        EXPECT_EQ(childResolver->Parent(), parentResolver);
        EXPECT_EQ(child.ParentScope(), Ref<ContainerScope>(root));
        // The singleton is registered in the root only, so the child hands the request up and gets
        // the same instance.
        EXPECT_EQ(childResolver->Resolve<Shared>(), parentResolver->Resolve<Shared>());
        // A scoped service is created anew for each scope, even though its registration sits in
        // the parent.
        EXPECT_NE(childResolver->Resolve<PerScope>(), parentResolver->Resolve<PerScope>());
        // Within one scope, repeated requests return the same scoped instance.
        EXPECT_EQ(childResolver->Resolve<PerScope>(), childResolver->Resolve<PerScope>());

        root.Object().SetActive(true); // waking after the child built it builds nothing twice
        EXPECT_EQ(root.Resolver(), parentResolver);
    }
}

TEST_F(ContainerScopeTest, AMissingParentFailsTheBuild) {
    struct Case {
        const char* name;
        std::function<void(TestScope& child)> link;
    };
    const Case cases[] = {
        {"destroyed reference",
         [this](TestScope& child) {
             auto& root = MakeScope<RootScope>("Root", {});
             child.SetParentScope(root);
             // No frame is stepped afterwards, so the link must count as broken from the call to
             // Destroy on, not only once the object is finally removed.
             Platform::Engine::Destroy(root.Object());
         }},
        {"type not in the scenes", [](TestScope& child) { child.SetParentScopeType<RootScope>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Engine::ResetForTests();
        auto& child = MakeScope<TestScope>("Child", {});
        // Keeps waking from building, so the failure arises in the explicit Build below, where the
        // test can catch it.
        child.SetAutoBuild(false);
        c.link(child);
        child.Object().SetActive(true);
        EXPECT_THROW(child.Build(), InvalidOperationError);
        // A failed build must not leave the scope looking usable.
        EXPECT_FALSE(child.IsBuilt());
    }
}

TEST_F(ContainerScopeTest, DestroyingScopesDisposesChildrenFirstThenNewestFirst) {
    struct Case {
        const char* name;
        bool childFirst;
        Journal expected;
    };
    const Case cases[] = {
        {"root destroyed", false, {"dispose child", "dispose root second", "dispose root first"}},
        {"child destroyed, then root", true, {"dispose child", "dispose root second", "dispose root first"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Engine::ResetForTests();
        journal.clear();
        auto& root = MakeScope<RootScope>("Root", [&](ScopeBuilder& b) {
            b.Register<Disposable>(ServiceLifetime::Singleton, [&](ServiceResolver&) {
                return std::make_shared<Disposable>(journal, "root first");
            });
            b.Register<Shared>(ServiceLifetime::Singleton, [&](ServiceResolver& r) {
                // Resolving the Disposable here makes "root first" exist before Shared does.
                // Disposal runs from newest to oldest, so it is the last one released.
                r.Resolve<Disposable>();
                return std::make_shared<Shared>();
            });
            b.Register<Disposable>(ServiceLifetime::Scoped, [&](ServiceResolver&) {
                 return std::make_shared<Disposable>(journal, "root second");
             }).As<IDisposable>();
        });
        root.Object().SetActive(true);
        auto& child = MakeScope<TestScope>("Child", [&](ScopeBuilder& b) {
            b.Register<Disposable>(ServiceLifetime::Scoped, [&](ServiceResolver&) {
                return std::make_shared<Disposable>(journal, "child");
            });
        });
        child.SetParentScope(root);
        child.Object().SetActive(true);
        // Kept beyond the scope's life, so the test can still ask the resolver whether it was
        // disposed.
        auto childResolver = child.Resolver();

        if (c.childFirst) {
            Platform::Engine::Destroy(child.Object());
            FrameLoop::Step(Delta);
            // Destroying the child leaves the root's services alone; they follow only when the
            // root itself goes.
            EXPECT_EQ(journal, Journal{"dispose child"});
        }
        // In the first row the child scope is not destroyed, yet its services must go before those
        // of the root they may depend on.
        Platform::Engine::Destroy(root.Object());
        EXPECT_EQ(journal.size(), c.childFirst ? 1u : 0u); // destruction waits for the end of the frame
        FrameLoop::Step(Delta);
        EXPECT_EQ(journal, c.expected);
        EXPECT_TRUE(childResolver->IsDisposed());
    }
}

TEST_F(ContainerScopeTest, InstantiateInjectsEveryComponentOfTheCopyBeforeItWakes) {
    auto& scope = MakeScope<TestScope>(
        "Scope", [](ScopeBuilder& b) { b.RegisterInstance(std::make_shared<Label>(Label{"scope"})); });
    scope.Object().SetActive(true);
    auto& parent = SceneObject::Create("Parent");
    // Builds the object tree for the copy; the inactive grandchild is there to show that injection
    // does not depend on being awake.
    Template thing{"Thing", [&](SceneObject& root) {
                       root.AddComponent<RecordingView>(journal, "root");
                       auto& child = SceneObject::Create("Child", &root);
                       child.AddComponent<RecordingView>(journal, "child");
                       auto& asleep = SceneObject::Create("Asleep", &child);
                       asleep.SetActive(false);
                       asleep.AddComponent<RecordingView>(journal, "asleep");
                   }};

    SceneObject& copy = scope.Resolver()->Instantiate(thing, &parent);
    EXPECT_EQ(copy.Name(), "Thing(Clone)");
    EXPECT_EQ(copy.Parent(), &parent);
    // The whole tree is injected before anything wakes, so each Awake can already use its
    // services. The inactive object is injected but has no awake entry.
    EXPECT_EQ(journal,
              (Journal{"inject root with scope", "inject child with scope", "inject asleep with scope",
                       "awake root with scope", "awake child with scope"}));
    for (auto* view : copy.GetComponentsInChildren<RecordingView>(true))
        EXPECT_EQ(view->label, "scope");
}

struct IMissing {};

// Its injection fails in any scope here, because nothing registers IMissing.
class NeedsMissing : public Component, public IInjectable {
public:
    void Inject(ServiceResolver& resolver) override { resolver.Resolve<IMissing>(); }
};

TEST_F(ContainerScopeTest, AFailedInjectionLeavesNoCopyBehind) {
    auto& scope = MakeScope<TestScope>("Scope", {});
    scope.Object().SetActive(true);
    Template broken{"Broken", [](SceneObject& root) { root.AddComponent<NeedsMissing>(); }};
    EXPECT_THROW(scope.Resolver()->Instantiate(broken), InvalidOperationError);
    // The half-made copy is gone from lookup as soon as the exception arrives, without a frame
    // being stepped.
    EXPECT_EQ(SceneObject::Find("Broken(Clone)"), nullptr);
}

// The virtual destructors make both interfaces polymorphic, which the dynamic_cast back to Manager
// needs.
struct IFirst {
    virtual ~IFirst() = default;
};
struct ISecond {
    virtual ~ISecond() = default;
};
class Manager : public Component, public IFirst, public ISecond {};

TEST_F(ContainerScopeTest, ASceneComponentServesSeveralInterfacesUntilItIsDestroyed) {
    auto& manager = SceneObject::Create("Manager").AddComponent<Manager>();
    // The scene creates and owns the manager; the scope offers that existing component under three
    // types and makes no instance of its own.
    auto& scope = MakeScope<TestScope>(
        "Scope", [&](ScopeBuilder& b) { b.RegisterComponent(manager).As<IFirst, ISecond>().AsSelf(); });
    scope.Object().SetActive(true);
    auto resolver = scope.Resolver();
    // Each interface is a separate base subobject with its own address, so the pointer is cast
    // back to Manager before the comparison.
    EXPECT_EQ(dynamic_cast<Manager*>(resolver->Resolve<IFirst>().get()), &manager);
    EXPECT_EQ(dynamic_cast<Manager*>(resolver->Resolve<ISecond>().get()), &manager);
    EXPECT_EQ(resolver->Resolve<Manager>().get(), &manager);

    // The registration remains but its component is gone at once: TryResolve answers null, while
    // Resolve throws and names the destroyed type.
    Platform::Engine::Destroy(manager);
    EXPECT_EQ(resolver->TryResolve<IFirst>(), nullptr);
    try {
        resolver->Resolve<ISecond>();
        FAIL() << "Resolve did not throw";
    } catch (const InvalidOperationError& e) {
        EXPECT_NE(std::string(e.what()).find("Manager has been destroyed"), std::string::npos) << e.what();
    }
}

TEST_F(ContainerScopeTest, AScopeBuiltByHandStartsItsEntryPointsAtOnce) {
    auto& scope = MakeScope<TestScope>("Late", [&](ScopeBuilder& b) {
        b.RegisterEntryPoint<Entry>([&](ServiceResolver&) { return std::make_shared<Entry>(journal); });
    });
    // With automatic building off, waking leaves the scope unbuilt, and asking for its resolver
    // throws until Build is called.
    scope.SetAutoBuild(false);
    scope.Object().SetActive(true);
    EXPECT_FALSE(scope.IsBuilt());
    EXPECT_THROW(scope.Resolver(), InvalidOperationError);

    scope.Build();
    // No frame has been stepped, so Build itself started the entry point, unlike a scope built by
    // waking.
    EXPECT_EQ(journal, Journal{"start"});
    // Building is allowed once; a second call throws and does not register or start anything
    // again.
    EXPECT_THROW(scope.Build(), InvalidOperationError);
    // Further frames must not start the entry point again.
    FrameLoop::StepFrames(2, Delta);
    EXPECT_EQ(journal, Journal{"start"});
}

} // namespace
