/*
 * Gives reward tests a live scene with a container beside it. The constructor makes the canvas and
 * its layers; a test then adds templates, calls Build, resolves what it needs and moves time on by
 * stepping frames. The registry member is the same object the container hands out behind
 * IViewPrefabRegistry. The destructor takes things down from the outside in: container, tweens,
 * engine.
 */
#pragma once
// A UI root with its five layers, a template registry and a container, stepped by hand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/DI/ScopeBuilder.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Tweening/TweenEngine.h"
#include "vantelle/Runtime/Config/ResourceViewsRegistry.h"
#include "vantelle/Runtime/Core/UIRootBehaviour.h"

namespace Marrowfen::Vantelle::Tests {

class RewardSceneFixture : public ::testing::Test {
protected:
    RewardSceneFixture() {
        auto& canvas = Platform::Engine::SceneObject::CreateUI("canvas");
        uiRoot = &canvas.AddComponent<Core::UIRootBehaviour>();
        auto layer = [&](const char* name) -> Platform::Engine::UIRect& {
            return *Platform::Engine::SceneObject::CreateUI(name, &canvas).GetUIRect();
        };
        uiRoot->screensRoot = layer("screens");
        uiRoot->modalsRoot = layer("modals");
        uiRoot->popoversRoot = layer("popovers");
        uiRoot->overlayRoot = layer("overlay");
        uiRoot->projectilesRoot = layer("projectiles");
    }
    ~RewardSceneFixture() override {
        // The container is dropped first, while the scene its services may point to still exists.
        // The tween engine and the engine are shared by the whole process, so both are reset
        // before the next test.
        resolver.reset();
        Platform::Tweening::TweenEngine::Main().Reset();
        Platform::Engine::ResetForTests();
    }

    // Builds the container with the UI root, the registry and whatever the test adds.
    void Build(const std::function<void(Platform::DI::ScopeBuilder&)>& configure = {}) {
        Platform::DI::ScopeBuilder builder;
        builder.RegisterComponent(*uiRoot).As<Core::IUIRoot>();
        builder.RegisterInstance(registry).As<Integration::IViewPrefabRegistry>();
        // Calling an empty std::function throws, so a test that adds nothing skips this.
        if (configure)
            configure(builder);
        // Replaces an earlier container, so a test may build several over the same scene.
        resolver = builder.Build();
    }

    // A UI template of that name whose builder may add parts.
    void AddTemplate(const std::string& key, std::function<void(Platform::Engine::SceneObject&)> build = {}) {
        registry->Entries.push_back({key, Template(key, std::move(build))});
    }
    static Platform::Engine::Template
    Template(const std::string& name, std::function<void(Platform::Engine::SceneObject&)> build = {}) {
        return {name,
                [build = std::move(build)](Platform::Engine::SceneObject& root) {
                    if (build)
                        build(root);
                },
                true};
    }

    // Needs Build first, since the resolver is null until then.
    std::shared_ptr<Core::IUIRoot> UIRoot() const { return resolver->Resolve<Core::IUIRoot>(); }

    static void Frames(int n, double delta = 0.05) { Platform::Engine::FrameLoop::StepFrames(n, delta); }
    // Frames of delta until seconds have passed.
    static void Seconds(double seconds, double delta = 0.05) {
        // Adding 0.5 rounds to the nearest frame. 0.3 / 0.05 comes out just below 6 in doubles,
        // and plain truncation would step 5 frames.
        Frames(static_cast<int>(seconds / delta + 0.5), delta);
    }

    Core::UIRootBehaviour* uiRoot = nullptr;
    std::shared_ptr<Config::ResourceViewsRegistry> registry =
        std::make_shared<Config::ResourceViewsRegistry>();
    std::shared_ptr<Platform::DI::ServiceResolver> resolver;
};

} // namespace Marrowfen::Vantelle::Tests
