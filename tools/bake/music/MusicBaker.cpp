/*
 * Turns each ABC tune into an Ogg file that loops without a gap. A job converts the text to MIDI,
 * works out the loop's length from it, has it synthesised, folds the ringing tail back onto the
 * start, evens out the loudness and encodes the result. The external tools pass their results on
 * through files with fixed names in one scratch folder, so the steps must run in this order.
 */
#include "bake/music/MusicBaker.h"

#include <cmath>
#include <cstring>
#include <numeric>
#include <regex>

#include "bake/core/Files.h"
#include "bake/music/Midi.h"
#include "bake/music/Scratch.h"

namespace Bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kSampleRate = 32000;
constexpr int kChannels = 2;

/// Root mean square, as a share of full scale: about -20 dB.
constexpr double kLoudness = 0.1;

/// Left and right in turn.
using Samples = std::vector<float>;

/// A warning counts as a mistake: a bar of the wrong length would put the voices out of step.
std::string ToMidi(const Scratch& scratch, const std::string& tune, const Location& file) {
    ReplaceFile(scratch.PathOf("tune.abc"), tune);
    const std::string said = scratch.Run({"abc2midi", scratch.PathOf("tune.abc"), "-o", scratch.PathOf("tune.mid")});

    std::smatch complaint;
    if (std::regex_search(said, complaint, std::regex(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? : (.*))"))) {
        throw ContentError(file.AtLine(complaint[1].matched ? std::stoi(complaint[1]) : 0), complaint.str(2));
    }
    return scratch.Read("tune.mid");
}

Samples Synthesise(const Scratch& scratch) {
    if (!std::filesystem::exists(kSoundFont)) {
        throw std::runtime_error(std::string(kSoundFont) + " is missing; see scripts/packages.txt");
    }
    scratch.Run({"fluidsynth", "--no-shell", "--no-midi-in", "--quiet", "-o", "synth.dynamic-sample-loading=1",
                 "--sample-rate", std::to_string(kSampleRate), "--audio-file-type", "raw", "--audio-file-format",
                 "float", "--fast-render", scratch.PathOf("tune.raw"), kSoundFont, scratch.PathOf("tune.mid")});
    const std::string bytes = scratch.Read("tune.raw");
    // The output has no header, just floats one after another. Bytes short of a whole float at the
    // end are dropped.
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

/// What rings on after the last bar is heard under the first.
Samples Looped(const Samples& played, double seconds) {
    // Counts whole frames before doubling for stereo, so wrapping never swaps left and right: 2
    // seconds make 128000 samples, and sample 128000 lands on 0. At least one frame keeps the
    // remainder below from dividing by 0.
    Samples loop(std::max<size_t>(1, std::lround(seconds * kSampleRate)) * kChannels);
    for (size_t index = 0; index < played.size(); ++index) {
        loop[index % loop.size()] += played[index];
    }
    return loop;
}

/// Sixteen-bit samples at the common loudness, with the rare peaks rounded off.
std::string Mastered(const Samples& samples, const Location& file) {
    // The 0.0 makes the sum of squares a double, which keeps small samples from being lost in a
    // long tune.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    if (energy == 0) {
        throw ContentError(file, "the tune is silent");
    }
    // A tune with a root mean square of 0.05 is doubled. Silence has to be refused first, as it
    // would divide by 0.
    const double gain = kLoudness / std::sqrt(energy / static_cast<double>(samples.size()));
    std::vector<int16_t> mastered;
    for (const float sample : samples) {
        // The curve hardly touches quiet samples, 0.1 becoming 0.0997, and stays within 1, so the
        // cast cannot overflow.
        mastered.push_back(static_cast<int16_t>(std::tanh(sample * gain) * INT16_MAX));
    }
    return {reinterpret_cast<const char*>(mastered.data()), mastered.size() * sizeof(int16_t)};
}

std::string Encode(const Scratch& scratch, const std::string& samples) {
    ReplaceFile(scratch.PathOf("loop.raw"), samples);
    // Only the rate is given, since oggenc takes raw input as 16-bit stereo by default. The fixed
    // serial replaces a random one, so equal samples can give equal files.
    scratch.Run({"oggenc", "--quiet", "--raw", "--raw-rate", std::to_string(kSampleRate), "--quality", "2", "--serial",
                 "1", "--output", scratch.PathOf("loop.ogg"), scratch.PathOf("loop.raw")});
    return scratch.Read("loop.ogg");
}

void BakeTune(Workbench& bench, const std::string& file) {
    const Scratch scratch;
    const Location source(file);
    // Must precede `Synthesise`, which reads the tune.mid that `ToMidi` leaves in the scratch
    // folder.
    const double seconds = LoopSeconds(ToMidi(scratch, bench.ReadText(file), source));
    const std::string samples = Mastered(Looped(Synthesise(scratch), seconds), source);
    // Only the stem goes into the name, music/march.abc becoming Music/march, so stems must differ
    // even between folders.
    bench.Emit({"Music/" + std::filesystem::path(file).stem().string(), ".ogg", Encode(scratch, samples), source});
}

}  // namespace

std::vector<Job> MusicBaker::Plan(const ContentFolder& content) {
    return JobPerFile(content.List("music", ".abc"), BakeTune);
}

}  // namespace Bake
