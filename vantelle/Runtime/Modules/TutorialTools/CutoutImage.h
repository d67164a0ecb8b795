#pragma once
// CutoutImage: the dimming image of a tutorial overlay. It draws its rect in its colour at the
// material's "_Alpha", except a hole described by the material in normalized screen units:
// "_CutoutCenter" (x, y from the bottom left), "_CutoutSize" (width, height), "_CutoutShape"
// (0 an ellipse filling that size, 1 a rectangle) and "_CornerRadius" (rectangle corners, as a
// fraction of the screen width). The hole's edge fades over `featherPixels` from clear to the dim.
// Without a material, or with an empty cutout size, the whole rect is dimmed; a material that was
// never given an alpha draws nothing.
#include <memory>
#include <vector>

#include "platform/Render/IRenderer.h"
#include "platform/UI/Image.h"
#include "vantelle/Runtime/Modules/TutorialTools/CutoutMaterial.h"

namespace Marrowfen::Vantelle::TutorialTools {

class CutoutImage : public Platform::UI::Image {
public:
    // The rendering material; each image starts with one of its own, as a highlight may share
    // another through Configure.
    std::shared_ptr<CutoutMaterial> material = std::make_shared<CutoutMaterial>();
    float featherPixels = 6; // screen pixels, outwards from the hole's edge

    void Draw(Platform::UI::UIDrawContext& context) override;

private:
    void AddQuad(Platform::Engine::Vector2 a, Platform::Engine::Vector2 b, Platform::Engine::Vector2 c,
                 Platform::Engine::Vector2 d, Platform::Engine::Color color);
    void AddTriangle(Platform::Engine::Vector2 a, Platform::Engine::Vector2 b, Platform::Engine::Vector2 c,
                     Platform::Engine::Color color);
    void AddVertex(Platform::Engine::Vector2 position, Platform::Engine::Color color);

    // Reused from frame to frame.
    std::vector<Platform::Render::Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace Marrowfen::Vantelle::TutorialTools
