/// Downloads as routines for a component to start or await. A failure is logged and calls back with nothing.
#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Image;

/// Lists from a server are cut off here, as each entry costs a download.
inline constexpr size_t kMaxDownloadedEntries = 64;

Routine DownloadTxt(std::string address, Delegate<const std::optional<std::string>&> done);
Routine DownloadSprite(std::string address, Delegate<const Sprite&> done, std::string logPrefix = {});
/// The image keeps its sprite if the download fails, and may be destroyed meanwhile.
Routine DownloadImage(std::string address, Ref<Image> target, std::string logPrefix = {});

}  // namespace q7
