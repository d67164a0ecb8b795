/*
 * Builds the shared generator on the first call and returns that same object afterwards.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/RandomUtils.h"

#include "foundation/appkit/Runtime/CoreUtilityToolkit/RandomImpl.h"

namespace App::CoreUtilityToolkit {

IRandomSource& RandomUtils::Source() {
    static RandomImpl shared;
    return shared;
}

} // namespace App::CoreUtilityToolkit
