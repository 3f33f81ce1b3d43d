/// Downloads as routines for a component to start or await. A failure is logged and calls back with nothing.
#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Image;

/// Lists from a server are cut off here, as each entry costs a download.
inline constexpr size_t kMaxDownloadedEntries = 64;
/// What a feature that rotates downloaded pictures keeps at most: one can be seen at a time, and a few minutes of turns
/// go through them all.
inline constexpr size_t kMaxKeptPictures = 8;

Routine DownloadTxt(std::string address, Delegate<const std::optional<std::string>&> done);
/// The picture is unpacked off the frame, and refused if it is larger than an ad needs. An address that has failed a
/// few times calls back with nothing at once.
Routine DownloadSprite(std::string address, Delegate<const Sprite&> done, std::string logPrefix = {});
/// The image keeps its sprite if the download fails, and may be destroyed meanwhile.
Routine DownloadImage(std::string address, Ref<Image> target, std::string logPrefix = {});

}  // namespace q7
