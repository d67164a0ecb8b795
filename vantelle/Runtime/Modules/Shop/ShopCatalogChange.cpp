/*
 * Builds catalogue change notices, with makers that fill in the range and anchor flag for each
 * kind.
 */
#include "vantelle/Runtime/Modules/Shop/ShopCatalogChange.h"

#include "platform/Core/Errors.h"

namespace Marrowfen::Vantelle::Modules::Shop {

ShopCatalogChange::ShopCatalogChange(ShopCatalogChangeKind kind, int startIndex, int count,
                                     bool preserveAnchor)
    : kind_(kind), startIndex_(startIndex), count_(count), preserveAnchor_(preserveAnchor) {
    // A start of 0 or more is accepted. Count may be -1 or more, so 0 passes and -2 throws.
    if (startIndex < 0)
        throw Platform::ArgumentOutOfRangeError("startIndex");
    if (count < -1)
        throw Platform::ArgumentOutOfRangeError("count");
}

// Items(3, 2) covers rows 3 and 4, and Items(3) runs from row 3 to the end.
ShopCatalogChange ShopCatalogChange::Items(int startIndex, int count) {
    return {ShopCatalogChangeKind::Items, startIndex, count, true};
}
// Names the whole catalogue: start 0, count -1.
ShopCatalogChange ShopCatalogChange::Structure(bool preserveAnchor) {
    return {ShopCatalogChangeKind::Structure, 0, -1, preserveAnchor};
}
ShopCatalogChange ShopCatalogChange::Layout(bool preserveAnchor) {
    return {ShopCatalogChangeKind::Layout, 0, -1, preserveAnchor};
}
ShopCatalogChange ShopCatalogChange::Reset() {
    return {ShopCatalogChangeKind::Reset, 0, -1, false};
}

} // namespace Marrowfen::Vantelle::Modules::Shop
