#pragma once
// One change of a resource: the new value and the change.
#include <string>

namespace App::CoreUtilityToolkit {

struct SuppliesEventData {
    std::string resourceId;
    int currentValue = 0;
    int value = 0;
    std::string itemName;

    SuppliesEventData() = default;
    SuppliesEventData(std::string resourceId_, int currentValue_, int value_, std::string itemName_)
        : resourceId(std::move(resourceId_)), currentValue(currentValue_), value(value_),
          itemName(std::move(itemName_)) {}

    int delta() const { return value; }
};

} // namespace App::CoreUtilityToolkit
