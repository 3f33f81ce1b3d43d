/// For a developer's source folders: turns pictures into the ".bytes" files that TextureStreamManager reads, and back.
#pragma once

#include "engine/render/Sprite.h"

namespace q7::TextureTools {

/// Writes "PngTextures/PATH.bytes" to "Textures/" under the assets, as a 24-bit PNG named after the path's last
/// segment, and returns that picture. Empty if it cannot be read or written.
Sprite TransBytesImageToPNG(std::string_view path);

/// Gives every ".png" file in "Textures/Skeletons" the extension ".bytes", replacing any older one.
void Test();

}  // namespace q7::TextureTools
