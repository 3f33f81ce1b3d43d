#include "engine/audio/SoundClip.h"

#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundData.h"
#include "engine/base/EngineLocal.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Assets.h"

namespace q7 {
namespace {

struct SoundIndex {
    SoundIndex() {
        Add(".sfx", ".wav", false);
        Add(".abc", ".ogg", true);
    }

    void Add(std::string_view source, std::string_view baked, bool isMusic) {
        for (const std::string& name : Assets::List("sound", source)) {
            byName[name] = {name, fmt::format("{}/sound/{}{}", Assets::BakedFolder(), name, baked), isMusic};
        }
    }

    StringMap<SoundData> byName;
};

}  // namespace

void SoundData::Load() {
    if (!Mixer::IsOpen() || std::exchange(wasLoaded, true)) return;
    if (isMusic) {
        music.reset(Mix_LoadMUS(file.c_str()));
    } else {
        effect.reset(Mix_LoadWAV(file.c_str()));
        // The mixer converts an effect for the sound card in a buffer big enough for every step of the conversion,
        // four times the size of a mono file, and keeps it whole. Only the converted sound is needed.
        if (effect && effect->allocated != 0 && effect->alen > 0) {
            if (void* fitted = SDL_realloc(effect->abuf, effect->alen)) effect->abuf = static_cast<Uint8*>(fitted);
        }
    }
    if (!music && !effect) Log::Error("{}: {}", file, Mix_GetError());
}

SoundClip SoundClip::Find(std::string_view name) {
    auto& sounds = EngineLocal<SoundIndex>().byName;
    SoundClip clip;
    if (const auto found = sounds.find(name); found != sounds.end()) clip.m_Data = &found->second;
    return clip;
}

const std::string& SoundClip::Name() const {
    static const std::string kNone;
    return m_Data ? m_Data->name : kNone;
}

void SoundClip::Preload() const {
    if (m_Data) m_Data->Load();
}

}  // namespace q7
