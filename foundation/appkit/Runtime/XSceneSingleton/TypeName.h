#pragma once
// Type names as the singletons use them in object names, resource names and log lines:
// the full name with namespaces joined by '.', and the short name without them.
#include <string>
#include <typeinfo>

namespace App {

// "Ads.AdsNode" for Ads::AdsNode.
std::string FullTypeName(const std::type_info& type);
// "AdsNode" for Ads::AdsNode.
std::string ShortTypeName(const std::type_info& type);

template <class T> std::string FullTypeName() {
    return FullTypeName(typeid(T));
}
template <class T> std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace App
