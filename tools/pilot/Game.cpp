#include "pilot/Game.h"

#include <fstream>

#include "app/StartGame.h"
#include "config/Language.h"
#include "engine/asset/Assets.h"
#include "pilot/Screens.h"

namespace Pilot::Game {

using namespace Engine;

namespace {

void ReplaceTable(const std::filesystem::path& file) {
    const std::string path = "Tables/" + file.stem().string();
    if (!Assets::Load<TextAsset>(path)) {
        throw std::runtime_error(fmt::format("{}: the game has no table of that name", file.string()));
    }
    std::ifstream stream(file);
    const auto table = MakeRef<TextAsset>();
    table->text.assign(std::istreambuf_iterator<char>(stream), {});
    Assets::Add(path, table);
}

}  // namespace

void Start(const Options& options) {
    std::ranges::for_each(options.tables, ReplaceTable);
    Kivo::StartGame(options.platformLogin ? Kivo::LoginMode::Platform : Kivo::LoginMode::Account);
}

bool IsChangingScene() {
    return Screens::IsShown("UILoading");
}

bool IsAskingToQuit() {
    const Screens::Widget question = Screens::Find("UICommonPopUpTips/text");
    return question && Screens::TextOf(*question) == Kivo::Language::GetString(Kivo::LanguageID::ConfirmQuit);
}

}  // namespace Pilot::Game
