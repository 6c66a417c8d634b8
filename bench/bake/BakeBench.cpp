#include <chrono>
#include <fstream>

#include "bench/Suite.h"
#include "engine/platform/Application.h"
#include "framework/util/SystemHelpers.h"

namespace Bench {
namespace {

/// Bakes `content` into `out` once, as the build does, and gives the wall time in milliseconds.
double BakeOnce(const std::filesystem::path& content, const std::filesystem::path& out) {
    const auto start = std::chrono::steady_clock::now();
    Drom::ProcessHelper::Run(Engine::Application::ProgramFolder() / "kivo-bake",
                             {"--content", content.string(), "--out", out.string()}, ".", true);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void Bake(Suite& suite) {
    // A copy of the content, so that touching a file changes nothing in the checkout.
    const std::filesystem::path folder = Engine::Application::ProgramFolder().parent_path() / "bench" / "bake";
    const std::filesystem::path content = folder / "content";
    const std::filesystem::path out = folder / "out";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(std::filesystem::path(KIVO_SOURCE_FOLDER) / "content", content,
                          std::filesystem::copy_options::recursive);

    suite.AtMost("baking the whole content, cold", BakeOnce(content, out), 60'000, "ms");

    // A designer's usual edit: one chicken's recipe, which rebuilds its models and the pictures made from them.
    std::ofstream(content / "models/chickens/chick.yaml", std::ios::app) << "\n# edited\n";
    suite.AtMost("baking again after one changed file", BakeOnce(content, out), 2'000, "ms");
    std::filesystem::remove_all(folder);
}

}  // namespace Bench
