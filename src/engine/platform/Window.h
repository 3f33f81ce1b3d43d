/// The game's window, real or off screen: what is drawn into it, and the input that comes from it.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

namespace q7 {

class Engine;
class RenderDevice;

struct RunFigures {
    std::chrono::steady_clock::time_point firstPicture;
    int pictures = 0;
};

class Window {
public:
    /// A resizable portrait window that fits the display, known to the desktop as the entry `appId` (no `.desktop`)
    /// and wearing the PNG `icon`. Throws, with one line for the player, if there is no display.
    static std::unique_ptr<Window> Open(const std::string& title, const std::string& appId, const std::string& icon);
    /// Starts the video that `Open` needs, if it has not started, so that a start without a display can fail before
    /// anything else is made. Throws as `Open` does.
    static void StartVideo(const std::string& appId);
    /// Needs no display.
    static std::unique_ptr<Window> OpenOffscreen(Vec2 size = kCanvasSize);

    ~Window();

    /// Steps the engine 60 times a second, sleeping in between, until the game quits or is told to. `reportRate` prints
    /// the pictures, steps and longest wait of every second on standard error.
    RunFigures Run(Engine& engine, bool reportRate = false);
    RenderDevice& Device() { return *m_Device; }
    /// Draws the scene into a PNG file.
    bool SaveShot(const std::string& path);

    /// The user's folder for this game's files, `name` in the data home, made if it is missing. Ends with a slash.
    static std::string DataFolder(const std::string& name);
    /// A folder that the user chose to save in, made if it is missing as the one in the data home is. Throws, with
    /// the reason and the path, where there is no folder and none can be made: at a file, or under one.
    static std::string DataFolderAt(const std::string& path);
    /// Where the user's programs keep their data: `XDG_DATA_HOME` when it is an absolute path, else ~/.local/share.
    /// Empty when neither is known.
    static std::string DataHome();
    /// Shows why the game cannot go on in a box of its own, which needs no window, until the player closes it or the
    /// system asks the game to quit (engine/platform/MessageBox.h). Shows nothing where there is no display, or where
    /// the video is to be off screen.
    static void ShowFailure(const std::string& title, const std::string& reason);
    /// When the system started this process, before its libraries were loaded, to a hundredth of a second or so.
    static std::chrono::steady_clock::time_point ProcessStart();

private:
    Window(const std::string& title, Vec2 size, unsigned flags);

    void SetIcon(const std::string& icon);

    void Handle(const SDL_Event& event, Engine& engine);
    Vec2 ToCanvas(int x, int y) const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<RenderDevice> m_Device;
    bool m_Minimised = false;
};

}  // namespace q7
