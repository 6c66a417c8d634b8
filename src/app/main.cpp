/*
 * Reads the command line, fills in what was left out and runs the game until its main loop ends.
 * Play builds the runtime and then the devices, starts the game and returns the exit code the
 * engine recorded. Wrong usage ends with 2, and an exception that gets this far is printed and
 * ends with 1.
 */
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "app/StartGame.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainLoop.h"
#include "engine/storage/Prefs.h"

namespace {

constexpr int kBadUsage = 2;

/// Beside bin/ in a build folder, under share/ in an installation.
std::filesystem::path FindAssets() {
    // A program in /usr/bin looks in /usr/share/kivo, and falls back to the build's own bundles
    // when that folder does not exist.
    const std::filesystem::path installed = Engine::Application::ProgramFolder().parent_path() / "share/kivo";
    return std::filesystem::exists(installed) ? installed : Engine::Application::BuiltAssets();
}

int Play(Engine::RuntimeOptions options, Kivo::LoginMode login) {
    if (options.assets.empty()) {
        options.assets = FindAssets();
    }
    if (options.data.empty()) {
        options.data = Engine::Prefs::DefaultFolder("kivo");
    }
    std::random_device entropy;
    // Each draw gives 32 bits, so two fill the seed. The first is widened before the shift,
    // because shifting a 32-bit value by 32 is undefined.
    options.seed = uint64_t{entropy()} << 32 | entropy();

    {
        // The devices outlive the runtime, but open only once that has found its bundles and its save.
        std::optional<Engine::Window> window;
        std::optional<Engine::AudioDevice> speakers;
        // Declared after the two empty optionals and therefore destroyed before them. Moving it
        // above them would close the devices while the runtime still uses them.
        Engine::Runtime runtime(options);
        window.emplace(Engine::WindowOptions{.title = "Kivo"});
        speakers.emplace();

        Kivo::StartGame(login);
        Engine::RunMainLoop(runtime, *window);
    }
    // Read once the runtime is gone: its end makes the last try to save.
    return Engine::Application::ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    Engine::RuntimeOptions options;
    std::string login = "platform";

    CLI::App app("Kivo: breed chickens and send them into battle.");
    app.set_version_flag("--version", "Kivo " KIVO_VERSION);
    app.add_option("--data", options.data, "Where the save lives (default: ~/.local/share/kivo)")->type_name("DIR");
    app.add_option("--assets", options.assets, "The baked bundles (default: the game's own)")->type_name("DIR");
    app.add_option("--login", login, "Log in with the device's profile, or with an account name")
        ->check(CLI::IsMember({"platform", "account"}))
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also leaves parse by an exception for --help and --version. Their exit code is 0
        // and stays so, while every real mistake becomes 2.
        return app.exit(error) == 0 ? 0 : kBadUsage;
    }

    try {
        // The parser has already refused other words, so whatever is not "account" is "platform".
        return Play(options, login == "account" ? Kivo::LoginMode::Account : Kivo::LoginMode::Platform);
    } catch (const std::exception& error) {
        std::cerr << "kivo: " << Engine::Log::Describe(error) << '\n';
        return 1;
    }
}
