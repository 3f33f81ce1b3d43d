/// A handle to a baked sound or piece of music, named after its source file in assets/sound.
#pragma once

#include <string>
#include <string_view>

namespace q7 {

struct SoundData;

class SoundClip {
public:
    SoundClip() = default;

    /// Empty if there is none of that name.
    static SoundClip Find(std::string_view name);

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const SoundClip&) const = default;

    const std::string& Name() const;
    /// Decodes an effect now. Music is streamed.
    void Preload() const;

    SoundData* Data() const { return m_Data; }

private:
    SoundData* m_Data = nullptr;
};

}  // namespace q7
