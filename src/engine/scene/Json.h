/// The parsed form of templates and other engine data. Keys keep their order, since children and components have one.
#pragma once

#include <nlohmann/json.hpp>

namespace q7 {

using Json = nlohmann::ordered_json;

/// A JSON file under assets/, comments allowed. Throws if it is missing or broken.
Json ParseAsset(const std::string& path);
/// The same, parsed once.
const Json& ParsedAsset(const std::string& path);

}  // namespace q7
