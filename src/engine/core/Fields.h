#pragma once

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"

/// A class that content can describe lists its fields once:
///
///     void Describe(Fields& fields) {
///         fields("speed", speed);
///         fields.Required("target", target);
///     }
///
/// That list reads the fields from content, strictly, and points a clone's handles at the clone's own objects.
///
///   field                           in content
///   bool, numbers, std::string      as they are
///   Vec2, Vec3, Vec4, Vec2i         a list, or one number for all
///   Quat                            [x, y, z] in degrees
///   Color                           "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
///   an enum                         one of its `EnumNames`, else its number
///   vector, array, optional         a list; null for no value
///   OrderedMap<std::string, T>      an object
///   a class with `Describe`         an object
///   a class with `ReadFrom`         whatever `void ReadFrom(const FieldValue&)` accepts
///   Handle<T>                       the path of an object, from the one being read: "label", "../icon", "/top", "."
///   Ref<T>                          the path of an asset
namespace Engine {

/// Content that does not fit the fields that read it.
struct ContentError final : std::runtime_error {
    ContentError(std::string where, std::string reason);

    std::string where;  ///< A JSON pointer into the document.
    std::string reason;
};

/// Gives an enum names in content. Declare beside the enum:
///     inline EnumTable<Align> EnumNames(Align) { return {{"left", Align::Left}, {"right", Align::Right}}; }
template <class Enum>
using EnumTable = std::vector<std::pair<std::string_view, Enum>>;

/// Finds what the paths in a document point at.
class FieldLinks {
public:
    using Accepts = bool (*)(const Object&);

    virtual ~FieldLinks() = default;

    /// The object at `path`, or its first component, that `accepts` takes.
    virtual Object* FindObject(std::string_view path, Accepts accepts) const = 0;
    virtual Ref<RefCounted> LoadAsset(std::string_view path) const = 0;
};

/// One value of a document. It refers into the document, so it lives only during the reading.
class FieldValue {
public:
    FieldValue(const Json& json, const FieldLinks& links, std::string where = "");

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool Bool() const;
    double Number() const;
    int64_t Integer() const;
    const std::string& Text() const;
    std::vector<FieldValue> Items() const;
    std::vector<std::pair<std::string_view, FieldValue>> Members() const;

    template <class T>
    void Read(T& value) const;

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    const Json& Raw() const { return *json_; }
    const FieldLinks& Links() const { return *links_; }
    const std::string& Where() const { return where_; }

    /// Throws a `ContentError` that points at this value.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    const Json* json_;
    const FieldLinks* links_;
    std::string where_;
};

class Fields {
public:
    /// Gives the clone of an object, or the object itself when it was not cloned.
    using Remapper = std::function<Object*(Object*)>;

    explicit Fields(const FieldValue& object);
    explicit Fields(const Remapper& remapper) : remapper_(&remapper) {}

    /// A field that keeps its value when content does not name it.
    template <class T>
    void operator()(std::string_view key, T& value) {
        if (remapper_ != nullptr) {
            Remap(value);
        } else if (const FieldValue* member = Take(key)) {
            member->Read(value);
        }
    }

    template <class T>
    void Required(std::string_view key, T& value) {
        if (IsReading() && !Has(key)) {
            Fail("missing key \"" + std::string(key) + '"');
        }
        (*this)(key, value);
    }

    /// False while a clone is being remapped.
    bool IsReading() const { return remapper_ == nullptr; }
    bool Has(std::string_view key) const;

    /// Refuses the object being read.
    [[noreturn]] void Fail(std::string_view reason) const;

    void RejectUnknownKeys() const;

private:
    const FieldValue* Take(std::string_view key);

    template <class T>
    void Remap(T& value) {
        if constexpr (requires { value.Describe(*this); }) {
            value.Describe(*this);
        }
    }
    template <class T>
    void Remap(Handle<T>& handle) {
        handle = static_cast<T*>((*remapper_)(handle.Get()));
    }
    template <class T>
    void Remap(std::optional<T>& value) {
        if (value) {
            Remap(*value);
        }
    }
    template <class T>
    void Remap(std::pair<std::string, T>& entry) {
        Remap(entry.second);
    }
    template <std::ranges::range List>
        requires std::is_class_v<std::ranges::range_value_t<List>>
    void Remap(List& list) {
        for (auto& item : list) {
            Remap(item);
        }
    }

    const Remapper* remapper_ = nullptr;
    const FieldValue* object_ = nullptr;
    std::vector<std::pair<std::string_view, FieldValue>> members_;
    std::vector<bool> taken_;
};

namespace Detail {

void ReadField(const FieldValue& field, bool& value);
void ReadField(const FieldValue& field, std::string& value);
void ReadField(const FieldValue& field, Quat& value);
void ReadField(const FieldValue& field, Color& value);

template <std::floating_point T>
void ReadField(const FieldValue& field, T& value) {
    value = static_cast<T>(field.Number());
}

template <std::integral T>
void ReadField(const FieldValue& field, T& value) {
    const int64_t number = field.Integer();
    if (!std::in_range<T>(number)) {
        field.Fail("the number is out of range");
    }
    value = static_cast<T>(number);
}

template <class T>
    requires std::is_enum_v<T>
void ReadField(const FieldValue& field, T& value) {
    if constexpr (requires { EnumNames(value); }) {
        std::string expected = "expected one of:";
        for (const auto& [name, option] : EnumNames(value)) {
            if (field.IsText() && field.Text() == name) {
                value = option;
                return;
            }
            expected += ' ' + std::string(name);
        }
        field.Fail(expected);
    } else {
        value = static_cast<T>(field.As<std::underlying_type_t<T>>());
    }
}

template <class T, size_t kCount>
void ReadField(const FieldValue& field, std::array<T, kCount>& value) {
    const std::vector<FieldValue> items = field.Items();
    if (items.size() != kCount) {
        field.Fail("expected a list of " + std::to_string(kCount));
    }
    for (size_t i = 0; i < kCount; ++i) {
        items[i].Read(value[i]);
    }
}

template <glm::length_t kCount, class T>
void ReadField(const FieldValue& field, glm::vec<kCount, T>& value) {
    if (field.IsNumber()) {
        value = glm::vec<kCount, T>(field.As<T>());
        return;
    }
    const auto numbers = field.As<std::array<T, kCount>>();
    std::ranges::copy(numbers, &value.x);
}

template <class T>
void ReadField(const FieldValue& field, std::vector<T>& value) {
    value.clear();
    for (const FieldValue& item : field.Items()) {
        value.push_back(item.As<T>());
    }
}

template <class T>
void ReadField(const FieldValue& field, std::optional<T>& value) {
    value.reset();
    if (!field.IsNull()) {
        field.Read(value.emplace());
    }
}

template <class T>
void ReadField(const FieldValue& field, OrderedMap<std::string, T>& value) {
    for (const auto& [key, member] : field.Members()) {
        member.Read(value[std::string(key)]);
    }
}

template <class T>
void ReadField(const FieldValue& field, Handle<T>& value) {
    value = nullptr;
    if (field.IsNull()) {
        return;
    }
    const auto accepts = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    value = static_cast<T*>(field.Links().FindObject(field.Text(), accepts));
    if (!value) {
        field.Fail("no " + std::string(TypeName<T>()) + " at \"" + field.Text() + '"');
    }
}

template <class T>
void ReadField(const FieldValue& field, Ref<T>& value) {
    value = nullptr;
    if (field.IsNull()) {
        return;
    }
    value = field.Links().LoadAsset(field.Text()).As<T>();
    if (!value) {
        field.Fail("no " + std::string(TypeName<T>()) + " named \"" + field.Text() + '"');
    }
}

}  // namespace Detail

template <class T>
void FieldValue::Read(T& value) const {
    if constexpr (requires { value.ReadFrom(*this); }) {
        value.ReadFrom(*this);
    } else if constexpr (requires(Fields& fields) { value.Describe(fields); }) {
        Fields fields(*this);
        value.Describe(fields);
        fields.RejectUnknownKeys();
    } else {
        Detail::ReadField(*this, value);
    }
}

}  // namespace Engine
