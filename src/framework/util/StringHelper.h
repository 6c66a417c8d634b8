#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Drom {

using Bytes = std::vector<uint8_t>;

/// All text in the game is UTF-8.
namespace StringHelper {

Bytes ToByteArray(std::string_view text);
inline Bytes ToBytes(std::string_view text) {
    return ToByteArray(text);
}
inline Bytes ToUtf8(std::string_view text) {
    return ToByteArray(text);
}

/// Two digits a byte; throws for anything else.
Bytes HexToBytes(std::string_view hex);

/// Changes only A to Z.
std::string ToLower(std::string_view text);

/// Fills "{0}", "{1}" and so on. `format` must not be a player's text.
template <class... Args>
std::string Fmt(std::string_view format, const Args&... args) {
    return fmt::format(fmt::runtime(format), args...);
}

}  // namespace StringHelper

namespace ByteHelper {

/// `format` is that of one byte: "02X" or "02x".
std::string ToHex(std::span<const uint8_t> bytes, std::string_view format = "02X");
std::string ToHex(uint8_t byte);

std::string ToStr(std::span<const uint8_t> bytes);
inline std::string Utf8ToStr(std::span<const uint8_t> bytes) {
    return ToStr(bytes);
}

/// Least significant byte first; throws when the value does not fit in `bytes`.
template <std::integral T>
void WriteTo(Bytes& bytes, size_t offset, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) {
        bytes.at(offset + i) = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
    }
}

}  // namespace ByteHelper
}  // namespace Drom
