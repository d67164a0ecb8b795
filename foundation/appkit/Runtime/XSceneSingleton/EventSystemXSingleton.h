#pragma once
// Marks the UI event-system object: one across the loaded scenes.
#include "foundation/appkit/Runtime/XSceneSingleton/XScenesSingleton.h"

namespace App {

class EventSystemXSingleton : public XScenesSingleton<EventSystemXSingleton> {};

} // namespace App
