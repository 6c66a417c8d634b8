/*
 * Works out how long a MIDI tune lasts by walking its events without playing them. A reader
 * consumes the bytes from the front and hands out smaller readers for chunks, so a track cannot
 * run on into the next. Each track yields its length in ticks and may set the tempo that all
 * share. The longest track and that tempo then give the seconds.
 */
#include "bake/music/Midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace Bake {
namespace {

constexpr uint32_t kMetaEvent = 0xFF;
constexpr uint32_t kSystemEvent = 0xF0;
constexpr uint32_t kSetTempo = 0x51;
constexpr uint32_t kProgramChange = 0xC0;
constexpr uint32_t kPitchBend = 0xE0;
constexpr uint32_t kHighBit = 0x80;

// Only views the bytes, so the string behind it must outlive it. Each read moves the start
// forward.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool IsAtEnd() const { return bytes_.empty(); }

    Reader Take(size_t count) {
        if (count > bytes_.size()) {
            throw std::runtime_error("the MIDI file is cut short");
        }
        const Reader taken(bytes_.substr(0, count));
        bytes_.remove_prefix(count);
        return taken;
    }

    /// Big-endian.
    uint32_t Number(size_t size) {
        uint32_t number = 0;
        for (const char byte : Take(size).bytes_) {
            // Without the cast, a byte above 127 could spread its sign over the whole number.
            // Bytes 01 E0 give 480.
            number = number << 8 | static_cast<uint8_t>(byte);
        }
        return number;
    }

    /// Seven bits a byte, for as long as the eighth is set.
    uint32_t VariableNumber() {
        uint32_t number = 0;
        // Starts with the high bit set so that at least one byte is read. Bytes 81 48 give 1 * 128
        // + 72 = 200.
        for (uint32_t byte = kHighBit; (byte & kHighBit) != 0;) {
            byte = Number(1);
            number = number << 7 | (byte & ~kHighBit);
        }
        return number;
    }

    /// A four-letter name, a length and that many bytes.
    Reader Chunk() {
        Take(4);
        return Take(Number(4));
    }

private:
    std::string_view bytes_;
};

/// The track's length in ticks. `tempo` is in microseconds a quarter note.
uint32_t ReadTrack(Reader track, std::optional<uint32_t>& tempo) {
    uint32_t ticks = 0;
    uint32_t status = 0;
    while (!track.IsAtEnd()) {
        ticks += track.VariableNumber();
        const uint32_t first = track.Number(1);
        if (first >= kSystemEvent) {
            // The type byte is read only after a meta event's status, and it must go before the
            // length that follows.
            const bool setsTempo = first == kMetaEvent && track.Number(1) == kSetTempo;
            Reader data = track.Take(track.VariableNumber());
            // At tick 0 a tempo may still replace an earlier one; later it throws if any track has
            // already set one.
            if (setsTempo && tempo && ticks > 0) {
                throw std::runtime_error("a looping tune must keep one tempo");
            }
            tempo = setsTempo ? data.Number(3) : tempo;
            continue;
        }

        // An event without a status byte repeats the last one, and `first` was already its data.
        const bool hasStatus = (first & kHighBit) != 0;
        status = hasStatus ? first : status;
        // Statuses C0 to DF carry one data byte, the other channel events two.
        const size_t dataBytes = status >= kProgramChange && status < kPitchBend ? 1 : 2;
        track.Take(hasStatus ? dataBytes : dataBytes - 1);
    }
    return ticks;
}

}  // namespace

double LoopSeconds(std::string_view midi) {
    constexpr uint32_t kDefaultTempo = 500'000;

    Reader file(midi);
    Reader header = file.Chunk();
    header.Take(4);
    const double ticksPerQuarter = header.Number(2);

    uint32_t ticks = 0;
    std::optional<uint32_t> tempo;
    while (!file.IsAtEnd()) {
        // Tracks sound together, so the longest counts, not the sum.
        ticks = std::max(ticks, ReadTrack(file.Chunk(), tempo));
    }
    // With 480 ticks to a quarter, 1915 ticks are 7.98 eighths, rounded to 8: four quarters, or 2
    // seconds at the default tempo.
    const double quarters = std::round(2 * ticks / ticksPerQuarter) / 2;
    return quarters * tempo.value_or(kDefaultTempo) / 1e6;
}

}  // namespace Bake
