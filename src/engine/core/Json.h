#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// A JSON value whose objects keep their order. Only declared here: the full header is slow to compile, so include
/// <nlohmann/json.hpp> just in the files that take documents apart.
using Json = nlohmann::ordered_json;

}  // namespace Engine
