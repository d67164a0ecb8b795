#pragma once
// A component of the board scene without behaviour of its own; the scene keeps it on its root.
#include "platform/Engine/Component.h"

namespace Marrowfen::Stickwright::Features::Board {

class BoardController : public Platform::Engine::Component {};

} // namespace Marrowfen::Stickwright::Features::Board
