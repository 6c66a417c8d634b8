/*
 * Loads the configuration through the component, once from the baked bundles and once through a
 * legacy loader that serves texts from memory, and checks what the lookups return and how a bad
 * text stops the load. The lookups are static and work only while a loaded component lives.
 * Loading is asynchronous, so each load is awaited before anything is read.
 */
#include "config/ConfigComponent.h"
#include "config/Lookups.h"
#include "config/Register.h"
#include "engine/asset/Assets.h"
#include "support/FrameworkTest.h"

namespace Kivo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Stands in for the legacy source of texts. Asking for a single category that is not in the map
// throws, because at() does.
struct TextsInMemory final : Legacy::IConfigLoader {
    Legacy::CategoryTexts texts;

    void GetAllConfigBytes(Legacy::CategoryTexts& output) override { output = texts; }
    std::string GetOneConfigBytes(const std::string& assetName) override { return texts.at(assetName); }
};

struct Config : Testing::FrameworkTest {
    Config() : FrameworkTest(RegisterConfig, Testing::BakedAssets()) {}

    /// Loads the legacy categories, all empty but one.
    void LoadWithUnits(ConfigComponent& config, const std::optional<std::string>& units) {
        auto loader = std::make_unique<TextsInMemory>();
        for (const auto& category : Legacy::NewCategories()) {
            loader->texts[category->Name()] = "{}";
        }
        loader->texts.erase("UnitConfigCategory");
        if (units) {
            loader->texts["UnitConfigCategory"] = *units;
        }
        config.ConfigLoader = std::move(loader);
        Await(ConfigComponentSystem::LoadAsync(config));
    }
};

TEST_F(Config, TheBakedBundlesServeTheLookupsUntilTheComponentGoes) {
    const auto config = Game::Scene()->AddComponent<ConfigComponent>();
    Await(ConfigComponentSystem::LoadAsync(*config));
    EXPECT_EQ(config->AllConfig.size(), 10u);
    EXPECT_TRUE(LevelConfigUtility::GetConfig(GlobalConfigUtility::Setup().InitLevelID));

    // Disposing takes the tables away, and a later lookup throws instead of returning old rows.
    config->Dispose();
    EXPECT_THROW(GlobalConfigUtility::Setup(), cfg::TableError);
}

TEST_F(Config, ABrokenTableStopsTheStart) {
    const auto broken = MakeRef<Engine::TextAsset>();
    broken->text = R"([{"Id": 1}])";
    // Takes the place of the baked table of that name, so it has to be added before the load.
    Engine::Assets::Add("Tables/rank_tbrank", broken);

    const auto config = Game::Scene()->AddComponent<ConfigComponent>();
    EXPECT_THAT([&] { Await(ConfigComponentSystem::LoadAsync(*config)); },
                ThrowsMessage<std::exception>(HasSubstr("rank_tbrank: row 1: key Exp is missing")));
}

TEST_F(Config, LegacyCategoriesAreFiledByIdAndABrokenOneFailsTheLoad) {
    const auto config = Game::Scene()->AddComponent<ConfigComponent>();
    // "Other" is no known key and is ignored, and a row without any keys is accepted.
    LoadWithUnits(*config, R"({"7": {"Id": 7, "Name": "hen", "Other": 1}, "3": {}})");
    EXPECT_EQ(ConfigComponentSystem::Get<Legacy::UnitConfig>(*config, 7)->Name, "hen");
    EXPECT_FALSE(ConfigComponentSystem::Get<Legacy::UnitConfig>(*config, 8));
    EXPECT_EQ(Legacy::UnitConfigCategory::Instance->GetOne().Id, 7);

    const Testing::ExpectedLog log;
    // In turn: a key that is no number, the same key twice, a name of the wrong type, and an array
    // where an object is expected. Each error quotes the whole text.
    for (const std::string text : {R"({"seven": {}})", R"({"7": {}, "7": {}})", R"({"7": {"Name": 1}})", "[]"}) {
        EXPECT_THAT([&] { LoadWithUnits(*config, text); },
                    ThrowsMessage<std::exception>("Config:UnitConfig, parser json fail: " + text));
    }
    EXPECT_ANY_THROW(LoadWithUnits(*config, std::nullopt));
    // Only the last entry is compared, as the loads that failed before may have logged as well.
    EXPECT_EQ(log.errors.back(), "cofig not found: UnitConfigCategory");
}

}  // namespace
}  // namespace Kivo
