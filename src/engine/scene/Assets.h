/// Reading the game's shipped files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/DataNode.h"

namespace q7::Assets {

/// A file under assets/. ".json" may be left out: "Data/Main".
std::optional<std::string> ReadText(std::string_view path);

/// Any file, by its full path.
std::optional<std::string> ReadFile(const std::string& path);

/// The files of one kind in a folder of assets/ and below: sorted, relative to the folder, without the extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// A JSON file under assets/, parsed once and kept. Absent if it is missing or broken, which is logged.
DataNode ReadData(std::string_view path);

/// Where the build has put the baked art and sound.
const std::string& BakedFolder();

}  // namespace q7::Assets
