#pragma once
// One level button of a page: its number, and the open or locked look. Pages reuse their buttons
// for other levels, so the click is wired once and reads the level number at the time of the click.
#include <memory>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Stickwright::Features::Levels {

class LevelsPageViewModel;

class LevelButtonView : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Text> levelText;
    Platform::Engine::Ref<Platform::Engine::SceneObject> lockView;
    Platform::Engine::Ref<Platform::Engine::SceneObject> openView;
    Platform::Engine::Ref<Platform::UI::Button> button;
    int levelNumber = 0;
    // The open look's face: finished levels and the player's next level differ.
    Platform::Engine::Ref<Platform::UI::Image> openImage;
    std::shared_ptr<const Platform::Render::Sprite> doneSprite;
    std::shared_ptr<const Platform::Render::Sprite> nextSprite;

    void Initialize(int levelNumber, bool isOpened, std::shared_ptr<LevelsPageViewModel> pageViewModel);
    void OnClick();

private:
    std::shared_ptr<LevelsPageViewModel> pageViewModel_;
    bool clickAttached_ = false;
};

} // namespace Marrowfen::Stickwright::Features::Levels
