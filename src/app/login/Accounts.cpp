/*
 * Guards typed account names with optional passwords, all kept in the same store as the players'
 * records. A login asks IsReserved first, then Accepts, and calls ProtectOnce only after the
 * record has loaded.
 */
#include "app/login/Accounts.h"

#include <sodium.h>

#include "app/platform/LocalPlatformSdk.h"
#include "engine/storage/Prefs.h"
#include "shell/SoundComponent.h"

namespace Kivo::Accounts {
namespace {

constexpr std::string_view kPasswordKeyPrefix = "password:";

// Argon2id, at a cost that a phone can pay at every login.
constexpr int kHashPasses = 2;
// 19 << 20 is 19 × 1,048,576 = 19,922,944 bytes.
constexpr size_t kHashMemoryBytes = 19 << 20;

std::string PasswordKey(const std::string& account) {
    return std::string(kPasswordKeyPrefix) + account;
}

// sodium_init returns 1 when the library is already running, so this can be called before every
// use.
void StartSodium() {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot start");
    }
}

}  // namespace

// The name "password:bob" is refused, because its record would overwrite the password hash of
// "bob".
bool IsReserved(std::string_view account) {
    constexpr std::array kKeys{kLastAccountKey, SoundKey::MusicMute, SoundKey::SoundMute, SoundKey::SoundVolume};
    return std::ranges::count(kKeys, account) > 0 || account.starts_with(kPasswordKeyPrefix) ||
           account.starts_with(LocalPlatformSdk::kKeyPrefix);
}

bool Accepts(const std::string& account, const std::string& password) {
    if (!Engine::Prefs::HasKey(PasswordKey(account))) {
        return true;
    }
    StartSodium();
    const std::string hash = Engine::Prefs::GetString(PasswordKey(account));
    // The stored string carries its own salt and cost, so hashes made earlier still verify after
    // the constants above change.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void ProtectOnce(const std::string& account, const std::string& password) {
    if (password.empty() || Engine::Prefs::HasKey(PasswordKey(account))) {
        return;
    }
    StartSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), kHashPasses, kHashMemoryBytes) != 0) {
        throw std::runtime_error("there is not enough memory to protect the account");
    }
    // libsodium ends the text with a zero byte, so the array can be passed as a C string.
    Engine::Prefs::SetString(PasswordKey(account), hash.data());
    Engine::Prefs::Flush();
}

}  // namespace Kivo::Accounts
