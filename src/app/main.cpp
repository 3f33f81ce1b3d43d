#include <CLI/CLI.hpp>
#include <random>

#include "app/Game.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Window.h"
#include "engine/render/Font.h"
#include "services/ads/ClassMyAds.h"

namespace q7 {
namespace {

/// Whether to play on a save folder that can't be written, which the player is asked where there is someone to ask.
/// To quit is to not start: the game ends as a failed start does, so that a launcher tells it from a game played.
bool PlaysWithoutSaving(const std::string& fault) {
    constexpr const char* kPlay = "Play without saving";
    const std::string reason = fmt::format("Nothing can be saved in {}.", fault);
    if (MessageBox::CanShow()) {
        const std::optional<int> answer = MessageBox::Ask(
            MessageBox::Kind::kWarning, "Quellan 7 cannot save",
            reason + "\n\nWhat you win while you play will be lost when the game closes.", {kPlay, "Quit"});
        // A box that could not be shown leaves the game as it is without a display.
        if (answer) return *answer == 0;
    }
    std::fprintf(stderr, "quellan: %s Playing without saving.\n", reason.c_str());
    return true;
}

}  // namespace
}  // namespace q7

int main(int argc, char** argv) try {
    using namespace q7;
    // The process of a box that the game shows, which must not start a game of its own.
    if (const std::optional<int> status = MessageBox::Serve(argc, argv)) return *status;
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
    // A start without a display fails before anything is made in the save folder.
    Window::StartVideo(kAppId);
    PlatformServices services = PlatformServices::Locked(dataFolder, GameSettingKind);
    const std::string saveFault = services.saveFault;
    // So are the game's data and its fonts, whose faults would otherwise show only once the window is open.
    std::unique_ptr<Engine> engine = MakeGameEngine(std::move(services), std::random_device()());
    Font::FindFaces("fonts-play, fonts-roboto-unhinted and fonts-wqy-microhei");
    if (!saveFault.empty() && !PlaysWithoutSaving(saveFault)) return 1;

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
