#pragma once

#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "config/cfg/Tables.h"
#include "config/legacy/Category.h"
#include "config/legacy/ConfigLoader.h"
#include "framework/entity/Entity.h"

namespace Kivo {

/// Holds the design data, on the root scene, from start to quit. It loads the tables when it is created, so the
/// resources component must be there first; then await `LoadAsync`, which fails when anything did not load.
struct ConfigComponent final : Entity, IAwake<>, IDestroy {
    static inline Weak<ConfigComponent> Instance;
    static constexpr std::string_view abname = "tables.bundle";

    std::shared_ptr<const cfg::Tables> Tables;  ///< Empty when they failed to load.
    std::exception_ptr tablesFailure;

    std::unique_ptr<Legacy::IConfigLoader> ConfigLoader;
    std::map<std::type_index, std::unique_ptr<Legacy::ACategory>> AllConfig;  ///< By record type.
    std::mutex allConfigLock;  ///< Guards `AllConfig` while the workers of `LoadAsync` run.
};

namespace ConfigComponentSystem {

/// Reads the tables from their bundle and hands them to the lookups. A failure names the file, the row and the key.
void InitTables(ConfigComponent& self);

/// The text of one file of that bundle, while it is loaded.
std::string LoadJson(const std::string& file);
std::vector<uint8_t> LoadByteBuf(const std::string& file);

/// Parses the legacy categories on worker threads, and completes in the next frame.
DromTask<> LoadAsync(ConfigComponent& self);

/// The same on this thread.
void Load(ConfigComponent& self);

/// Parses one category and files it. Safe on any thread.
void LoadOneInThread(ConfigComponent& self, std::unique_ptr<Legacy::ACategory> category,
                     const Legacy::CategoryTexts& texts);

/// The same with the text of one asset.
void LoadOneConfig(ConfigComponent& self, std::unique_ptr<Legacy::ACategory> category, const std::string& assetName);

/// Throws when the category of `T` is not loaded.
template <class T>
const Legacy::Category<T>& CategoryOf(const ConfigComponent& self) {
    const auto found = self.AllConfig.find(typeid(T));
    if (found == self.AllConfig.end()) {
        throw std::out_of_range(fmt::format("ConfigComponent not found key: Drom.{}", T::kName));
    }
    return static_cast<const Legacy::Category<T>&>(*found->second);
}

template <class T>
Ptr<const T> Get(const ConfigComponent& self, int id) {
    return CategoryOf<T>(self).Get(id);
}

template <class T>
const OrderedMap<int, T>& GetAll(const ConfigComponent& self) {
    return CategoryOf<T>(self).GetAll();
}

}  // namespace ConfigComponentSystem
}  // namespace Kivo
