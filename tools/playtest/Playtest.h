/// Drives the real game without a player, one script line at a time. CONTRIBUTING.md lists the commands.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "engine/Engine.h"
#include "engine/scene/Component.h"

namespace q7 {

class Autopilot;
class Window;

class Playtest {
public:
    /// Starts an engine with no scene. The `clock` command moves the services' clock.
    Playtest(PlatformServices services, uint64_t seed);
    ~Playtest();

    void OpenFirstScene();
    /// Throws at the first line that fails, saying which and why.
    void Run(std::string_view script);
    void Step(int frames = 1);
    void Wait(float seconds);
    /// False if the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// Gets to the bare main menu by input alone, unlike `menu`. False if that cannot be done.
    bool FindWayHome();
    /// One line of JSON.
    static std::string State();

    /// Made when first asked for; until then nothing is drawn or decoded.
    Window& OffscreenWindow(Vec2 size = kCanvasSize);
    Engine& GetEngine() { return *m_Engine; }

    /// The seconds that `clock` has added.
    double ClockShift() const;

    /// Called after every frame. It may throw to end the script.
    std::function<void()> afterFrame;

private:
    class Arguments;
    class ShiftedClock;
    struct Touchable {
        std::string name;
        Vec2 point;
    };

    /// The widgets that a finger can press now.
    static std::vector<Touchable> Touchables();

    void Execute(Arguments& line);
    void Require(const std::function<bool()>& condition, std::string_view what, float seconds = 60);

    void Until(Arguments& line);
    void SetAutopilot(bool on);
    void TapAt(Vec2 screen);
    void PressBack();
    void Monkey(float seconds);
    static bool IsAskingToQuit();

    void GoToMenu();
    void WaitForRest();
    void StartLevel(Arguments& line);
    void StartMode(Arguments& line);
    void EnterPlayScene(const std::string& scene);
    void SetLoadout(Arguments& line);
    static void Give(Arguments& line);
    static void GiveSkill(Arguments& line);
    static void Drop(Arguments& line);
    void Open(Arguments& line);

    std::unique_ptr<Window> m_Window;
    std::shared_ptr<ShiftedClock> m_Clock;
    std::unique_ptr<Engine> m_Engine;
    std::unique_ptr<Autopilot> m_Autopilot;
    std::mt19937_64 m_Monkey;
    /// The main ship, sub-ship and core power of the last `loadout`. The main menu forgets the selection.
    std::optional<std::array<int, 3>> m_Loadout;
};

}  // namespace q7
