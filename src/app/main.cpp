#include <CLI/CLI.hpp>
#include <random>

#include "app/Game.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Window.h"
#include "engine/render/Font.h"
#include "services/ads/ClassMyAds.h"

int main(int argc, char** argv) try {
    using namespace q7;
    using Seconds = std::chrono::duration<double>;
    // As other programs are timed: from the start of the process, the loading of its libraries included.
    const auto start = Window::ProcessStart();

    std::string dataFolder;
    bool verbose = false;
    CLI::App options("Quellan 7, a one-finger space shooter. The mouse is the finger; Escape goes back.");
    options.set_version_flag("--version", "Quellan 7 " Q7_VERSION);
    options.add_option("--data-dir", dataFolder, "Where to keep the saved game, instead of the user's data folder");
    options.add_flag("--verbose", verbose, "Print the debug log");
    CLI11_PARSE(options, argc, argv);
    Log::SetVerbose(verbose);

    // The data, the save folder and the fonts are found before the window opens, which a start that fails on them
    // would only flash.
    const GameFolders folders = FindGameFolders();
    dataFolder = dataFolder.empty() ? Window::DataFolder("quellan7") : Window::DataFolderAt(dataFolder);
    std::unique_ptr<Engine> engine =
        MakeGameEngine(PlatformServices::Locked(dataFolder, GameSettingKind), std::random_device()());
    Font::FindFaces("fonts-play, fonts-roboto-unhinted and fonts-wqy-microhei");
    const std::unique_ptr<Window> window = Window::Open("Quellan 7", kAppId, (folders.baked / kWindowIcon).string());
    Mixer::Open();
    engine->OpenScene(kFirstScene);
    const RunFigures figures = window->Run(*engine, verbose);
    if (verbose) {
        fmt::print(stderr, "First picture after {:.2f} s, then {:.1f} pictures a second\n",
                   Seconds(figures.firstPicture - start).count(),
                   figures.pictures / Seconds(std::chrono::steady_clock::now() - figures.firstPicture).count());
    }
    engine.reset();
    Mixer::Close();
    return 0;
} catch (const std::exception& error) {
    // Started from the menu, there is no terminal to read.
    std::fprintf(stderr, "quellan: %s\n", error.what());
    q7::Window::ShowFailure("Quellan 7 cannot start", error.what());
    return 1;
}
