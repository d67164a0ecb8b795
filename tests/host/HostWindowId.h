#pragma once
// The host's windows by id, and the registry that loads their templates by address. Each
// address is the name of a template the host registers with the engine's resources.
#include <memory>

#include "platform/Json/EnumNames.h"
#include "vantelle/Runtime/Integration/AddressedWindowPrefabRegistry.h"

namespace VantelleHost {

enum class HostWindow { Home, Details, Notice, Confirm, Choice, Tip, Toast, Quiet, Shop, List, Fragile };

} // namespace VantelleHost

template <> struct Platform::Json::EnumNames<VantelleHost::HostWindow> {
    using W = VantelleHost::HostWindow;
    static constexpr std::pair<W, std::string_view> values[] = {
        {W::Home, "Home"},     {W::Details, "Details"}, {W::Notice, "Notice"}, {W::Confirm, "Confirm"},
        {W::Choice, "Choice"}, {W::Tip, "Tip"},         {W::Toast, "Toast"},   {W::Quiet, "Quiet"},
        {W::Shop, "Shop"},     {W::List, "List"},       {W::Fragile, "Fragile"},
    };
};

namespace VantelleHost {

// The template address of a window: "HostWindow/<name>".
std::string WindowAddress(HostWindow id);

class HostWindowRegistry final : public Marrowfen::Vantelle::Integration::AddressedWindowPrefabRegistry<HostWindow> {
public:
    explicit HostWindowRegistry(std::shared_ptr<Marrowfen::Vantelle::Integration::IAssetLoader> loader);
};

} // namespace VantelleHost
