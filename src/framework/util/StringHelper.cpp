/*
 * Converts between text, raw bytes and hexadecimal digits, byte by byte and without checking that
 * the text is valid UTF-8.
 */
#include "framework/util/StringHelper.h"

#include <charconv>

namespace Drom {

Bytes StringHelper::ToByteArray(std::string_view text) {
    return {text.begin(), text.end()};
}

Bytes StringHelper::HexToBytes(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        throw std::invalid_argument(fmt::format("The binary key cannot have an odd number of digits: {}", hex));
    }
    Bytes bytes(hex.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = hex.data() + 2 * i;
        // from_chars stops at the first character that is no hexadecimal digit: for "4G" it ends
        // after one character instead of two, and the pair is refused.
        if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2) {
            throw std::invalid_argument("expected hexadecimal digits");
        }
    }
    return bytes;
}

std::string StringHelper::ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // The bytes of a multi-byte UTF-8 character fall outside this range, so they pass
        // unchanged.
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

std::string ByteHelper::ToHex(std::span<const uint8_t> bytes, std::string_view format) {
    // With "02X" the inner call builds "{:02X}", which join applies to each byte: 10 and 255 give
    // "0AFF".
    return StringHelper::Fmt(fmt::format("{{:{}}}", format), fmt::join(bytes, ""));
}

std::string ByteHelper::ToHex(uint8_t byte) {
    return ToHex(std::span(&byte, 1));
}

std::string ByteHelper::ToStr(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace Drom
