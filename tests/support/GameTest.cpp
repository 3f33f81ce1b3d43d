/*
 * Runs one engine at a time for a test, on fakes that outlive it, so that a test can quit, start
 * again and find what was saved. Boot reuses the engine that SetUp made, or makes one after Quit.
 * Logged errors are collected until TearDown, which fails the test for each one that ExpectError
 * has not taken.
 */
#include "support/GameTest.h"

#include <thread>

#include "engine/render/PictureDecoder.h"
#include "engine/scene/Scenes.h"
#include "services/ads/ClassMyAds.h"

namespace q7 {

void GameTest::SetUp() {
    fakes.settingKind = GameSettingKind;
    Log::TakeErrors();
    ResetEngine();
}

void GameTest::TearDown() {
    // Quitting comes first so that errors logged during shutdown count too.
    Quit();
    for (const std::string& error : m_Errors) ADD_FAILURE() << "Logged: " << error;
    for (const std::string& error : Log::TakeErrors()) ADD_FAILURE() << "Logged: " << error;
}

void GameTest::Boot() {
    if (!playtest) ResetEngine();
    // The test may have prepared the settings, through the store or in their file.
    PlatformServices& services = Platform::Services();
    services.settings->Flush();
    services.settings = fakes.Services().settings;
    if (usesStandIns) {
        services.ads = nullptr;
        services.store = nullptr;
    }
    playtest->OpenFirstScene();
    Play("until scene StartMenu");
    Step(2);
}

void GameTest::Quit() {
    // The shift must be read before the engine goes. Passing it to the fake clock keeps time from
    // jumping back for the next engine.
    const double shift = playtest ? playtest->ClockShift() : 0;
    playtest.reset();
    fakes.clock->Advance(shift);
}

void GameTest::ResetEngine() {
    Quit();
    playtest = std::make_unique<Playtest>(fakes.Services(), seed);
    Engine::Options().overrides = m_Overrides;
}

void GameTest::Restart() {
    ResetEngine();
    Boot();
}

void GameTest::AwaitPictures() {
    while (!PictureDecoder::IsIdle()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step(1);
    }
}

void GameTest::ExpectError(std::string_view text) {
    // Errors that do not match stay in m_Errors and still fail the test at the end.
    for (std::string& error : Log::TakeErrors()) m_Errors.push_back(std::move(error));
    const size_t taken =
        std::erase_if(m_Errors, [&](const std::string& error) { return error.find(text) != error.npos; });
    EXPECT_GT(taken, 0U) << "No error was logged about: " << text;
}

void GameTest::OverrideAsset(const std::string& path, const std::string& text) {
    m_Overrides[path] = text;
    if (playtest) Engine::Options().overrides = m_Overrides;
}

}  // namespace q7
