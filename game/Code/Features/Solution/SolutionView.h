#pragma once
// The solution overlay: a shape puzzle's first template solution drawn with sticks and centred,
// or a number puzzle's solved equation as text. A tap anywhere closes it.
#include <memory>

#include "foundation/poolkit/PoolManagerInst.h"
#include "game/Code/Features/Solution/SolutionViewModel.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Input/EventHandlers.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Stickwright::Core {
class GameDataModel;
}
namespace Marrowfen::Stickwright::Features::Board {
class BoardViewModel;
}

namespace Marrowfen::Stickwright::Features::Solution {

class SolutionView : public Platform::Engine::Component,
                     public Platform::DI::IInjectable,
                     public Platform::Input::IPointerClickHandler {
public:
    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Construct(std::shared_ptr<Core::GameDataModel> gameDataModel,
                   std::shared_ptr<SolutionViewModel> solutionViewModel,
                   std::shared_ptr<Board::BoardViewModel> boardViewModel);

    void OnPointerClick(Platform::Input::PointerEventData& event) override;

    // Set in the scene.
    Platform::Engine::Ref<Platform::Engine::SceneObject> solutionRoot;
    Platform::Engine::Ref<Platform::UI::Text> solutionText;
    Platform::Engine::Ref<PoolKit::PoolManagerInst> poolManagerInst;

private:
    void Show();
    void Hide();
    void DrawShapeSolution();
    void CentreSolution();

    std::shared_ptr<Core::GameDataModel> gameDataModel_;
    std::shared_ptr<SolutionViewModel> viewModel_;
    std::shared_ptr<Board::BoardViewModel> boardViewModel_;
};

} // namespace Marrowfen::Stickwright::Features::Solution
