#include "engine/core/Fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

ContentError::ContentError(std::string where, std::string reason)
    : std::runtime_error(where.empty() ? reason : fmt::format("{}: {}", where, reason)),
      where(std::move(where)),
      reason(std::move(reason)) {}

FieldValue::FieldValue(const Json& json, const FieldLinks& links, std::string where)
    : json_(&json), links_(&links), where_(std::move(where)) {}

bool FieldValue::IsNull() const {
    return json_->is_null();
}

bool FieldValue::IsNumber() const {
    return json_->is_number();
}

bool FieldValue::IsText() const {
    return json_->is_string();
}

bool FieldValue::IsList() const {
    return json_->is_array();
}

bool FieldValue::IsObject() const {
    return json_->is_object();
}

bool FieldValue::Bool() const {
    if (!json_->is_boolean()) {
        Fail("expected true or false");
    }
    return json_->get<bool>();
}

double FieldValue::Number() const {
    if (!IsNumber()) {
        Fail("expected a number");
    }
    return json_->get<double>();
}

int64_t FieldValue::Integer() const {
    if (!json_->is_number_integer()) {
        Fail("expected a whole number");
    }
    return json_->get<int64_t>();
}

const std::string& FieldValue::Text() const {
    if (!IsText()) {
        Fail("expected a text");
    }
    return json_->get_ref<const std::string&>();
}

std::vector<FieldValue> FieldValue::Items() const {
    if (!IsList()) {
        Fail("expected a list");
    }
    std::vector<FieldValue> items;
    items.reserve(json_->size());
    for (const Json& item : *json_) {
        items.emplace_back(item, *links_, fmt::format("{}/{}", where_, items.size()));
    }
    return items;
}

std::vector<std::pair<std::string_view, FieldValue>> FieldValue::Members() const {
    std::vector<std::pair<std::string_view, FieldValue>> members;
    // A bare `Button:` in YAML is a component with nothing to set.
    if (IsNull()) {
        return members;
    }
    if (!IsObject()) {
        Fail("expected keys and values");
    }
    members.reserve(json_->size());
    for (const auto& [key, value] : json_->get_ref<const Json::object_t&>()) {
        members.emplace_back(key, FieldValue(value, *links_, where_ + '/' + key));
    }
    return members;
}

void FieldValue::Fail(std::string_view reason) const {
    throw ContentError(where_, std::string(reason));
}

Fields::Fields(const FieldValue& object) : object_(&object), members_(object.Members()), taken_(members_.size()) {}

bool Fields::Has(std::string_view key) const {
    return std::ranges::any_of(members_, [key](const auto& member) { return member.first == key; });
}

void Fields::Fail(std::string_view reason) const {
    throw ContentError(object_ != nullptr ? object_->Where() : "", std::string(reason));
}

void Fields::RejectUnknownKeys() const {
    for (size_t i = 0; i < members_.size(); ++i) {
        if (!taken_[i]) {
            members_[i].second.Fail(fmt::format("unknown key \"{}\"", members_[i].first));
        }
    }
}

const FieldValue* Fields::Take(std::string_view key) {
    for (size_t i = 0; i < members_.size(); ++i) {
        if (members_[i].first == key) {
            taken_[i] = true;
            return &members_[i].second;
        }
    }
    return nullptr;
}

void Detail::ReadField(const FieldValue& field, bool& value) {
    value = field.Bool();
}

void Detail::ReadField(const FieldValue& field, std::string& value) {
    // YAML cannot tell the name "1" from the number 1.
    value = field.IsNumber() ? field.Raw().dump() : field.Text();
}

void Detail::ReadField(const FieldValue& field, Quat& value) {
    const auto degrees = field.As<std::array<float, 3>>();
    value = FromEuler({degrees[0], degrees[1], degrees[2]});
}

void Detail::ReadField(const FieldValue& field, Color& value) {
    if (field.IsList()) {
        value = Color::FromVec4(field.As<Vec4>());
        return;
    }
    const std::optional<Color> color = Color::Parse(field.Text());
    if (!color) {
        field.Fail("expected a colour, #RRGGBB or #RRGGBBAA");
    }
    value = *color;
}

}  // namespace Engine
