#pragma once

#include <string>
#include <string_view>

#include "game/player/Player.h"

/// The stored form of the player's record: the JSON of `JsonHelper`, in which every record starts with "_t".
namespace Kivo::SaveText {

/// Whatever the record holds, `Read` accepts the result.
std::string Write(const Infos::Player& player);

/// The same into `text`, reusing its room. A long save written into a new block would get a mapping of its own, with
/// pages that are new to the system at every write.
void Write(const Infos::Player& player, std::string& text);

/// Gives a record that the rules can work on, or throws `JsonHelper::Unreadable`.
Engine::Ref<Infos::Player> Read(std::string_view text);

}  // namespace Kivo::SaveText
