#pragma once

#include <string>
#include <string_view>

/// Account names and their passwords. A player's record is stored under the account name itself, so the name must not
/// be one of the store's other keys.
namespace Kivo::Accounts {

/// The store's key for the name that was typed last.
inline constexpr std::string_view kLastAccountKey = "cdkey";

/// The game keeps that key for itself, or it has the form of a platform user's id.
bool IsReserved(std::string_view account);

/// An account without a password accepts any.
bool Accepts(const std::string& account, const std::string& password);

/// Stores a salted hash of `password`, unless that is empty or the account has one already.
void ProtectOnce(const std::string& account, const std::string& password);

}  // namespace Kivo::Accounts
