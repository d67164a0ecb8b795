#pragma once
// A flat quad used as a mask or hit area, anchored at one of nine points, with an optional box
// collider of the same rectangle.
#include <array>
#include <memory>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/Mesh.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/MeshFilter.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Render/BoxCollider2D.h"

namespace App::CoreUtilityToolkit {

class SimpleUIMask : public Platform::Engine::Component {
public:
    enum class Anchor {
        LowerLeft = 0,
        LowerCenter = 1,
        LowerRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        UpperLeft = 6,
        UpperCenter = 7,
        UpperRight = 8,
    };
    // The anchor as fractions of the width and height; an unknown value gives (0, 0).
    static Platform::Engine::Vector2 Fractions(Anchor anchor);

    static constexpr std::array<Platform::Engine::Vector2, 4> kUV{
        Platform::Engine::Vector2{0, 0}, Platform::Engine::Vector2{1, 0}, Platform::Engine::Vector2{0, 1},
        Platform::Engine::Vector2{1, 1}};
    static constexpr std::array<int, 6> kTri{0, 3, 1, 2, 3, 0};

    Anchor anchor = Anchor::MiddleCenter;
    Platform::Engine::Vector2 size{1, 1};
    float depth = 1;
    bool createBoxCollider = true;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void Build();
    // Moves the quad's minimum and maximum corners by the two deltas; the object moves with its
    // anchor point.
    void ReshapeBounds(Platform::Engine::Vector2 dMin, Platform::Engine::Vector2 dMax);

    const std::shared_ptr<Mesh>& CurrentMesh() const { return mesh_; }

private:
    Platform::Engine::Vector3 AnchorOffset() const;
    void Fill(Mesh& mesh) const;
    MeshFilter* Filter();

    Platform::Engine::Ref<MeshFilter> _mf;
    Platform::Engine::Ref<Platform::Render::BoxCollider2D> _bc;
    std::shared_ptr<Mesh> mesh_; // made here, so destroyed with the mask
};

} // namespace App::CoreUtilityToolkit
