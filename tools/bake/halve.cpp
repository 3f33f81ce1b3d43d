// Bakes, beside each picture named, the copy that a small window draws: NAME.half.png, with every colour multiplied by
// its alpha and every block of 2 x 2 pixels averaged into one, as the game would make it on reading NAME.png.
// Run it as: halve PICTURE.png...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/render/SpriteData.h"

int main(int argc, char** argv) {
    using namespace q7;
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        std::stringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        Pixels whole = Pixels::Decode(bytes.str());
        if (whole.rgba.empty() || !path.ends_with(".png")) {
            std::fprintf(stderr, "halve: %s is no picture to halve\n", path.c_str());
            return 1;
        }
        whole.Premultiply();
        Pixels half = whole.Halved();
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            SDL_CreateRGBSurfaceWithFormatFrom(half.rgba.data(), half.width, half.height, 32, half.width * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        const std::string written = path.substr(0, path.size() - 4) + ".half.png";
        if (!surface || IMG_SavePNG(surface.get(), written.c_str()) != 0) {
            std::fprintf(stderr, "halve: %s: %s\n", written.c_str(), SDL_GetError());
            return 1;
        }
    }
    return 0;
}
