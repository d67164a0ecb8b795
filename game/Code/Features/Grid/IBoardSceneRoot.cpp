/*
 * Keeps one non-owning pointer to the scene root: a later registration replaces it, and a
 * withdrawal by a root already replaced changes nothing.
 */
#include "game/Code/Features/Grid/IBoardSceneRoot.h"

namespace Marrowfen::Stickwright::Features::Grid {

namespace {
IBoardSceneRoot* registered = nullptr;
}

IBoardSceneRoot* IBoardSceneRoot::Instance() {
    return registered;
}

void IBoardSceneRoot::SetInstance(IBoardSceneRoot* root) {
    registered = root;
}

void IBoardSceneRoot::ClearInstance(const IBoardSceneRoot* root) {
    if (registered == root)
        registered = nullptr;
}

} // namespace Marrowfen::Stickwright::Features::Grid
