#pragma once
#include "platform/Engine/Component.h"

namespace Ads::AdMobAdapter {

// The consent manager of that network; empty in this build.
class UmpManager : public Platform::Engine::Component {};

} // namespace Ads::AdMobAdapter
