#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/player/Player.h"

/// The stored form of the player's record: compact JSON in which every record starts with "_t", its class name.
/// Both directions take time in proportion to the size of the record.
namespace Kivo::SaveText {

struct Unreadable final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whatever the record holds, `Read` accepts the result.
std::string Write(const Infos::Player& player);

/// Gives a record that the rules can work on, or throws `Unreadable`. Unknown members are skipped; a member or an entry
/// that is missing or null leaves its default.
Engine::Ref<Infos::Player> Read(std::string_view text);

/// What the writer and the reader tell apart.
template <class T>
concept Record = requires { T::kName; };
template <class T>
concept Dictionary = requires { typename T::mapped_type; };
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

}  // namespace Kivo::SaveText
