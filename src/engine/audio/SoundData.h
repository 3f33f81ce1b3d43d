/// What a SoundClip handle points at.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace q7 {

struct SoundData {
    /// Reads the file, once, if the mixer is open.
    void Load();

    std::string name;
    std::string file;
    bool isMusic = false;
    bool wasLoaded = false;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> effect{nullptr, Mix_FreeChunk};
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
};

}  // namespace q7
