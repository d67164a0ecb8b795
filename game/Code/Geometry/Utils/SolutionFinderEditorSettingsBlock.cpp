/*
 * Turns configuration text into finder limits: the file is read, parsed through ConfigFile and
 * reduced to its one optional block, and defaults take over wherever one of these steps yields
 * nothing. State limits are kept in millions and become whole numbers through FromMillions.
 */
#include "game/Code/Geometry/Utils/SolutionFinderEditorSettingsBlock.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Core/Log.h"
#include "platform/Core/TextFiles.h"
#include "platform/Json/Json.h"

namespace Marrowfen::Stickwright::Geometry {

namespace {
struct ConfigFile {
    std::optional<SolutionFinderEditorSettingsBlock> SolutionFinderEditorSettings;
    template <class V> void Fields(V& v) { v("SolutionFinderEditorSettings", SolutionFinderEditorSettings); }
};
} // namespace

std::int32_t SolutionFinderEditorSettingsBlock::FromMillions(float millions) {
    const float product = millions * 1000000.0f;
    const float rounded = std::nearbyint(product);
    // Written as a negation so that NaN gives 1 along with zero and negatives; 0.02 passes on as
    // 20000.
    if (!(rounded >= 1.0f))
        return 1;
    // 2147483520 is the largest float below 2^31, so values from there up saturate instead of
    // overflowing the cast.
    return rounded >= 2147483520.0f ? 2147483647 : static_cast<std::int32_t>(rounded);
}

SolutionFinderEditorSettingsBlock
SolutionFinderEditorSettingsBlock::LoadFromConfigFile(const std::string& path) {
    const auto text = Platform::TextFiles::Read(path);
    if (!text)
        return {};
    auto read = Platform::Json::Read<ConfigFile>(*text);
    if (!read) {
        Platform::Log::Warning("[SolutionFinder] " + path + " is unreadable (" + read.Reason() +
                               "). Using the default finder limits.");
        return {};
    }
    return read->SolutionFinderEditorSettings.value_or(SolutionFinderEditorSettingsBlock{});
}

} // namespace Marrowfen::Stickwright::Geometry
