/*
 * Runs one script against the game on fake platform services and reports the outcome as the exit
 * code. The options decide which services are swapped for real ones, and that must be settled
 * before the Playtest is built, since its engine takes them over. Errors that the game logs count
 * as failures, checked after every frame or only at the end.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "data/Language.h"
#include "engine/platform/Fakes.h"
#include "engine/platform/Window.h"
#include "engine/scene/Assets.h"
#include "playtest/Playtest.h"
#include "services/ads/ClassMyAds.h"

namespace {

using namespace q7;

void FailOnLoggedError() {
    const std::vector<std::string> errors = Log::TakeErrors();
    // Only the first error is named, though several may have been logged.
    if (!errors.empty()) throw std::runtime_error("an error was logged: " + errors.front());
}

int LanguageNumber(const std::string& code) {
    // Compares the code with the name of each enum value in turn, so it must match exactly,
    // capitals included.
    for (int id = 0; id < kNamedEnumValues; ++id) {
        if (EnumName(static_cast<LANGUAGE_ID>(id)) == code) return id;
    }
    throw std::runtime_error("unknown language " + code);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string scriptFile;
    std::string dataFolder;
    std::string language;
    uint64_t seed = 1;
    bool keepGoing = false;
    CLI::App options("Plays Quellan 7 from a script, off screen and as fast as it can.");
    options.add_option("script", scriptFile, "One command a line; - is standard input")->required();
    options.add_option("--data-dir", dataFolder, "Load and save here; otherwise a new player, kept in memory");
    options.add_option("--seed", seed, "Of the game's and the monkey's random numbers");
    options.add_option("--lang", language, "EN, FR, GR, IT, PT, RU, CN, JP, KO or VI");
    options.add_flag("--keep-going", keepGoing, "Fail for logged errors only at the end");
    // Returns from main by itself for --help or a bad option, with CLI11's own exit code.
    CLI11_PARSE(options, argc, argv);

    // Standard input is read to its end before the game starts, so commands cannot be fed in while
    // it runs.
    const std::optional<std::string> script =
        scriptFile == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : Assets::ReadFile(scriptFile);
    if (!script) throw std::runtime_error("there is no script " + scriptFile);

    // The wall clock stands still unless the script moves it, so that a run replays exactly.
    PlatformServices services = FakePlatform().Services();
    services.ads = nullptr;
    services.store = nullptr;
    if (!dataFolder.empty()) {
        // As the game does, it stops on a folder that is none, and keeps off one that another game or playtest
        // holds; with no one to see the game's notice, it stops at once.
        const PlatformServices real = PlatformServices::Locked(Window::DataFolderAt(dataFolder), GameSettingKind);
        if (real.isDataFolderInUse) throw std::runtime_error(dataFolder + " is in use by another game");
        // Only the files, settings and folder lock become real; the clock stays the fake one.
        services.files = real.files;
        services.settings = real.settings;
        services.folderLock = real.folderLock;
    }
    // Comes after the choice of settings, so with --data-dir the language is written to that
    // folder's settings.
    if (!language.empty()) services.settings->SetInt("key_language", LanguageNumber(language));

    {
        // The inner block destroys the engine before the last check, so errors logged while it
        // shuts down count too.
        Playtest playtest(services, seed);
        if (!keepGoing) playtest.afterFrame = FailOnLoggedError;
        playtest.OpenFirstScene();
        playtest.Run(*script);
    }
    FailOnLoggedError();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s\n", error.what());
    return 1;
}
