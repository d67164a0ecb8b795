#pragma once
#include <string>

namespace Marrowfen::Vantelle::ScrollView {

// The row under the top edge of a list and how far into it the edge lies, captured before a reload.
struct ScrollAnchor {
    int Index = -1;
    std::string ItemId; // empty when the row has none
    float Offset = 0;

    bool IsValid() const { return Index >= 0; }
    static ScrollAnchor Empty() { return {}; }
};

} // namespace Marrowfen::Vantelle::ScrollView
