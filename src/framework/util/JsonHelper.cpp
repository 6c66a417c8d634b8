/*
 * Writes floats and strings as JSON text and feeds parsed JSON straight into typed records. Parse
 * drives a Reader whose stack of frames mirrors the open objects and arrays: a value goes to the
 * store function of the top frame, and one that opens a container yields the next frame. A value
 * that does not fit surfaces as Unreadable, with the last key read added.
 */
#include "framework/util/JsonHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Drom::JsonHelper::Detail {
namespace {

constexpr int kFloatDigits = 7;
constexpr float kLargestFloat = std::numeric_limits<float>::max();

// A frame's target points into its parent's container. Only the top frame stores, so a parent
// cannot grow and move its elements before the child is popped.
class Reader final : public nlohmann::json::json_sax_t {
public:
    explicit Reader(Frame root) : frames_{root} {}

    bool null() override { return true; }
    bool boolean(bool value) override { return Accept(value); }
    bool number_integer(int64_t value) override { return Accept(value); }
    // Values above the int64_t range become doubles, which a float field still takes and an
    // integer field refuses.
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Accept(static_cast<int64_t>(value)) : Accept(static_cast<double>(value));
    }
    bool number_float(double value, const std::string& /*text*/) override { return Accept(value); }
    bool string(std::string& value) override { return Accept(std::string_view(value)); }
    bool binary(binary_t& /*value*/) override { return false; }

    bool start_object(size_t /*size*/) override { return Open(ObjectStart{}); }
    bool start_array(size_t /*size*/) override { return Open(ArrayStart{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        key_ = name;
        return true;
    }

    bool parse_error(size_t position, const std::string& /*token*/, const nlohmann::json::exception&) override {
        throw Unreadable(fmt::format("broken JSON at byte {}", position));
    }

private:
    Frame Deliver(const Token& token) try {
        const Frame& frame = frames_.back();
        // An unknown member gives an empty frame, and whatever is nested in it gets empty frames
        // too, so pushes and pops stay paired.
        return frame.target ? frame.store(frame.target, key_, token) : Frame{};
    } catch (const Unreadable& error) {
        throw Unreadable(fmt::format("at \"{}\": {}", key_, error.what()));
    }

    bool Accept(const Token& token) {
        Deliver(token);
        return true;
    }

    bool Open(const Token& token) {
        frames_.push_back(Deliver(token));
        return true;
    }

    bool Close() {
        frames_.pop_back();
        return true;
    }

    std::vector<Frame> frames_;
    std::string key_;
};

}  // namespace

// 5, 0.3333333, 1E-05. JSON has no infinity and no NaN, and "-0" would not come back as it went.
void Writer::Write(float value) {
    // Infinity becomes the largest float, whose seven digits, 3.402823E+38, round down and so pass
    // the range check on reading.
    value = std::isnan(value) || value == 0 ? 0 : std::clamp(value, -kLargestFloat, kLargestFloat);
    char digits[24];
    char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, kFloatDigits).ptr;
    std::replace(digits, end, 'e', 'E');
    text.append(digits, end);
}

// Bytes that are no UTF-8 are replaced: one bad name must not make a whole save unreadable.
void Writer::Write(const std::string& value) {
    text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Writer::Close(char bracket) {
    // Each entry leaves a comma behind, so "[1,2," closes as "[1,2]"; an empty container ends in
    // its opening bracket and loses nothing.
    if (text.back() == ',') {
        text.pop_back();
    }
    text += bracket;
}

void Parse(std::string_view text, Frame root) {
    Reader reader(root);
    if (!nlohmann::json::sax_parse(text, &reader)) {
        throw Unreadable("expected JSON text");
    }
}

int ParseKey(std::string_view key) {
    int id = 0;
    const auto [end, error] = std::from_chars(key.begin(), key.end(), id);
    // "12a" parses as 12 but stops before the end, so it is refused.
    if (error != std::errc() || end != key.end()) {
        throw Unreadable("expected a number as the key");
    }
    return id;
}

Frame Store(bool& value, const Token& token) {
    value = Expect<bool>(token, "true or false");
    return {};
}

Frame Store(float& value, const Token& token) {
    // A float of 5 is written without a decimal point and comes back as an integer token.
    const int64_t* whole = std::get_if<int64_t>(&token);
    const double number = whole ? static_cast<double>(*whole) : Expect<double>(token, "a number");
    if (std::abs(number) > kLargestFloat) {
        throw Unreadable("the number is out of range");
    }
    value = static_cast<float>(number);
    return {};
}

Frame Store(std::string& value, const Token& token) {
    value = Expect<std::string_view>(token, "a string");
    return {};
}

}  // namespace Drom::JsonHelper::Detail
