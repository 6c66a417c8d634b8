/*
 * Converts between UTF-8 bytes and 32-bit characters. Decode takes one character after another off
 * the front of the text, and Encode picks the shortest sequence for each. Both read
 * kFirstOfLength, one to reject sequences longer than needed, the other to choose a length.
 */
#include "engine/ui/text/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Engine::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr int kLongestSequence = 4;
constexpr int kBitsPerTrailByte = 6;
constexpr std::uint8_t kTrailMark = 0x80;
constexpr std::uint8_t kTrailBits = 0x3F;

/// The first character that needs a sequence of each length.
constexpr std::array<char32_t, kLongestSequence + 1> kFirstOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

/// Removes one character from the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    // `text` must not be empty. The lead byte is taken at once, so each call makes progress.
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // A single leading one marks a trail byte, which cannot start a character.
    if (length == 1 || length > kLongestSequence) {
        return kReplacement;
    }

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text` and is read as the next lead.
        if (text.empty() || std::countl_one(static_cast<std::uint8_t>(text.front())) != 1) {
            return kReplacement;
        }
        // The bytes E4 BD A0 give 0x4, then 0x13D, then 0x4F60.
        character = character << kBitsPerTrailByte | (text.front() & kTrailBits);
        text.remove_prefix(1);
    }
    const bool isValid = character >= kFirstOfLength[length] && character <= kLastCharacter && !IsSurrogate(character);
    return isValid ? character : kReplacement;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int length = kLongestSequence;
        // Stops at length 1 at the latest, whose entry is 0.
        while (character < kFirstOfLength[length]) {
            --length;
        }

        // For length 3 this is 0x1FE0, and the cast to char keeps the low byte, 0xE0.
        const int leadMark = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(leadMark | character >> (kBitsPerTrailByte * (length - 1)));
        for (int trail = length - 2; trail >= 0; --trail) {
            text += static_cast<char>(kTrailMark | (character >> (kBitsPerTrailByte * trail) & kTrailBits));
        }
    }
    return text;
}

}  // namespace Engine::Utf8
