/*
 * Checks a registry that maps a pair of type and string key to a shared object, and the separate
 * path it takes for ServiceResolver, where registrations form a chain and the newest one not yet
 * disposed answers. The registry and the engine's objects are static state shared by the tests, so
 * the fixture empties both before and after each one. Plain lookups come first, with missing,
 * replaced, null, destroyed and wrongly typed entries; the resolver tests then dispose scopes one
 * by one and watch which one answers next.
 */
#include "game/Code/Utils/ServiceLocator.h"

#include <gtest/gtest.h>

#include "platform/DI/ScopeBuilder.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"

namespace {

using Marrowfen::Stickwright::Utils::ServiceLocator;
using Platform::DI::ScopeBuilder;
using Platform::DI::ServiceLifetime;
using Platform::DI::ServiceResolver;

// The value tells two instances apart, so a test can see which registration or which scope
// answered.
struct Marker {
    int value = 0;
};
struct Other {};

class ScopeMarker : public Platform::Engine::Component {};

class ServiceLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServiceLocator::Clear();
        Platform::Engine::ResetForTests();
    }
    void TearDown() override {
        ServiceLocator::Clear();
        Platform::Engine::ResetForTests();
    }
    // Builds a scope without a parent. A child that registers its own Marker hides this one, so
    // the value read through a resolver shows which scope did the work.
    static std::shared_ptr<ServiceResolver> Root(int value) {
        ScopeBuilder builder;
        builder.RegisterInstance(std::make_shared<Marker>(Marker{value}));
        return builder.Build();
    }
};

TEST_F(ServiceLocatorTest, MissingPairFailsWithTypeAndKey) {
    try {
        ServiceLocator::Get<Marker>("x");
        FAIL() << "expected a failure";
    } catch (const Platform::KeyNotFoundError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Service not found for type " + Platform::DI::TypeName<Marker>() + " with key \"x\"");
    }
    // An entry under "y" must not satisfy the keyless lookup below, although the type matches.
    ServiceLocator::Register<Marker>("y", std::make_shared<Marker>());
    EXPECT_THROW(ServiceLocator::Get<Marker>(), Platform::KeyNotFoundError) << "keys are part of the pair";
}

TEST_F(ServiceLocatorTest, SecondRegistrationReplacesTheFirst) {
    ServiceLocator::Register<Marker>(std::make_shared<Marker>(Marker{1}));
    ServiceLocator::Register<Marker>(std::make_shared<Marker>(Marker{2}));
    EXPECT_EQ(ServiceLocator::Get<Marker>()->value, 2);
}

TEST_F(ServiceLocatorTest, NullAndDestroyedComponentsReadAsNull) {
    // A registered null counts as an entry: Get returns null here, where a pair that was never
    // registered throws KeyNotFoundError.
    ServiceLocator::Register<Marker>(std::shared_ptr<Marker>());
    EXPECT_EQ(ServiceLocator::Get<Marker>(), nullptr);

    auto& object = Platform::Engine::SceneObject::Create("Scope");
    auto& scope = object.AddComponent<ScopeMarker>();
    ServiceLocator::Register<ScopeMarker>(scope);
    EXPECT_EQ(ServiceLocator::Get<ScopeMarker>().get(), &scope);
    // The entry is not removed by hand. Get has to notice that the component is gone and return
    // null, neither throwing nor handing out the old address.
    Platform::Engine::Destroy(object);
    EXPECT_EQ(ServiceLocator::Get<ScopeMarker>(), nullptr);
}

TEST_F(ServiceLocatorTest, UntypedRegistrationIsFoundUnderItsType) {
    ServiceLocator::Register(Platform::DI::TypeOf<Other>(), "k", std::make_shared<Other>());
    EXPECT_NO_THROW(ServiceLocator::Get<Other>("k"));
    EXPECT_THROW(ServiceLocator::Get<Marker>("k"), Platform::KeyNotFoundError);
}

TEST_F(ServiceLocatorTest, AnObjectOfAnotherTypeIsAnInvalidCast) {
    // The mismatch is accepted here and surfaces only in Get. For ServiceResolver the same mistake
    // is already refused by Register, as the last EXPECT_THROW shows.
    ServiceLocator::Register(Platform::DI::TypeOf<Marker>(), "k", std::make_shared<Other>());
    try {
        (void)ServiceLocator::Get<Marker>("k");
        FAIL() << "an Other came back as a Marker";
    } catch (const Platform::InvalidCastError& e) {
        // The message has to name the type of the stored object, not just the requested one.
        EXPECT_NE(std::string(e.what()).find(Platform::DI::TypeName<Other>()), std::string::npos) << e.what();
    }
    EXPECT_THROW(
        ServiceLocator::Register(Platform::DI::TypeOf<ServiceResolver>(), "", std::make_shared<Other>()),
        Platform::InvalidCastError);
    // A stored null of either type is still null.
    ServiceLocator::Register(Platform::DI::TypeOf<Marker>(), "n", std::shared_ptr<Other>());
    EXPECT_EQ(ServiceLocator::Get<Marker>("n"), nullptr);
}

TEST_F(ServiceLocatorTest, ResolverFallsBackToTheRootOnceTheSceneScopeIsDisposed) {
    auto root = Root(1);
    ServiceLocator::Register<ServiceResolver>(root);
    auto title =
        root->CreateChild([](ScopeBuilder& b) { b.RegisterInstance(std::make_shared<Marker>(Marker{2})); });
    // Unlike a second Marker, a second resolver does not replace the first: root stays behind
    // title and answers again later.
    ServiceLocator::Register<ServiceResolver>(title);
    EXPECT_EQ(ServiceLocator::Get<ServiceResolver>(), title);
    EXPECT_EQ(ServiceLocator::Get<ServiceResolver>()->Resolve<Marker>()->value, 2);

    // Disposing is enough to fall back; nothing is unregistered. The value read afterwards drops
    // from 2 to 1, root's own Marker.
    title->Dispose(); // the Title scene is unloaded on the way to a board
    ASSERT_EQ(ServiceLocator::Get<ServiceResolver>(), root);
    EXPECT_EQ(ServiceLocator::Get<ServiceResolver>()->Resolve<Marker>()->value, 1);

    auto nextTitle = root->CreateChild();
    ServiceLocator::Register<ServiceResolver>(nextTitle);
    EXPECT_EQ(ServiceLocator::Get<ServiceResolver>(), nextTitle);

    // nextTitle is not disposed directly, but it is a child of root and must stop answering too.
    // The entries still exist, hence InvalidOperationError and not KeyNotFoundError.
    root->Dispose();
    EXPECT_THROW(ServiceLocator::Get<ServiceResolver>(), Platform::InvalidOperationError)
        << "nothing resolves through a disposed scope";
}

TEST_F(ServiceLocatorTest, UntypedResolverRegistrationJoinsTheFallbackChain) {
    auto root = Root(1);
    ServiceLocator::Register<ServiceResolver>(root);
    auto child = root->CreateChild();
    // The untyped overload has to add to the same chain. If it overwrote the entry, root could not
    // be returned once child is disposed.
    ServiceLocator::Register(Platform::DI::TypeOf<ServiceResolver>(), "", child);
    EXPECT_EQ(ServiceLocator::Get<ServiceResolver>(), child);
    child->Dispose();
    EXPECT_EQ(ServiceLocator::Get<ServiceResolver>(), root);
}

} // namespace
