/*
 * Converts pictures on disk between PNG and ".bytes" files. A folder that cannot be made or listed
 * raises a filesystem error.
 */
#include "core/dev/TextureTools.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteData.h"
#include "engine/scene/Assets.h"

namespace q7::TextureTools {
namespace {

namespace fs = std::filesystem;

fs::path TextureFolder() {
    return fs::path(Engine::Options().assetFolder) / "Textures";
}

}  // namespace

Sprite TransBytesImageToPNG(std::string_view path) {
    const Pixels pixels = Pixels::Decode(Assets::ReadText(fmt::format("PngTextures/{}.bytes", path)).value_or(""));
    if (pixels.rgba.empty()) return {};
    fs::create_directories(TextureFolder());
    // Only the last segment counts, so "a/ship" and "b/ship" share the target ship.png and the
    // later call wins.
    const std::string target = (TextureFolder() / fs::path(path).filename()).string() + ".png";
    // Reading the saved file back returns what was really written, without alpha.
    return pixels.SaveRgb(target) ? Sprite::Decode(Assets::ReadFile(target).value_or("")) : Sprite();
}

void Test() {
    // The list is complete before anything is renamed, since it is unspecified whether a running
    // directory_iterator sees changes to its folder.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(TextureFolder() / "Skeletons")) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    Log::Debug("Directory consists of {} files.", files.size());
    for (const fs::path& file : files) {
        if (file.extension() == ".png") fs::rename(file, fs::path(file).replace_extension(".bytes"));
    }
}

}  // namespace q7::TextureTools
