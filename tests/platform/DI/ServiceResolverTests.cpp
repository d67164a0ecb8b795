// The container on its own: registrations, lifetimes across a parent and a child, failures at
// build, build callbacks, entry points and disposal order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Errors.h"
#include "platform/DI/IDisposable.h"
#include "platform/DI/IInjectable.h"
#include "platform/DI/IStartupEntry.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/DI/ServiceResolver.h"

namespace {

using Platform::ArgumentNullError;
using Platform::InvalidOperationError;
using Platform::ObjectDisposedError;
using namespace Platform::DI;

struct IFirst {
    virtual ~IFirst() = default;
    virtual int First() const = 0;
};
struct ISecond {
    virtual ~ISecond() = default;
    virtual int Second() const = 0;
};
// Two interface bases, so the second sits at an offset inside the object.
struct Both : IFirst, ISecond {
    int First() const override { return 1; }
    int Second() const override { return 2; }
};

struct IName {
    virtual ~IName() = default;
    virtual std::string Value() const = 0;
};
struct Name : IName {
    explicit Name(std::string v) : value(std::move(v)) {}
    std::string Value() const override { return value; }
    std::string value;
};
struct Greeter {
    explicit Greeter(std::shared_ptr<IName> n) : name(std::move(n)) {}
    std::shared_ptr<IName> name;
};

// dynamic_cast to const void* gives the address of the complete object. The IFirst and ISecond
// pointers into one Both hold different addresses, so comparing them raw would fail even for the
// same object.
const void* Identity(const IFirst* p) {
    return dynamic_cast<const void*>(p);
}
const void* Identity(const ISecond* p) {
    return dynamic_cast<const void*>(p);
}

// Runs the same checks over a singleton factory, a scoped factory and a ready instance, since each
// has to tie its interface types to one object rather than make one per type.
TEST(ServiceResolverTest, OneRegistrationAnswersForEachInterfaceWithTheSameObject) {
    struct Case {
        const char* name;
        void (*add)(ScopeBuilder&);
    };
    const Case cases[] = {
        {"singleton factory",
         [](ScopeBuilder& b) {
             b.Register<Both>(ServiceLifetime::Singleton).As<IFirst, ISecond>().AsSelf();
         }},
        {"scoped factory",
         [](ScopeBuilder& b) {
             b.Register<Both>(ServiceLifetime::Scoped).As<IFirst>().As<ISecond>().AsSelf();
         }},
        {"instance",
         [](ScopeBuilder& b) {
             b.RegisterInstance(std::make_shared<Both>()).As<IFirst, ISecond>().AsSelf();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopeBuilder builder;
        c.add(builder);
        auto resolver = builder.Build();
        auto first = resolver->Resolve<IFirst>();
        auto second = resolver->Resolve<ISecond>();
        auto self = resolver->Resolve<Both>();
        EXPECT_EQ(Identity(first.get()), static_cast<const void*>(self.get()));
        EXPECT_EQ(Identity(second.get()), static_cast<const void*>(self.get()));
        EXPECT_EQ(second->Second(), 2); // the interface pointer is adjusted, not reinterpreted
        EXPECT_EQ(first, resolver->Resolve<IFirst>());
    }
}

// Name derives from IName and Both from ISecond, yet base types are not picked up by themselves.
// Once As is used, the registered type drops out too: Both is registered as IFirst, so asking for
// Both gives null unless AsSelf is added.
TEST(ServiceResolverTest, ARegistrationAnswersForItsOwnTypeOnlyUntilAsNamesOthers) {
    ScopeBuilder builder;
    builder.Register<Name>(ServiceLifetime::Singleton,
                           [](ServiceResolver&) { return std::make_shared<Name>("a"); });
    builder.Register<Both>(ServiceLifetime::Singleton).As<IFirst>();
    auto resolver = builder.Build();
    EXPECT_NE(resolver->TryResolve<Name>(), nullptr);
    EXPECT_EQ(resolver->TryResolve<IName>(), nullptr);
    EXPECT_NE(resolver->TryResolve<IFirst>(), nullptr);
    EXPECT_EQ(resolver->TryResolve<Both>(), nullptr);
    EXPECT_EQ(resolver->TryResolve<ISecond>(), nullptr);
}

// The parent and the child each register their own IName, while Greeter is registered in the
// parent alone. The name inside a resolved Greeter therefore shows which scope its factory was
// handed, and pointer equality shows whether an instance was shared.
TEST(ServiceResolverTest, LifetimesAcrossAParentAndAChild) {
    struct Case {
        ServiceLifetime lifetime;
        bool sameWithinParent;
        bool sameParentAndChild;
        bool sameWithinChild;
        std::string childSees; // the name the child's Greeter was built with
    };
    // A singleton is made once in the parent and shared with the child, so it keeps the parent's
    // name even when the child asks. A scoped service is made once per scope and a transient one
    // on every request, both against the scope that asks.
    const Case cases[] = {
        {ServiceLifetime::Singleton, true, true, true, "parent"},
        {ServiceLifetime::Scoped, true, false, true, "child"},
        {ServiceLifetime::Transient, false, false, false, "child"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lifetime));
        ScopeBuilder builder;
        builder.RegisterInstance(std::make_shared<Name>("parent")).As<IName>();
        // The factory resolves through the r it receives, not through a captured resolver. A
        // captured parent would give "parent" in the child for scoped and transient services as
        // well.
        builder.Register<Greeter>(
            c.lifetime, [](ServiceResolver& r) { return std::make_shared<Greeter>(r.Resolve<IName>()); });
        auto parent = builder.Build();
        auto child = parent->CreateChild(
            [](ScopeBuilder& b) { b.RegisterInstance(std::make_shared<Name>("child")).As<IName>(); });

        auto p1 = parent->Resolve<Greeter>();
        auto p2 = parent->Resolve<Greeter>();
        auto c1 = child->Resolve<Greeter>();
        auto c2 = child->Resolve<Greeter>();
        EXPECT_EQ(p1 == p2, c.sameWithinParent);
        EXPECT_EQ(p1 == c1, c.sameParentAndChild);
        EXPECT_EQ(c1 == c2, c.sameWithinChild);
        EXPECT_EQ(p1->name->Value(), "parent");
        EXPECT_EQ(c1->name->Value(), c.childSees);
    }
}

// ServiceResolver can be resolved without being registered, and the answer is the scope that was
// asked, so a factory can get hold of the scope it runs in.
TEST(ServiceResolverTest, EachScopeResolvesItselfAsServiceResolver) {
    ScopeBuilder builder;
    std::shared_ptr<ServiceResolver> seenByFactory;
    builder.Register<Name>(ServiceLifetime::Scoped, [&](ServiceResolver& r) {
        seenByFactory = r.Resolve<ServiceResolver>();
        return std::make_shared<Name>("x");
    });
    auto parent = builder.Build();
    // No Resolve<Name>() comes before this check: Build itself makes the scoped Name, which runs
    // the factory with the parent.
    EXPECT_EQ(seenByFactory, parent);
    auto child = parent->CreateChild();
    EXPECT_EQ(child->Resolve<ServiceResolver>(), child);
    EXPECT_EQ(child->Parent(), parent);
    child->Resolve<Name>();
    EXPECT_EQ(seenByFactory, child);
}

struct IMissing {
    virtual ~IMissing() = default;
};
struct Consumer {
    explicit Consumer(std::shared_ptr<IMissing> m) : missing(std::move(m)) {}
    std::shared_ptr<IMissing> missing;
};

TEST(ServiceResolverTest, AMissingRegistrationFailsAtBuildAndNamesTheType) {
    struct Case {
        ServiceLifetime lifetime;
        bool failsAtBuild;
    };
    const Case cases[] = {
        {ServiceLifetime::Singleton, true},
        {ServiceLifetime::Scoped, true},
        {ServiceLifetime::Transient, false}, // made on request, so it fails there
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lifetime));
        auto configure = [&](ScopeBuilder& b) {
            b.Register<Consumer>(c.lifetime, [](ServiceResolver& r) {
                return std::make_shared<Consumer>(r.Resolve<IMissing>());
            });
        };
        std::string message;
        // Build and Resolve share one try block because the lifetime decides which of them throws:
        // the first two cases stop at Build, the transient one gets as far as Resolve.
        try {
            ScopeBuilder builder;
            configure(builder);
            auto resolver = builder.Build();
            resolver->Resolve<Consumer>();
        } catch (const InvalidOperationError& e) {
            message = e.what();
        }
        // If nothing was thrown, message is still empty, find returns npos and this check fails,
        // so a silent success cannot pass.
        EXPECT_NE(message.find("No registration for (anonymous namespace)::IMissing"), std::string::npos)
            << message;
        EXPECT_NE(message.find("needed by (anonymous namespace)::Consumer"), std::string::npos) << message;

        auto root = ScopeBuilder().Build();
        if (c.failsAtBuild) {
            EXPECT_THROW(root->CreateChild(configure), InvalidOperationError);
        } else {
            auto child = root->CreateChild(configure);
            EXPECT_THROW(child->Resolve<Consumer>(), InvalidOperationError);
        }
        // A child that fails to build, or whose factory fails, must leave its parent open.
        EXPECT_FALSE(root->IsDisposed());
    }
}

TEST(ServiceResolverTest, ResolveNamesAnUnregisteredTypeAndTryResolveGivesNull) {
    auto resolver = ScopeBuilder().Build();
    EXPECT_EQ(resolver->TryResolve<IMissing>(), nullptr);
    try {
        resolver->Resolve<IMissing>();
        FAIL() << "Resolve did not throw";
    } catch (const InvalidOperationError& e) {
        // The whole text is compared, final full stop included. There is no "needed by" part here
        // because the request comes from the test and not from a factory.
        EXPECT_STREQ(e.what(), "No registration for (anonymous namespace)::IMissing.");
    }
}

// Build makes the singleton A, whose factory asks for B. B's factory asks for A again while A is
// still being made, and this has to end in an InvalidOperationError; plain recursion would go on
// until the stack overflowed.
TEST(ServiceResolverTest, ADependencyCycleIsReportedInsteadOfRecursing) {
    struct A {};
    struct B {};
    ScopeBuilder builder;
    builder.Register<A>(ServiceLifetime::Singleton, [](ServiceResolver& r) {
        r.Resolve<B>();
        return std::make_shared<A>();
    });
    builder.Register<B>(ServiceLifetime::Transient, [](ServiceResolver& r) {
        r.Resolve<A>();
        return std::make_shared<B>();
    });
    try {
        builder.Build();
        FAIL() << "Build did not throw";
    } catch (const InvalidOperationError& e) {
        EXPECT_NE(std::string(e.what()).find("Circular dependency"), std::string::npos) << e.what();
    }
}

TEST(ServiceResolverTest, BadArgumentsToTheBuilderFail) {
    ScopeBuilder builder;
    EXPECT_THROW(builder.RegisterInstance(std::shared_ptr<Name>()), ArgumentNullError);
    EXPECT_THROW(builder.RegisterBuildCallback(nullptr), ArgumentNullError);
    // A factory that returns null looks valid when registered; the null comes to light once Build
    // runs it for the singleton.
    builder.Register<Name>(ServiceLifetime::Singleton,
                           [](ServiceResolver&) { return std::shared_ptr<Name>(); });
    EXPECT_THROW(builder.Build(), InvalidOperationError);
}

// Shared log of what the objects below do, in order.
struct Journal {
    std::vector<std::string> lines;
};

// Logs its own construction, so the journal shows when the container ran the factory. It holds the
// journal by reference, so the Journal must outlive it.
struct Counted {
    explicit Counted(Journal& j, std::string n) : journal(j), name(std::move(n)) {
        journal.lines.push_back("make " + name);
    }
    Journal& journal;
    std::string name;
};

// The expected order is the shared instances first, in order of registration, then the callbacks
// in theirs. The first callback is registered before Counted, so calling it any earlier than the
// end of the build could leave it asking for a service not yet made.
TEST(ServiceResolverTest, BuildCallbacksRunOnceAfterEverySharedInstanceExists) {
    Journal journal;
    ScopeBuilder builder;
    std::shared_ptr<Counted> seenInCallback;
    // Registered before the services it uses.
    builder.RegisterBuildCallback([&](ServiceResolver& r) {
        journal.lines.push_back("callback 1");
        seenInCallback = r.Resolve<Counted>();
    });
    builder.Register<Counted>(ServiceLifetime::Singleton, [&](ServiceResolver&) {
        return std::make_shared<Counted>(journal, "singleton");
    });
    builder.Register<Name>(ServiceLifetime::Scoped, [&](ServiceResolver&) {
        journal.lines.push_back("make scoped");
        return std::make_shared<Name>("scoped");
    });
    builder.RegisterBuildCallback([&](ServiceResolver&) { journal.lines.push_back("callback 2"); });
    auto resolver = builder.Build();

    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"make singleton", "make scoped", "callback 1", "callback 2"}));
    EXPECT_EQ(seenInCallback, resolver->Resolve<Counted>());
}

// Start reads dependency, which stays null until Inject has filled it, so the container must
// inject an entry point before it starts it.
struct StartRecorder : IStartupEntry, IInjectable {
    explicit StartRecorder(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    void Inject(ServiceResolver& r) override {
        dependency = r.Resolve<IName>();
        journal.lines.push_back("inject " + name);
    }
    void Start() override { journal.lines.push_back("start " + name + " with " + dependency->Value()); }
    Journal& journal;
    std::string name;
    std::shared_ptr<IName> dependency;
};

// Both recorders are injected before the callback runs, and neither starts until the callback is
// done. Starts follow the order of registration.
TEST(ServiceResolverTest, EntryPointsAreInjectedAndStartOnceAfterTheBuildCallbacks) {
    Journal journal;
    ScopeBuilder builder;
    builder.RegisterEntryPoint<StartRecorder>(
        [&](ServiceResolver&) { return std::make_shared<StartRecorder>(journal, "first"); });
    builder.RegisterEntryPoint<StartRecorder>(ServiceLifetime::Transient, [&](ServiceResolver&) {
        return std::make_shared<StartRecorder>(journal, "second");
    });
    builder.RegisterInstance(std::make_shared<Name>("root")).As<IName>();
    builder.RegisterBuildCallback([&](ServiceResolver&) { journal.lines.push_back("callback"); });
    auto root = builder.Build();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"inject first", "inject second", "callback",
                                                       "start first with root", "start second with root"}));
    EXPECT_EQ(root->TryResolve<StartRecorder>(), nullptr); // an entry point answers for no type by itself

    // The journal is emptied so that the next comparison shows what creating the child adds. The
    // root's entry points and callback must not run again.
    journal.lines.clear();
    auto child = root->CreateChild([&](ScopeBuilder& b) {
        b.RegisterEntryPoint<StartRecorder>([&](ServiceResolver&) {
             return std::make_shared<StartRecorder>(journal, "child");
         }).AsSelf();
        b.RegisterInstance(std::make_shared<Name>("child")).As<IName>();
    });
    // The first "child" is the recorder's name and the second is the value of IName, taken from
    // the child's registration in place of the root's "root".
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"inject child", "start child with child"}));
    EXPECT_EQ(child->Resolve<StartRecorder>()->name, "child");
}

struct Disposable : IDisposable {
    Disposable(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    void Dispose() override { journal.lines.push_back("dispose " + name); }
    Journal& journal;
    std::string name;
};
struct DependentDisposable : Disposable {
    DependentDisposable(Journal& j, std::string n, std::shared_ptr<Disposable> d)
        : Disposable(j, std::move(n)), dependency(std::move(d)) {}
    std::shared_ptr<Disposable> dependency;
};

// Children go before the root, the newer child first. In the root, resolving the dependency inside
// the factory finishes it before the dependent object, so newest first disposes the dependent one
// first, although it was registered first.
TEST(ServiceResolverTest, DisposalGoesChildrenFirstThenNewestFirst) {
    Journal journal;
    ScopeBuilder builder;
    // The dependent one is registered first and pulls its dependency in ahead of itself.
    builder.Register<DependentDisposable>(ServiceLifetime::Singleton, [&](ServiceResolver& r) {
        return std::make_shared<DependentDisposable>(journal, "dependent", r.Resolve<Disposable>());
    });
    builder.Register<Disposable>(ServiceLifetime::Singleton, [&](ServiceResolver&) {
        return std::make_shared<Disposable>(journal, "dependency");
    });
    // The journal has no "dispose instance" line: an object handed in ready-made stays the
    // caller's to dispose.
    builder.RegisterInstance(std::make_shared<Disposable>(journal, "instance")).As<IDisposable>();
    auto root = builder.Build();

    // Shared by both children, so the numbers run on across them: 1 and 2 in the first child, 3 in
    // the second.
    int made = 0;
    auto childConfig = [&](const std::string& prefix) {
        // prefix is copied because the returned lambda outlives the call's parameter; journal and
        // made are locals of the test and can be captured by reference.
        return [&journal, &made, prefix](ScopeBuilder& b) {
            b.Register<Disposable>(ServiceLifetime::Transient, [&journal, &made, prefix](ServiceResolver&) {
                return std::make_shared<Disposable>(journal, prefix + " transient " + std::to_string(++made));
            });
            b.Register<Name>(ServiceLifetime::Scoped,
                             [](ServiceResolver&) { return std::make_shared<Name>("n"); });
        };
    };
    auto first = root->CreateChild(childConfig("first"));
    auto second = root->CreateChild(childConfig("second"));
    auto kept = first->Resolve<Disposable>();      // first transient 1, still held
    // With no holder left, this object is gone before disposal, so number 2 is missing from the
    // expected lines. The scope does not keep transients alive.
    first->Resolve<Disposable>();                  // first transient 2, dropped at once
    auto alsoKept = second->Resolve<Disposable>(); // second transient 3

    root->Dispose();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"dispose second transient 3", "dispose first transient 1",
                                        "dispose dependent", "dispose dependency"}));
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_TRUE(second->IsDisposed());
    EXPECT_THROW(root->Resolve<Disposable>(), ObjectDisposedError);
    EXPECT_THROW(first->Resolve<Name>(), ObjectDisposedError);
    root->Dispose(); // a second time does nothing
    EXPECT_EQ(journal.lines.size(), 4u);
}

// Disposable is registered first and already made when Consumer's factory fails on IMissing. Build
// throws and gives the caller no resolver, so nobody else could dispose that object.
TEST(ServiceResolverTest, AFailedBuildDisposesWhatItAlreadyCreated) {
    Journal journal;
    ScopeBuilder builder;
    builder.Register<Disposable>(ServiceLifetime::Singleton, [&](ServiceResolver&) {
        return std::make_shared<Disposable>(journal, "made");
    });
    builder.Register<Consumer>(ServiceLifetime::Singleton, [](ServiceResolver& r) {
        return std::make_shared<Consumer>(r.Resolve<IMissing>());
    });
    EXPECT_THROW(builder.Build(), InvalidOperationError);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"dispose made"}));
}

struct Injected : IInjectable {
    void Inject(ServiceResolver& r) override { name = r.Resolve<IName>()->Value(); }
    std::string name;
};

TEST(ServiceResolverTest, InjectRunsTheInjectionMethodAndLeavesOtherObjectsAlone) {
    ScopeBuilder builder;
    builder.RegisterInstance(std::make_shared<Name>("given")).As<IName>();
    auto resolver = builder.Build();
    Injected target;
    // Inject also works on objects the container did not create, passed by reference or as a
    // shared_ptr.
    resolver->Inject(target);
    EXPECT_EQ(target.name, "given");
    auto shared = std::make_shared<Injected>();
    resolver->Inject(shared);
    EXPECT_EQ(shared->name, "given");
    Both plain;
    resolver->Inject(plain); // no injection method: nothing to do
    EXPECT_THROW(resolver->Inject(std::shared_ptr<Injected>()), ArgumentNullError);
    resolver->Dispose();
    EXPECT_THROW(resolver->Inject(target), ObjectDisposedError);
}

} // namespace
