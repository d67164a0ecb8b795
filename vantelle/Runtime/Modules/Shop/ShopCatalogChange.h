/*
 * A small value that tells listeners which rows changed and whether the scroll position should be
 * kept. ShopScrollViewAdapter turns it into a scroll view change.
 */
#pragma once

namespace Marrowfen::Vantelle::Modules::Shop {

enum class ShopCatalogChangeKind { Items = 0, Structure = 1, Layout = 2, Reset = 3 };

// What changed in a catalogue. Count -1 means to the end.
class ShopCatalogChange {
public:
    // Not explicit, because the makers return braced lists that need an implicit conversion. The
    // upper end of the range is not checked against a catalogue.
    ShopCatalogChange(ShopCatalogChangeKind kind, int startIndex, int count, bool preserveAnchor);

    static ShopCatalogChange Items(int startIndex = 0, int count = -1);
    static ShopCatalogChange Structure(bool preserveAnchor = true);
    static ShopCatalogChange Layout(bool preserveAnchor = true);
    static ShopCatalogChange Reset();

    ShopCatalogChangeKind Kind() const { return kind_; }
    int StartIndex() const { return startIndex_; }
    int Count() const { return count_; }
    bool PreserveAnchor() const { return preserveAnchor_; }

private:
    ShopCatalogChangeKind kind_;
    int startIndex_;
    int count_;
    bool preserveAnchor_;
};

} // namespace Marrowfen::Vantelle::Modules::Shop
