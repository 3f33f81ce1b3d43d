/// Reading the game's shipped files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace q7::Assets {

/// A file under assets/. ".json" may be left out: "Data/Main".
std::optional<std::string> ReadText(std::string_view path);

/// Loads every sprite of an art folder ("bullets") or sheet ("bullets/enemy") until the scene changes. For sprites that
/// code asks for by name; Template::Preload covers those that templates name.
void PreloadArt(std::string_view folder);

}  // namespace q7::Assets
