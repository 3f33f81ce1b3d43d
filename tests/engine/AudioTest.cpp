/*
 * Checks that audio sources keep their state with no output device, act only on the sound they
 * started themselves, and hold effects in little more memory than they play. Each test names an
 * SDL driver in the environment before it opens the mixer, because SDL reads the variable when
 * audio starts.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundData.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

class Audio : public GameTest {
protected:
    void TearDown() override {
        GameTest::TearDown();
        // Closing after every test lets the next one open the mixer with another driver.
        Mixer::Close();
    }

    static Ref<AudioSource> Source(std::string_view clip, bool loop = false) {
        const auto source = SceneObject::Create("Source")->AddComponent<AudioSource>();
        source->clip = SoundClip::Find(clip);
        source->loop = loop;
        source->Play();
        return source;
    }
};

TEST_F(Audio, WithoutASoundCardALoopKeepsItsState) {
    SDL_setenv("SDL_AUDIODRIVER", "none", 1);
    Mixer::Open();
    const auto music = Source("music_menu", true);
    music->Pause();
    EXPECT_FALSE(music->IsPlaying());
    music->Resume();
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Audio, ASourceStopsAndTurnsDownOnlyItsOwnSound) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer::Open();
    const auto first = Source("shot_1", true);
    const auto second = Source("shot_2", true);
    const auto replaced = Source("music_menu", true);
    const auto music = Source("music_battle", true);
    // Mix_Playing counts effect channels only. The two pieces of music share SDL_mixer's single
    // music stream, where the second has taken the place of the first.
    EXPECT_EQ(Mix_Playing(-1), 2);

    first->Stop();
    replaced->Stop();
    replaced->SetVolume(0);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(Mix_PlayingMusic());
    // Passing -1 asks for the volume without setting it. Turning down the replaced source must not
    // have reached the music now playing.
    EXPECT_GT(Mix_VolumeMusic(-1), 0);

    music->SetVolume(0);
    second->SetActive(false);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

/// The mixer converts a mono effect in a buffer four times its size; the effect keeps only what it plays.
TEST_F(Audio, AnEffectHoldsOnlyItsConvertedSound) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer::Open();
    for (const char* name : {"mission_start", "shot_1"}) {
        const SoundClip clip = SoundClip::Find(name);
        clip.Preload();
        const Mix_Chunk* effect = clip.Data()->effect.get();
        ASSERT_NE(effect, nullptr) << name;
        // With an alen of 100,000, a block of 108,191 bytes passes and one of 400,000 fails.
        EXPECT_LT(malloc_usable_size(effect->abuf), effect->alen + 8192) << name;
    }
}

}  // namespace
}  // namespace q7
