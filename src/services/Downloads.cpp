#include "services/Downloads.h"

#include "engine/base/EngineLocal.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/render/PictureDecoder.h"
#include "engine/ui/Image.h"

namespace q7 {
namespace {

/// Our documents are a few kilobytes. Reading a much larger one would hold up a frame.
constexpr size_t kMaxTextBytes = size_t{128} << 10;
/// An ad needs about 1024 x 512 pixels; this leaves room for a square one. Unpacked, it takes 4 MiB.
constexpr size_t kMaxPicturePixels = size_t{1024} * 1024;
/// Even a photograph of that size packs into less as a PNG.
constexpr size_t kMaxPictureBytes = size_t{2} << 20;
/// A picture address that has failed this often is not asked again in this run.
constexpr int kPictureTries = 3;

/// How often each picture address has failed.
struct FailedPictures {
    StringMap<int> byAddress;
};

int& FailuresOf(const std::string& address) {
    return EngineLocal<FailedPictures>().byAddress[address];
}

}  // namespace

Routine DownloadTxt(std::string address, Delegate<const std::optional<std::string>&> done) {
    const auto request = Platform::Http().Get(address);
    while (!request->isDone) co_await WaitFrame();

    const std::string error = request->body.size() > kMaxTextBytes ? "The text is too long" : request->error;
    if (!error.empty()) Log::Debug("{}: {}", address, error);
    done(error.empty() ? std::optional(request->body) : std::nullopt);
}

Routine DownloadSprite(std::string address, Delegate<const Sprite&> done, std::string logPrefix) {
    if (FailuresOf(address) >= kPictureTries) {
        done(Sprite());
        co_return;
    }
    auto request = Platform::Http().Get(address, kMaxPictureBytes);
    while (!request->isDone) co_await WaitFrame();

    std::string error = request->error;
    Sprite sprite;
    if (error.empty()) {
        const auto picture = PictureDecoder::Decode(request->body, kMaxPicturePixels);
        request.reset();
        while (!picture->isDone) co_await WaitFrame();
        sprite = picture->sprite;
        if (!sprite) error = "Not a picture, or too large";
    }
    if (!sprite) {
        ++FailuresOf(address);
        Log::Debug("{}{}", logPrefix, error);
    }
    done(sprite);
}

Routine DownloadImage(std::string address, Ref<Image> target, std::string logPrefix) {
    const auto show = [target](const Sprite& sprite) {
        if (sprite) target->sprite = sprite;
    };
    return DownloadSprite(std::move(address), {target, show}, std::move(logPrefix));
}

}  // namespace q7
