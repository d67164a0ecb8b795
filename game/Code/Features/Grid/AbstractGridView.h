#pragma once
// Draws the bound board: a stick object for every stick of the board's Matches map, a faint
// placeholder for every empty slot, the shown solution's sticks, and the triangle board's cells.
// Stick and placeholder objects come from the object pool and go back to it; cells are created
// and destroyed. Clicks on the board area go to the bound board.
#include <memory>
#include <string>

#include "foundation/poolkit/PoolManagerInst.h"
#include "game/Code/Domain/Match.h"
#include "game/Code/Features/Grid/AbstractGridViewModel.h"
#include "game/Code/Features/Grid/GridSlot.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Template.h"
#include "platform/Input/EventHandlers.h"
#include "platform/Reactive/SubscriptionBag.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Stickwright::Features::Grid {

class AbstractGridView : public Platform::Engine::Component, public Platform::Input::IPointerClickHandler {
public:
    using SceneObject = Platform::Engine::SceneObject;

    static constexpr const char* MatchName = "MatchHorizontal_122";
    static constexpr const char* MatchNameShort = "PlaceSquareHS";
    static constexpr const char* PlaceName = "PlaceSquareHorizontal_122";

    // Releases the previous board's subscriptions and follows this one.
    void Initialize(std::shared_ptr<AbstractGridViewModel> gridViewModel);

    void OnPointerClick(Platform::Input::PointerEventData& event) override;

    SceneObject& SpawnAndSet(const std::string& name, SceneObject& parent, float x, float y, float z,
                             float width = -1);
    SceneObject& CreateNew(const std::shared_ptr<Domain::Match>& stick, const std::string& name, float x,
                           float y, float rotation, SceneObject* parent = nullptr);
    void Put2(const std::shared_ptr<Domain::Match>& stick, GridSlot slot);

    const std::shared_ptr<AbstractGridViewModel>& GridViewModel() const { return _gridViewModel; }

    // Set in the scene.
    Platform::Engine::Ref<SceneObject> gridRoot;
    Platform::Engine::Ref<SceneObject> flatTriGridRoot;
    Platform::Engine::Template cellPrefab;
    Platform::Engine::Ref<SceneObject> matchstickPrefab;
    Platform::Engine::Vector2 cellDimensions;
    Platform::Engine::Ref<SceneObject> solutionRoot;
    Platform::Engine::Ref<Platform::UI::Text> solutionText;
    Platform::Engine::Ref<PoolKit::PoolManagerInst> poolManagerInst;

private:
    void OnMatchAdded(const GridSlot& slot, const std::shared_ptr<Domain::Match>& stick);
    void OnMatchRemoved(const std::shared_ptr<Domain::Match>& stick);
    void OnMatchesCleared();
    void OnPlaceAdded(const std::shared_ptr<Domain::MatchstickPlaceModel>& place);
    void OnSolutionStickAdded(const std::shared_ptr<Domain::MatchstickPlaceModel>& place);
    void OnBoardReady();
    void OnBoardCleared();
    void ShowTriangleRoot(bool triangle);
    void Despawn(SceneObject& object);

    std::shared_ptr<AbstractGridViewModel> _gridViewModel;
    Platform::Reactive::SubscriptionBag _bindings;
};

} // namespace Marrowfen::Stickwright::Features::Grid
