#pragma once

#include <filesystem>
#include <string_view>

/// The running program: where its files are, and whether it should stop.
namespace Engine::Application {

/// The folder of the baked bundles.
const std::filesystem::path& AssetsPath();

/// The folder for what the game saves; empty when nothing is kept.
const std::filesystem::path& DataPath();

/// The folder of the running program's file: bin/ of a build folder or of an installation.
std::filesystem::path ProgramFolder();
/// Where a build folder keeps its bundles: assets/ beside the program's bin/.
std::filesystem::path BuiltAssets();

/// Asks the program to quit normally once the current tick is over.
void Quit();

/// Logs why the game cannot go on, and quits with a non-zero exit code. What is saved at quit is still saved.
void Fail(std::string_view reason);
/// The same for a failure that has been logged already.
void Fail();

bool IsQuitting();
int ExitCode();

void Reset(std::filesystem::path assets, std::filesystem::path data);

}  // namespace Engine::Application
