/*
 * Builds the scene objects, screen model and move rule that a board needs, and releases them again
 * in the destructor. Taps go straight to the move rule, and their outcome is read back from the
 * view models by calls that also reset what they read, so one result is reported once.
 */
#include "tools/content/HeadlessBoard.h"

#include "game/Code/Features/Grid/MatchstickControl.h"
#include "platform/Engine/SceneObject.h"

namespace Content {

using namespace Marrowfen::Stickwright;

HeadlessBoard::HeadlessBoard()
    : victory_(std::make_shared<Features::Victory::VictoryViewModel>(nullptr)),
      model_(std::make_shared<BoardViewModel>(victory_)) {
    auto& root = Platform::Engine::SceneObject::Create("Board");
    control_ = &root.AddComponent<Features::Grid::MatchstickControl>();
    control_->Construct(model_);
    root_ = &root;
    board_ = &Platform::Engine::SceneObject::Create("GameBoard", &root);
    triRoot_ = &Platform::Engine::SceneObject::Create("FlatTriGridRoot", &root);
    // Comes last, when the control and both child objects are already set for whoever reaches this
    // root.
    SetInstance(this);
}

HeadlessBoard::~HeadlessBoard() {
    ClearInstance(this);
    // The board is cleared and let go while the scene objects still exist; the root goes after it.
    if (model_->gridViewModel)
        model_->gridViewModel->ClearBoard();
    model_->gridViewModel.reset();
    if (root_)
        Platform::Engine::Destroy(root_.Get());
}

Features::Grid::MatchstickControl* HeadlessBoard::matchstickControl() const {
    return control_;
}

void HeadlessBoard::Tap(std::int32_t col, std::int32_t row, GridPosition pos) {
    control_->put(col, row, pos);
}

bool HeadlessBoard::TakeWin() {
    const bool won = victory_->IsVisible.Value();
    victory_->IsVisible.SetValue(false);
    return won;
}

std::string HeadlessBoard::TakeMessage() {
    std::string message = model_->MessageTextId.Value();
    model_->MessageTextId.SetValue("");
    return message;
}

} // namespace Content
