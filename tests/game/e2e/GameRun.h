#pragma once
// A whole run of the game inside the test: a fresh engine, an empty data directory, the game's
// scenes and the shipped resources, the scene "Title" loaded as the executable loads it, and input
// fed through the event system frame by frame, exactly as a scripted run of the executable feeds it.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Core/Log.h"
#include "platform/Engine/Input.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/SceneObject.h"
#include "tests/support/TempDir.h"

namespace Marrowfen::Stickwright::Testing {

class GameRun {
public:
    struct Options {
        bool editor = false;
        bool start = true;  // load "Title" at once
        std::string userId; // the games service's account; the local profile when empty
        std::string language = "English";
        std::filesystem::path dataDir;   // a fresh one when empty; set it to start again on a kept one
        std::filesystem::path resources; // the shipped game/Resources when empty
    };

    GameRun();
    explicit GameRun(Options options);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    const std::filesystem::path& DataDir() const { return dataDir_; }
    Platform::Log::Capture& Log() { return log_; }

    void Start();
    void Step(int frames = 1);
    // Steps until the condition holds; false when it still does not after maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);

    // A tap at a point of the 1080 x 1920 reference, origin top-left, as a script line gives it.
    void TapReference(Platform::Engine::Vector2 reference);
    // A tap at a screen pixel (origin bottom-left).
    void TapScreen(Platform::Engine::Vector2 screen);
    // A tap at the centre of a UI object's rect; false when it has no rect on a canvas.
    bool TapUI(const Platform::Engine::SceneObject& object);
    void PressKey(Platform::Engine::Key key);
    // A tap on the button of this level on the level page shown; false when it is not shown.
    bool TapLevel(int level);

    // The first object active in the hierarchy with this name, or null.
    static Platform::Engine::SceneObject* Find(const std::string& name);
    // The first such object under root (inactive ones too), or null.
    static Platform::Engine::SceneObject* FindUnder(const Platform::Engine::SceneObject& root,
                                                    const std::string& name);
    static std::string ActiveSceneName();

    std::optional<std::string> ReadDataFile(const std::string& name) const;

private:
    Options options_;
    TestSupport::TempDir data_;
    std::filesystem::path dataDir_;
    Platform::Log::Capture log_;
};

} // namespace Marrowfen::Stickwright::Testing
