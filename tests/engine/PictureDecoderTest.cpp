#include <gtest/gtest.h>

#include <thread>

#include "engine/render/PictureDecoder.h"
#include "engine/scene/Assets.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

using Pictures = GameTest;

std::string SmallPicture() {
    return Assets::ReadText("../tests/services/pictures/small.png").value();
}

/// Only the start of a PNG file, as far as its declared size.
std::string PngHeader(unsigned width, unsigned height) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    bytes.resize(16);
    for (const unsigned side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift & 0xFF);
    }
    return bytes;
}

TEST_F(Pictures, TheSizeIsReadFromTheHeader) {
    const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04..\xFF\xC2\x00\x11\x08\x02\x00\x04\x00\x03", 18);
    const std::pair<std::string, std::pair<unsigned, unsigned>> cases[] = {
        {SmallPicture(), {8, 8}}, {PngHeader(4096, 2), {4096, 2}}, {jpeg, {1024, 512}}, {"GIF89a", {0, 0}},
        {"\xFF\xD8", {0, 0}},
    };
    for (const auto& [bytes, size] : cases) {
        const PictureSize declared = DeclaredSize(bytes);
        EXPECT_EQ(std::pair(declared.width, declared.height), size) << bytes.size();
    }
}

TEST_F(Pictures, AreUnpackedOffTheFrameAndBecomeSpritesOneAFrame) {
    constexpr size_t kPixels = 8 * 8;
    std::vector<std::shared_ptr<const DecodedPicture>> fitting;
    for (int i = 0; i < 3; ++i) fitting.push_back(PictureDecoder::Decode(SmallPicture(), kPixels));
    const std::shared_ptr<const DecodedPicture> refused[] = {
        PictureDecoder::Decode(SmallPicture(), kPixels - 1),
        PictureDecoder::Decode(PngHeader(4096, 4096), size_t{1} << 20),
        PictureDecoder::Decode("\x89PNG\r\n\x1a\n", kPixels),
    };
    // Not even unpacked: nobody waits for it.
    PictureDecoder::Decode(SmallPicture(), kPixels);
    EXPECT_FALSE(fitting[0]->isDone);

    int frames = 0;
    for (long made = 0; !PictureDecoder::IsIdle(); ++frames) {
        // Time enough for all of them to be unpacked before the frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Step(1);
        const long now = std::ranges::count_if(fitting, [](const auto& picture) { return bool(picture->sprite); });
        EXPECT_LE(now - made, 1) << "in frame " << frames;
        made = now;
    }
    EXPECT_GE(frames, 3);
    for (const auto& picture : fitting) {
        EXPECT_TRUE(picture->isDone);
        EXPECT_EQ(picture->sprite.Size(), Vec2(8, 8));
    }
    for (const auto& picture : refused) {
        EXPECT_TRUE(picture->isDone);
        EXPECT_FALSE(picture->sprite);
    }
}

}  // namespace
}  // namespace q7
