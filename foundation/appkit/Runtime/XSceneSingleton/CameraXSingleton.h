#pragma once
// Marks the scene's camera object: one camera object across the loaded scenes.
#include "foundation/appkit/Runtime/XSceneSingleton/XScenesSingleton.h"

namespace App {

class CameraXSingleton : public XScenesSingleton<CameraXSingleton> {};

} // namespace App
