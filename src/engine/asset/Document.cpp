#include "engine/asset/Document.h"

#include <nlohmann/json.hpp>

namespace Engine {

DataAsset ParseDocument(const std::string& bytes) {
    return DataAsset(std::make_shared<const Json>(Json::from_msgpack(bytes)));
}

}  // namespace Engine
