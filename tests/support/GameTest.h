/// The base of tests that need the engine or the whole game. It runs off screen, on fakes, and fails on a logged error.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Fakes.h"
#include "playtest/Playtest.h"

namespace q7 {

class GameTest : public ::testing::Test {
protected:
    /// Starts an engine that has no scene yet.
    void SetUp() override;
    void TearDown() override;

    /// Starts the game and waits for the title screen.
    void Boot();
    /// Quits as a player would. The fakes keep what was saved.
    void Quit();
    /// Quits, unless that is done, and starts an engine that has no scene yet.
    void ResetEngine();
    void Restart();

    /// Runs playtest commands. A failing one ends the test.
    void Play(std::string_view script) { playtest->Run(script); }
    void Step(int frames = 1) { playtest->Step(frames); }
    void Wait(float seconds) { playtest->Wait(seconds); }
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 60) {
        return playtest->WaitUntil(condition, seconds);
    }
    /// Lets frames pass until every picture handed to the decoder has been answered, which takes real time.
    void AwaitPictures();

    /// Takes the logged errors that contain the text. There must be one.
    void ExpectError(std::string_view text);
    /// Puts a text in the place of a file under assets/ ("Data/Main.json", "templates/Probe.json"), before it is read.
    void OverrideAsset(const std::string& path, const std::string& text);

    FakePlatform fakes;
    /// Set before Boot: the game's own placeholder ads and test store, in place of the fakes.
    bool usesStandIns = false;
    uint64_t seed = 1;
    std::unique_ptr<Playtest> playtest;

private:
    StringMap<std::string> m_Overrides;
    std::vector<std::string> m_Errors;
};

}  // namespace q7
