/*
 * Groups three settings with their defaults, read through const getters and walked by name through
 * Fields.
 */
#pragma once
// The editor-only switches of the game's configuration.
#include <cstdint>

namespace Marrowfen::Stickwright::Core {

struct GameEditorSettingsBlock {
    bool overrideBoardStartLevelInEditor = true;
    std::int32_t boardStartLevelNumber = 2; // 1-based
    bool enableBoardDebug = false;

    bool OverrideBoardStartLevelInEditor() const { return overrideBoardStartLevelInEditor; }
    std::int32_t BoardStartLevelNumber() const { return boardStartLevelNumber; }
    bool EnableBoardDebug() const { return enableBoardDebug; }

    // Hands the visitor each member by reference together with its name, so it can read or
    // overwrite it; a new setting is reached only once it has a line here.
    template <class V> void Fields(V& v) {
        v("overrideBoardStartLevelInEditor", overrideBoardStartLevelInEditor);
        v("boardStartLevelNumber", boardStartLevelNumber);
        v("enableBoardDebug", enableBoardDebug);
    }
};

} // namespace Marrowfen::Stickwright::Core
