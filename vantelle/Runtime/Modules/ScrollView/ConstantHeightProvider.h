#pragma once
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewHeightProvider.h"

namespace Marrowfen::Vantelle::ScrollView {

// Every row the same height (at least 1).
class ConstantHeightProvider : public IScrollViewHeightProvider {
public:
    explicit ConstantHeightProvider(float height) : height_(height < 1 ? 1 : height) {}
    float GetHeight(int) override { return height_; }

private:
    float height_;
};

} // namespace Marrowfen::Vantelle::ScrollView
