#include "services/Downloads.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"

namespace q7 {
namespace {

/// Our documents are a few kilobytes. Reading a much larger one would hold up a frame.
constexpr size_t kMaxTextBytes = size_t{128} << 10;

}  // namespace

Routine DownloadTxt(std::string address, Delegate<const std::optional<std::string>&> done) {
    const auto request = Platform::Http().Get(address);
    while (!request->isDone) co_await WaitFrame();

    const std::string error = request->body.size() > kMaxTextBytes ? "The text is too long" : request->error;
    if (!error.empty()) Log::Debug("{}: {}", address, error);
    done(error.empty() ? std::optional(request->body) : std::nullopt);
}

Routine DownloadSprite(std::string address, Delegate<const Sprite&> done, std::string logPrefix) {
    const auto request = Platform::Http().Get(address);
    while (!request->isDone) co_await WaitFrame();

    const Sprite sprite = request->error.empty() ? Sprite::Decode(request->body) : Sprite();
    if (!sprite) Log::Debug("{}{}", logPrefix, request->error.empty() ? "Not a picture" : request->error);
    done(sprite);
}

Routine DownloadImage(std::string address, Ref<Image> target, std::string logPrefix) {
    const auto show = [target](const Sprite& sprite) {
        if (sprite) target->sprite = sprite;
    };
    return DownloadSprite(std::move(address), {target, show}, std::move(logPrefix));
}

}  // namespace q7
