#pragma once
// The board screen's view: the level caption, the move counter, the row of stick icons for the
// sticks in hand, the floating messages, and the info, restart and pause buttons (and the back
// key, which pauses).
#include <memory>
#include <string>

#include "foundation/poolkit/PoolManagerInst.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Template.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Stickwright::Features::Board {

class BoardLevelFlow;

class BoardView : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    static constexpr Platform::Engine::Vector3 MessagePosition{0, -300, 0};
    static constexpr Platform::Engine::Vector3 MessageScale{12, 12, 1};

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Initialize(std::shared_ptr<BoardLevelFlow> boardViewModel);
    void Update() override;

    void UpdateStackView(int size);
    void ShowMessageById(const std::string& id);
    void ShowMessage(const std::string& text);

    // Set in the scene.
    Platform::Engine::Ref<Platform::UI::Text> levelText;
    Platform::Engine::Ref<Platform::UI::Text> movesCountText;
    Platform::Engine::Template stackMatchstickPrefab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> stackRoot;
    Platform::Engine::Ref<Platform::UI::Button> buttonInfo;
    Platform::Engine::Ref<Platform::UI::Button> buttonRestart;
    Platform::Engine::Ref<Platform::UI::Button> buttonPause;
    Platform::Engine::Ref<Platform::Engine::SceneObject> messageText;
    Platform::Engine::Ref<PoolKit::PoolManagerInst> poolManagerInst;

private:
    void RefreshMovesCount();
    void ShowFloatingText(const std::string& text);

    std::shared_ptr<BoardLevelFlow> viewModel_;
};

} // namespace Marrowfen::Stickwright::Features::Board
