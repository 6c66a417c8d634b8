/*
 * Loads the design data in two stages. Creating the component runs the awake hooks, which publish
 * it, make the loader and read the tables. A later `LoadAsync` or `Load` then fetches the legacy
 * texts through `BeginLoad` and has `LoadOneInThread` parse each category into `AllConfig`. A
 * table failure is kept in the component between the stages and surfaces in the second.
 */
#include "config/ConfigComponent.h"

#include <future>

#include "config/Register.h"
#include "framework/resource/ResourcesComponent.h"
#include "framework/timer/TimerComponent.h"

namespace Kivo {
namespace {

struct ConfigAwake final : AwakeSystem<ConfigComponent> {
    void Awake(ConfigComponent& self) override { ConfigComponent::Instance = self; }
};

struct ConfigComponent_SetConfigLoader_Awake final : AwakeSystem<ConfigComponent> {
    void Awake(ConfigComponent& self) override {
        self.ConfigLoader = std::make_unique<Legacy::ConfigLoader>();
        try {
            ConfigComponentSystem::InitTables(self);
            Log::Debug("load config ok!!!");
        } catch (const std::exception&) {
            // A hook's failure is only logged. This one must stop the start, so `LoadAsync` throws it again.
            self.tablesFailure = std::current_exception();
        }
    }
};

struct ConfigDestroySystem final : DestroySystem<ConfigComponent> {
    void Destroy(ConfigComponent& /*self*/) override {
        // From here on the lookups throw instead of reading the tables of a component that is
        // gone.
        ConfigComponent::Instance = nullptr;
        cfg::SetCurrentTables(nullptr);
    }
};

// A stored failure is thrown before the clear, so `AllConfig` is then left as it was.
Legacy::CategoryTexts BeginLoad(ConfigComponent& self) {
    if (self.tablesFailure) {
        std::rethrow_exception(self.tablesFailure);
    }
    self.AllConfig.clear();
    Legacy::CategoryTexts texts;
    self.ConfigLoader->GetAllConfigBytes(texts);
    return texts;
}

}  // namespace

void ConfigComponentSystem::InitTables(ConfigComponent& self) {
    const std::string bundle(ConfigComponent::abname);
    ResourcesComponent::Instance->LoadBundle(bundle);
    // The constructor reads its files through `LoadJson`, so the bundle must stay loaded until it
    // returns. If it throws, neither `Tables` nor the lookups change.
    self.Tables = std::make_shared<cfg::Tables>(LoadJson);
    cfg::SetCurrentTables(self.Tables);
    ResourcesComponent::Instance->UnloadBundle(bundle, true);
}

std::string ConfigComponentSystem::LoadJson(const std::string& file) {
    const std::string bundle(ConfigComponent::abname);
    return ResourcesComponent::Instance->GetAsset(bundle, file).As<Engine::TextAsset>()->text;
}

std::vector<uint8_t> ConfigComponentSystem::LoadByteBuf(const std::string& file) {
    const std::string text = LoadJson(file);
    return {text.begin(), text.end()};
}

DromTask<> ConfigComponentSystem::LoadAsync(ConfigComponent& self) {
    // The workers hold references to `texts`. The futures are declared after it and so destroyed
    // first, and each waits for its worker, even when an earlier `get` throws.
    const Legacy::CategoryTexts texts = BeginLoad(self);
    std::vector<std::future<void>> workers;
    for (auto& category : Legacy::NewCategories()) {
        workers.push_back(
            std::async(std::launch::async, LoadOneInThread, std::ref(self), std::move(category), std::cref(texts)));
    }

    // Always one frame, however fast the workers are, so that a seeded run repeats tick for tick.
    co_await TimerComponent::Instance->WaitFrameAsync();
    // `get` blocks until its worker is done and throws what that worker threw, so the caller sees
    // the first failure in category order.
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}

void ConfigComponentSystem::Load(ConfigComponent& self) {
    const Legacy::CategoryTexts texts = BeginLoad(self);
    // Stops at the first failure; the categories before it stay filed.
    for (auto& category : Legacy::NewCategories()) {
        LoadOneInThread(self, std::move(category), texts);
    }
}

void ConfigComponentSystem::LoadOneInThread(ConfigComponent& self, std::unique_ptr<Legacy::ACategory> category,
                                            const Legacy::CategoryTexts& texts) {
    const auto text = texts.find(category->Name());
    if (text == texts.end()) {
        Log::Error("cofig not found: {}", category->Name());
        throw std::out_of_range("no text for " + category->Name());
    }
    category->ConfigText = text->second;
    category->BeginInit();

    // Parsing is done by now, so workers wait for each other only while filing.
    const std::scoped_lock lock(self.allConfigLock);
    const std::type_index type = category->ConfigType();
    // Replaces and destroys a category already filed under this type, which ends the references
    // that `CategoryOf` gave out.
    self.AllConfig[type] = std::move(category);
}

void ConfigComponentSystem::LoadOneConfig(ConfigComponent& self, std::unique_ptr<Legacy::ACategory> category,
                                          const std::string& assetName) {
    const Legacy::CategoryTexts texts{{category->Name(), self.ConfigLoader->GetOneConfigBytes(assetName)}};
    LoadOneInThread(self, std::move(category), texts);
}

void RegisterConfig(TypeList& types) {
    types.Add<ConfigAwake, ConfigComponent_SetConfigLoader_Awake, ConfigDestroySystem>();
}

}  // namespace Kivo
