#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/platform/Input.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Scenes.h"

namespace q7 {
namespace {

/// A slower machine than this slows the game down.
constexpr int kMaxStepsPerPicture = 4;

/// Reports once a second, on standard error, how many pictures were shown, how many steps they took, the longest wait
/// between two pictures and how much of the second went in work rather than sleep; and, with the first picture of each
/// scene, how long the player waited for it. tools/measure-window.sh reads it.
class PictureRate {
public:
    using Steady = std::chrono::steady_clock;

    void Picture(Steady::time_point now) {
        if (m_Last == Steady::time_point()) m_Start = m_Last = now;
        if (const std::string& scene = Scenes::ActiveName(); scene != m_Scene) {
            if (!m_Scene.empty()) Arrived(scene, now);
            m_Scene = scene;
        }
        m_LongestGap = std::max(m_LongestGap, now - m_Last);
        m_Last = now;
        ++m_Pictures;
        if (now - m_Start >= std::chrono::seconds(1)) Report(now);
    }
    void Steps(int steps) { m_Steps += steps; }
    void Busy(Steady::duration busy) { m_Busy += busy; }
    void Press(Steady::time_point when) { m_Press = when; }

private:
    using Milliseconds = std::chrono::duration<double, std::milli>;
    using Seconds = std::chrono::duration<double>;

    /// "Scene NAME: first picture W s after the one before, P s after the last press". The wait is the scene's load.
    void Arrived(const std::string& scene, Steady::time_point now) const {
        fmt::print(stderr, "Scene {}: first picture {:.3f} s after the one before", scene,
                   Seconds(now - m_Last).count());
        if (m_Press != Steady::time_point())
            fmt::print(stderr, ", {:.3f} s after the last press", Seconds(now - m_Press).count());
        fmt::print(stderr, "\n");
    }

    void Report(Steady::time_point now) {
        const double seconds = std::chrono::duration<double>(now - m_Start).count();
        fmt::print(stderr, "pictures: {} steps {} in {:.3f} s, longest gap {:.1f} ms, busy {:.0f}%, scene {}\n",
                   m_Pictures, m_Steps, seconds, Milliseconds(m_LongestGap).count(),
                   100 * Milliseconds(m_Busy).count() / 1000 / seconds, Scenes::ActiveName());
        m_Start = now;
        m_Pictures = 0;
        m_Steps = 0;
        m_LongestGap = {};
        m_Busy = {};
    }

    Steady::time_point m_Start;
    Steady::time_point m_Last;
    int m_Pictures = 0;
    int m_Steps = 0;
    Steady::duration m_LongestGap{};
    Steady::duration m_Busy{};
    std::string m_Scene;
    Steady::time_point m_Press;
};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL 2 names a window's X11 class and Wayland app id after the program, unless these variables say otherwise, and
/// reads them when the video starts or the window is made. A dock matches the window to its desktop entry by that name.
/// They are set only until the window is open, and only where the user has not set them, so that programs started from
/// the game keep their own names.
class WindowClassNames {
public:
    explicit WindowClassNames(const std::string& appId) {
        for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
            if (!std::getenv(name) && setenv(name, appId.c_str(), 0) == 0) m_Set.push_back(name);
        }
    }
    ~WindowClassNames() {
        for (const char* name : m_Set) unsetenv(name);
    }
    WindowClassNames(const WindowClassNames&) = delete;
    WindowClassNames& operator=(const WindowClassNames&) = delete;

private:
    std::vector<const char*> m_Set;
};

/// Set from the start of the video until the window is made.
std::optional<WindowClassNames> g_ClassNames;

}  // namespace

void Window::StartVideo(const std::string& appId) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
    // Left to choose, SDL falls back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM", SDL_HINT_DEFAULT);
    g_ClassNames.emplace(appId);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        g_ClassNames.reset();
        Fail("There is no display to open a window on");
    }
}

std::unique_ptr<Window> Window::Open(const std::string& title, const std::string& appId, const std::string& icon) {
    StartVideo(appId);
    Application::AllowVibration(true);

    constexpr float kShareOfDisplay = 0.9f;
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const float height = std::min(static_cast<float>(display.h) * kShareOfDisplay, kCanvasSize.y);
    const Vec2 size = Vec2(9, 16) * std::floor(height / 16);
    std::unique_ptr<Window> window(new Window(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    g_ClassNames.reset();
    window->SetIcon(icon);
    return window;
}

std::unique_ptr<Window> Window::OpenOffscreen(Vec2 size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Drawing off screen is not available");
    return std::unique_ptr<Window>(new Window("", size, 0));
}

Window::Window(const std::string& title, Vec2 size, unsigned flags)
    : m_Window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                                flags | SDL_WINDOW_OPENGL),
               SDL_DestroyWindow) {
    if (!m_Window) Fail("The window could not be opened");
    // Pictures come and go in big blocks. Left to adapt, the allocator would keep their room after they are freed.
    constexpr int kOwnMappingBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    SDL_SetWindowMinimumSize(m_Window.get(), 180, 320);
    m_Device = std::make_unique<RenderDevice>(m_Window.get());
}

void Window::SetIcon(const std::string& icon) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(icon.c_str()), SDL_FreeSurface);
    if (!picture) {
        Log::Warning("The window has no icon: {}", IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(m_Window.get(), picture.get());
}

Window::~Window() {
    m_Device.reset();
    m_Window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::DataHome() {
    // The XDG base directories: an empty or relative value counts as unset.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && home[0] == '/') return home;
    const char* user = std::getenv("HOME");
    return user && user[0] != '\0' ? fmt::format("{}/.local/share", user) : std::string();
}

std::string Window::DataFolder(const std::string& name) {
    const std::string home = DataHome();
    if (home.empty()) throw std::runtime_error("There is no folder to save in: neither XDG_DATA_HOME nor HOME is set");
    return DataFolderAt((std::filesystem::path(home) / name).string()) + "/";
}

std::string Window::DataFolderAt(const std::string& path) {
    // Each folder that is missing is made for the user alone, as the XDG rules ask.
    const std::string fault = DiskFileStore::MakeFolder(path);
    if (!fault.empty()) throw std::runtime_error("There is no folder to save in: " + fault);
    return path;
}

void Window::ShowFailure(const std::string& title, const std::string& reason) {
    // Nobody would see the box, and it would wait for a click that never comes.
    if (!MessageBox::CanShow()) return;
    std::string text = reason;
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    MessageBox::Ask(MessageBox::Kind::kError, title, text, {"OK"});
}

std::chrono::steady_clock::time_point Window::ProcessStart() {
    const auto now = std::chrono::steady_clock::now();
    // The 22nd field of the process's status is its start, in clock ticks since the system booted. The second, its
    // name, is in brackets and may hold blanks.
    std::stringstream status;
    status << std::ifstream("/proc/self/stat").rdbuf();
    const std::string text = status.str();
    const size_t name = text.rfind(')');
    std::istringstream fields(name == std::string::npos ? "" : text.substr(name + 1));
    std::string field;
    for (int i = 3; i < 22 && fields >> field;) ++i;
    unsigned long long ticks = 0;
    timespec boot{};
    if (!(fields >> ticks) || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return now;
    const double seconds = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9 -
                           static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                     std::chrono::duration<double>(std::max(seconds, 0.0)));
}

RunFigures Window::Run(Engine& engine, bool reportRate) {
    using Steady = std::chrono::steady_clock;
    constexpr std::chrono::nanoseconds kFrame(1'000'000'000 / 60);
    RunFigures figures;
    PictureRate rate;
    const std::function<void()> draw = [&] {
        m_Device->DrawScene();
        m_Device->Present();
        if (figures.pictures++ == 0) figures.firstPicture = Steady::now();
        if (reportRate) rate.Picture(Steady::now());
    };

    Steady::time_point due = Steady::now();
    while (!Application::IsQuitting()) {
        const Steady::time_point woke = Steady::now();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            // The event may have waited for most of a frame.
            if (event.type == SDL_MOUSEBUTTONDOWN)
                rate.Press(Steady::now() - std::chrono::milliseconds(SDL_GetTicks() - event.button.timestamp));
            Handle(event, engine);
        }

        const auto behind = (woke - due) / kFrame;
        const int steps = static_cast<int>(std::min<int64_t>(behind + 1, kMaxStepsPerPicture));
        if (!m_Minimised) {
            for (int step = 1; step < steps; ++step) engine.Step();
            engine.Step(draw);
            rate.Steps(steps);
        }
        rate.Busy(Steady::now() - woke);
        due += kFrame * (behind + 1);
        std::this_thread::sleep_until(due);
    }
    return figures;
}

Vec2 Window::ToCanvas(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_Window.get(), &width, &height);
    const Bounds area = RenderDevice::CanvasArea(Vec2(width, height));
    const Vec2 share = glm::clamp((Vec2(x, y) - area.min) / area.Size(), 0.0f, 1.0f);
    return Vec2(share.x, 1 - share.y) * kCanvasSize;
}

/// SDL reports the first finger as the mouse, and SIGINT and SIGTERM as a request to quit.
void Window::Handle(const SDL_Event& event, Engine& engine) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::Post(
                {event.type == SDL_MOUSEBUTTONUP ? Kind::Up : Kind::Down, ToCanvas(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION: Input::Post({Kind::Move, ToCanvas(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEWHEEL: Input::Post({.kind = Kind::Wheel, .wheel = event.wheel.preciseY}); break;
        case SDL_TEXTINPUT: Input::Post({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_KEYDOWN: {
            const Key key = event.key.keysym.sym == SDLK_AC_BACK ? Key::Back : Key{event.key.keysym.sym};
            if (event.key.repeat == 0 || key == Key::Backspace) Input::Post({.kind = Kind::Key, .key = key});
            break;
        }
        case SDL_WINDOWEVENT: {
            const bool minimised = (SDL_GetWindowFlags(m_Window.get()) & SDL_WINDOW_MINIMIZED) != 0;
            if (std::exchange(m_Minimised, minimised) != minimised) engine.SetPaused(minimised);
            break;
        }
        default: break;
    }
}

bool Window::SaveShot(const std::string& path) {
    m_Device->DrawScene();
    Pixels pixels = m_Device->ReadPixels();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32, pixels.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace q7
