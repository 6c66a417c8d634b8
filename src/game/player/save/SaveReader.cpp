/*
 * Fills a player record straight from the events of a JSON parser, then repairs what the rules
 * depend on. `Reader` keeps a stack of frames, one for each open object or array, and hands each
 * value to the top frame. That frame's `store` finds the member, key or element and calls the
 * `Store` overload for its type, which checks the token and, for a container, returns the frame to
 * push. Values of the wrong kind throw `Unreadable`, while unknown members are skipped. `Repair`
 * runs only once the whole text has been read.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/player/save/SaveText.h"

// The parser's events go straight into the records, with no document in between.

namespace Kivo::SaveText {
namespace {

/// About the year 33000: any time up to here can be turned into milliseconds and added to.
constexpr int64_t kLatestTime = 1'000'000'000'000;

struct ObjectStart {};
// The two starts carry no data; they let `Store` check that a container opens with the right
// bracket.
struct ArrayStart {};
using Token = std::variant<bool, int64_t, double, std::string_view, ObjectStart, ArrayStart>;

/// An open object or array of the text, and the container or record that it fills.
struct Frame {
    void* target = nullptr;  ///< Null while an unknown member is skipped.

    /// Stores the member `key`, or the next element. Gives the frame of a value that opens one.
    Frame (*store)(void* target, std::string_view key, const Token& token) = nullptr;
};

template <class Kind>
Kind Expect(const Token& token, std::string_view expected) {
    if (!std::holds_alternative<Kind>(token)) {
        throw Unreadable(fmt::format("expected {}", expected));
    }
    return std::get<Kind>(token);
}

// Declared ahead because `Store` for containers takes its address, while its own body calls
// `Store` for what lies inside.
template <class T>
Frame StoreInside(void* target, std::string_view key, const Token& token);

Frame Store(bool& value, const Token& token) {
    value = Expect<bool>(token, "true or false");
    return {};
}

template <std::signed_integral T>
Frame Store(T& value, const Token& token) {
    const auto number = Expect<int64_t>(token, "a whole number");
    // Checked before the cast: 3,000,000,000 for a 32-bit member is refused and not wrapped.
    if (!std::in_range<T>(number)) {
        throw Unreadable("the number is out of range");
    }
    value = static_cast<T>(number);
    return {};
}

Frame Store(HeroFlagType& value, const Token& token) {
    int bits = 0;
    Store(bits, token);
    value = static_cast<HeroFlagType>(bits);
    return {};
}

Frame Store(float& value, const Token& token) {
    // A float may stand in the text without a fraction, as 2 for 2.0, and then arrives as a whole
    // number.
    const int64_t* whole = std::get_if<int64_t>(&token);
    const double number = whole ? static_cast<double>(*whole) : Expect<double>(token, "a number");
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        throw Unreadable("the number is out of range");
    }
    value = static_cast<float>(number);
    return {};
}

Frame Store(std::string& value, const Token& token) {
    value = Expect<std::string_view>(token, "a string");
    return {};
}

Frame Store(std::optional<std::string>& value, const Token& token) {
    return Store(value.emplace(), token);
}

template <class T>
    requires Record<T> || Dictionary<T> || List<T>
Frame Store(T& value, const Token& token) {
    if constexpr (List<T>) {
        Expect<ArrayStart>(token, "an array");
    } else {
        Expect<ObjectStart>(token, "an object");
    }
    // Starts from defaults, so members absent from the text keep them, and a key that occurs twice
    // is replaced and not merged.
    value = T{};
    // The frame points into the parent container. That holds because the parent receives its next
    // element only after this frame has been closed.
    return {&value, StoreInside<T>};
}

template <class T>
Frame Store(Engine::Ref<T>& value, const Token& token) {
    value = Engine::MakeRef<T>();
    return Store(*value, token);
}

int ParseKey(std::string_view key) {
    int id = 0;
    const auto [end, error] = std::from_chars(key.begin(), key.end(), id);
    // The whole key must be a number that fits an int: "12" passes, while "12a", an empty key and
    // an overflowing one are refused.
    if (error != std::errc() || end != key.end()) {
        throw Unreadable("expected a number as the key");
    }
    return id;
}

template <class T>
Frame StoreInside(void* target, std::string_view key, const Token& token) {
    T& container = *static_cast<T*>(target);
    if constexpr (List<T>) {
        return Store(container.emplace_back(), token);
    } else if constexpr (Dictionary<T>) {
        return Store(container[ParseKey(key)], token);
    } else {
        // Stays empty when no member has this name. Its null target then makes `Reader` skip
        // everything inside the value.
        Frame opened;
        auto member = [&](std::string_view name, auto& value) {
            if (name == key) {
                opened = Store(value, token);
            }
        };
        container.Describe(member);
        return opened;
    }
}

class Reader final : public nlohmann::json::json_sax_t {
public:
    Engine::Ref<Infos::Player> player;

    // A null is dropped before it reaches `Store`: a member keeps its default, a list gains no
    // element and a dictionary no key. Record maps therefore never hold an empty `Ref`, and
    // `Repair` can dereference them freely.
    bool null() override { return true; }
    bool boolean(bool value) override { return Accept(value); }
    bool number_integer(int64_t value) override { return Accept(value); }
    bool number_unsigned(uint64_t value) override {
        // A number above the int64 range goes on as a double, so a float member can still take it
        // while a whole-number member refuses it.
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
        // Throws instead of returning false, so that the position reaches the caller.
        throw Unreadable(fmt::format("broken JSON at byte {}", position));
    }

private:
    Frame Deliver(const Token& token) try {
        // No open frame means the outermost value, which must be the player's object.
        if (frames_.empty()) {
            return Store(player, token);
        }
        const Frame& frame = frames_.back();
        return frame.target ? frame.store(frame.target, key_, token) : Frame{};
    } catch (const Unreadable& error) {
        // Adds the key last read, which shows where in the text the bad value stands.
        throw Unreadable(fmt::format("at \"{}\": {}", key_, error.what()));
    }

    bool Accept(const Token& token) {
        Deliver(token);
        return true;
    }

    bool Open(const Token& token) {
        // The frame of a skipped value is pushed as well, because `Close` pops one for every
        // closing bracket.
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

void ClampTime(int64_t& time) {
    time = std::clamp(time, -kLatestTime, kLatestTime);
}

/// The rules find a record by its key and then trust its `Id`.
template <class T>
void RepairIds(Infos::RecordMap<T>& records) {
    for (auto& [id, record] : records) {
        record->Id = id;
    }
}

/// The same, for records whose ids come from `lastId`: the next one must not land on an old record.
template <class T>
void RepairIds(Infos::RecordMap<T>& records, int& lastId) {
    RepairIds(records);
    if (!records.empty()) {
        // The last key is the highest, so the counter moves up to it if it lags behind.
        lastId = std::max(lastId, records.rbegin()->first);
    }
}

void Repair(Infos::Player& player) {
    // Chickens and eggs share `AutoNo`, so it has to clear both maps: from 5, with a last chicken
    // 9 and a last egg 12, it ends at 12.
    RepairIds(player.Heros, player.AutoNo);
    RepairIds(player.Eggs, player.AutoNo);
    RepairIds(player.IncubatorEggs, player.AutoId);
    RepairIds(player.DNAs, player.DnaId);
    RepairIds(player.Collections);
    RepairIds(player.IncubatorSlots);
    RepairIds(player.Team.heros);

    ClampTime(player.CreateTime);
    ClampTime(player.OnlineReward.LastGetTime);
    for (auto& [id, egg] : player.Eggs) {
        ClampTime(egg->CreateTime);
    }
    for (auto& [id, slot] : player.IncubatorSlots) {
        ClampTime(slot->BeginTime);
    }

    // Rank rows are looked up by level and counted from 1, so a lower level would have no row to
    // stand on.
    player.Level = std::max(player.Level, 1);
}

}  // namespace

Engine::Ref<Infos::Player> Read(std::string_view text) {
    Reader reader;
    // A text that is just null parses without error but leaves no player, hence the second check.
    if (!nlohmann::json::sax_parse(text, &reader) || !reader.player) {
        throw Unreadable("expected an object");
    }
    Repair(*reader.player);
    return reader.player;
}

}  // namespace Kivo::SaveText
