#pragma once

#include <string_view>

namespace Engine {

/// The name of `T` without its namespaces, for messages.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;  // "... [T = Kivo::Unit]"
    name.remove_suffix(1);
    name.remove_prefix(name.find("T = ") + 4);
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

}  // namespace Engine
