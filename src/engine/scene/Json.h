/// The parsed form of templates and other engine data. Keys keep their order, since children and components have one.
#pragma once

#include <nlohmann/json.hpp>

namespace q7 {

using Json = nlohmann::ordered_json;

/// A JSON file under assets/, comments allowed, parsed once. Throws if it is missing or broken.
const Json& ParsedAsset(const std::string& path);

}  // namespace q7
