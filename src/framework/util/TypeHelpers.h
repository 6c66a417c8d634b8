#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Fields.h"

/// Questions about types and calls that the compiler can answer.
namespace Drom {

/// For enums that have `EnumNames`.
namespace EnumHelper {

/// The value named exactly `text`, or the zero value.
template <class Enum>
Enum FromString(std::string_view text) {
    const auto names = EnumNames(Enum{});
    const auto found = std::ranges::find(names, text, [](const auto& entry) { return entry.first; });
    return found != names.end() ? found->second : Enum{};
}

/// The place of `value` among the enum's values in ascending order, or -1.
template <class Enum>
int EnumIndex(Enum value) {
    const auto names = EnumNames(Enum{});
    if (std::ranges::none_of(names, [value](const auto& entry) { return entry.second == value; })) {
        return -1;
    }
    return static_cast<int>(std::ranges::count_if(names, [value](const auto& entry) { return entry.second < value; }));
}

}  // namespace EnumHelper

namespace ObjectHelper {

template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

}  // namespace ObjectHelper

namespace MethodInfoHelper {

/// Calls a member function on `object`, or a free function with `object` in front of the arguments.
template <class Method, class Object, class... Args>
decltype(auto) Run(Method method, Object& object, Args&&... args) {
    return std::invoke(method, object, std::forward<Args>(args)...);
}

}  // namespace MethodInfoHelper

/// A function chosen at run time.
template <class... Args>
struct IStaticMethod {
    virtual ~IStaticMethod() = default;
    virtual void Run(Args... args) = 0;
};

template <class... Args>
class MonoStaticMethod final : public IStaticMethod<Args...> {
public:
    explicit MonoStaticMethod(void (*method)(Args...)) : method_(method) {}

    void Run(Args... args) override { method_(std::move(args)...); }

private:
    void (*method_)(Args...);
};

}  // namespace Drom

namespace GameUtils::GenericTypeHelper {

/// Whether `T` is, or derives from, some `Generic<...>`.
template <class T, template <class...> class Generic>
concept HasImplementedRawGeneric = requires(T& object) { []<class... Args>(Generic<Args...>&) {}(object); };

}  // namespace GameUtils::GenericTypeHelper
