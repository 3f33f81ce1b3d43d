/// Reading the game's shipped files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/DataNode.h"

namespace q7::Assets {

/// A file under assets/. ".json" may be left out: "Data/Main".
std::optional<std::string> ReadText(std::string_view path);

/// A JSON file under assets/, parsed once and kept. Absent if it is missing or broken, which is logged.
DataNode ReadData(std::string_view path);

/// Where the build has put the baked art and sound.
const std::string& BakedFolder();

/// Loads every sprite of an art folder ("bullets") or sheet ("bullets/enemy") until the scene changes. For sprites that
/// code asks for by name; Template::Preload covers those that templates name.
void PreloadArt(std::string_view folder);

}  // namespace q7::Assets
