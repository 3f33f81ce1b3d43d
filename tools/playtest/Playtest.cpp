/*
 * Turns a script into input events and engine frames. Run splits the script into lines, and
 * Execute picks the command by its first word and lets it read the rest of the line. Touch and key
 * commands post events and then go through Step, which advances the engine and calls the autopilot
 * and the afterFrame hook around each frame. Waiting is also counted in frames, so it depends on
 * game time and not on real time. A failure anywhere is an exception, to which Run adds the line
 * and the game's state.
 */
#include "playtest/Playtest.h"

#include "app/Game.h"
#include "core/flow/GameManager.h"
#include "core/ui/GUIManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "playtest/Arguments.h"
#include "playtest/Autopilot.h"

namespace q7 {
namespace {

int Frames(float seconds) {
    // Rounds to the nearest frame, so less than half a step gives 0: Wait then does nothing and
    // WaitUntil only tests its condition.
    return RoundToInt(seconds / Time::kStep);
}

/// The active objects that a name or a path like "Ship3/Unlock" fits.
std::vector<Ref<SceneObject>> FindActive(std::string_view path) {
    std::vector<Ref<SceneObject>> found = Scenes::Roots();
    bool first = true;
    for (const std::string& name : Split(path, '/')) {
        std::vector<Ref<SceneObject>> queue = std::exchange(found, {});
        // From the second name on, the queue starts with the previous matches, which may not match
        // again themselves. For "Ship3/Unlock" the first pass has parents = 0, so a root can be
        // Ship3; the second searches only below each Ship3, at any depth.
        const size_t parents = std::exchange(first, false) ? 0 : queue.size();
        for (size_t i = 0; i < queue.size(); ++i) {
            // A copy, since the insert below can move the queue's storage while it is being
            // walked.
            const Ref<SceneObject> object = queue[i];
            // Skips the whole subtree too, as the children are never queued.
            if (!object->IsActive()) continue;
            if (i >= parents && object->Name() == name) found.push_back(object);
            queue.insert(queue.end(), object->Children().begin(), object->Children().end());
        }
    }
    return found;
}

Vec2 ScreenCenterOf(const SceneObject& object) {
    const RectTransform* rect = object.FindRect();
    return Camera::WorldToScreen(rect ? Vec3(rect->WorldBounds().Center(), 0) : object.Position());
}

/// Where a touch reaches an object of that name.
Vec2 TouchPointOf(const std::string& path) {
    // Keeps the reason for the last object that failed; "absent" survives only if nothing active
    // fits the path.
    std::string obstacle = "absent";
    for (const Ref<SceneObject>& object : FindActive(path)) {
        const Vec2 point = ScreenCenterOf(*object);
        const Ref<SceneObject> top = Bounds{Vec2(0), kCanvasSize}.Contains(point) ? Pointer::ObjectAt(point) : nullptr;
        const Ref<Selectable> widget = object->GetComponentInParents<Selectable>();
        // A label inside a button counts as reached when the touch lands on any part of that
        // button, since the enclosing Selectable is accepted as well.
        if (top && (top->IsWithin(*object) || (widget && top->IsWithin(widget->Self())))) return point;
        obstacle = top ? "covered by " + top->FullName() : "out of reach";
    }
    throw std::runtime_error(fmt::format("{} is {}", path, obstacle));
}

}  // namespace

// Adds a shift to another clock at each reading, so a change of `shift` shows at once to whoever
// holds this clock.
class Playtest::ShiftedClock final : public Clock {
public:
    explicit ShiftedClock(std::shared_ptr<Clock> base) : m_Base(std::move(base)) {}
    DateTime Now() const override { return m_Base->Now().AddSeconds(shift); }

    double shift = 0;

private:
    std::shared_ptr<Clock> m_Base;
};

Playtest::Playtest(PlatformServices services, uint64_t seed)
    : m_Clock(std::make_shared<ShiftedClock>(services.clock)), m_Monkey(seed) {
    // The member has already wrapped the original clock, so it can take its place here; this must
    // come before the services are moved into the engine.
    services.clock = m_Clock;
    m_Engine = MakeGameEngine(std::move(services), seed);
}

// Defined here because the header only declares Autopilot and Window, and unique_ptr needs the
// whole type to delete them.
Playtest::~Playtest() = default;

double Playtest::ClockShift() const {
    return m_Clock->shift;
}

void Playtest::OpenFirstScene() {
    m_Engine->OpenScene(kFirstScene);
}

Window& Playtest::OffscreenWindow(Vec2 size) {
    // The size counts only for the call that opens the window; later calls get the same window
    // whatever they ask for.
    if (!m_Window) m_Window = Window::OpenOffscreen(size);
    return *m_Window;
}

void Playtest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Steers before the engine's step, so that the events posted are there for the frame about
        // to run.
        if (m_Autopilot) m_Autopilot->Steer();
        m_Engine->Step();
        if (afterFrame) afterFrame();
    }
}

void Playtest::Wait(float seconds) {
    Step(Frames(seconds));
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // Tests before each frame, so a condition that already holds costs no time. It is asked again
    // for the result, so it must bear being called repeatedly; if it throws, the wait ends there.
    for (int left = Frames(seconds); left > 0 && !condition(); --left) Step();
    return condition();
}

void Playtest::Require(const std::function<bool()>& condition, std::string_view what, float seconds) {
    if (!WaitUntil(condition, seconds)) throw std::runtime_error(fmt::format("no {} after {} s", what, seconds));
}

void Playtest::Run(std::string_view script) {
    int number = 0;
    for (const std::string& text : Split(script, '\n')) {
        ++number;
        try {
            Arguments line(text);
            if (line.Left() > 0) Execute(line);
            // Leftovers are noticed only after the command has run: "wait 2 3" waits two seconds
            // and then fails.
            if (line.Left() > 0) throw std::runtime_error("too many arguments");
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("line {}, \"{}\": {}\n{}", number, Trimmed(text), error.what(), State()));
        }
    }
}

void Playtest::Execute(Arguments& line) {
    using Kind = InputEvent::Kind;
    const auto post = [this](Kind kind, Vec2 position) {
        Input::Post({kind, position});
        Step();
    };
    const auto shoot = [this](const std::string& file) {
        if (!OffscreenWindow().SaveShot(file)) throw std::runtime_error("could not write " + file);
    };
    // The lambdas read their arguments only when called, after the command word has been taken
    // below. So `tap` sees two arguments left for a point and one for a name.
    const StringMap<std::function<void()>> commands{
        {"wait", [&] { Wait(line.Number()); }},
        {"until", [&] { Until(line); }},
        {"tap", [&] { TapAt(line.Left() == 2 ? line.Point() : TouchPointOf(line.Word())); }},
        {"down", [&] { post(Kind::Down, line.Point()); }},
        {"move", [&] { post(Kind::Move, line.Point()); }},
        {"up", [&] { post(Kind::Up, Input::PointerPosition()); }},
        {"back", [&] { PressBack(); }},
        {"autopilot", [&] { SetAutopilot(line.Word() == "on"); }},
        {"monkey", [&] { Monkey(line.Number()); }},
        {"clock", [&] { m_Clock->shift += line.Number(); }},
        {"shot", [&] { shoot(line.Word()); }},
        {"state", [&] { fmt::print("{}\n", State()); }},
        {"menu", [&] { GoToMenu(); }},
        {"level", [&] { StartLevel(line); }},
        {"mode", [&] { StartMode(line); }},
        {"loadout", [&] { SetLoadout(line); }},
        {"give", [&] { Give(line); }},
        {"drop", [&] { Drop(line); }},
        {"open", [&] { Open(line); }},
    };
    const auto command = commands.find(line.Word());
    if (command == commands.end()) throw std::runtime_error("unknown command");
    command->second();
}

void Playtest::SetAutopilot(bool on) {
    // The old autopilot is told to lift before it goes. Switching on twice starts a new one that
    // remembers no sightings.
    if (m_Autopilot) m_Autopilot->Lift();
    m_Autopilot = on ? std::make_unique<Autopilot>() : nullptr;
}

void Playtest::Until(Arguments& line) {
    const std::string what = line.Word();
    std::function<bool()> condition;
    if (what == "scene") {
        // The name is read once, now, and kept by value, as the condition runs every frame. That
        // also leaves an optional time limit as the next argument: "until scene MainMenu 10" waits
        // ten seconds at most.
        condition = [name = line.Word()] { return Scenes::ActiveName() == name; };
    } else if (what == "screen") {
        condition = [id = line.Choice<UIID>()] {
            // Looked up anew each time, so a screen that appears during the wait is found.
            const Ref<UICanvas> screen = GUIManager::Instance()->FindUICanvas(id);
            return screen && screen->Self().IsActive();
        };
    } else if (what == "won" || what == "lost") {
        condition = [won = what == "won"] {
            const Ref<GameManager> game = GameManager::Instance();
            // Ends the wait at once instead of letting the time run out on a game that is already
            // decided.
            if (won ? game->IsLoss : game->IsWon) throw std::runtime_error("the game ended the other way");
            return won ? game->IsWon : game->IsLoss;
        };
    } else {
        throw std::runtime_error("expected scene, screen, won or lost");
    }
    Require(condition, what, line.Left() > 0 ? line.Number() : 60);
}

void Playtest::TapAt(Vec2 screen) {
    if (Input::PointerHeld()) Input::Post({InputEvent::Kind::Up, Input::PointerPosition()});
    Input::Post({InputEvent::Kind::Down, screen});
    Input::Post({InputEvent::Kind::Up, screen});
    // One frame for each event posted: Up, Down, Up takes three, and Down, Up takes two.
    Step(Input::PointerHeld() ? 3 : 2);
}

void Playtest::PressBack() {
    Input::Post({.kind = InputEvent::Kind::Key, .key = Key::Back});
    Step();
}

void Playtest::Monkey(float seconds) {
    // Gives 0 to count - 1, so count must be above zero.
    const auto draw = [this](int count) { return static_cast<int>(m_Monkey() % count); };
    // Braces fix the order of the two draws, x before y, which keeps a seed's touches the same
    // everywhere.
    const auto anywhere = [&] { return Vec2{draw(int(kCanvasSize.x)), draw(int(kCanvasSize.y))}; };
    // Most touches are aimed, or the deeper screens would hardly ever be reached.
    const auto somewhere = [&] {
        const auto widgets = Scenes::FindComponents<Selectable>();
        // One touch in five goes anywhere, as do all of them when there is no widget.
        if (widgets.empty() || draw(5) == 0) return anywhere();
        for (int tries = 0; tries < 20; ++tries) {
            const SceneObject& widget = widgets[draw(int(widgets.size()))]->Self();
            const Ref<SceneObject> top = Pointer::ObjectAt(ScreenCenterOf(widget));
            if (top && top->IsWithin(widget)) return ScreenCenterOf(widget);
        }
        return anywhere();
    };

    // The end is checked only between acts, so a long drag can run past it. Between acts 0 to 29
    // frames go by.
    for (const int end = Time::FrameCount() + Frames(seconds); Time::FrameCount() < end; Step(draw(30))) {
        // Of twelve draws one is the back key, two are drags, two are double taps and seven are
        // single taps. While the game asks whether to quit, back is the only choice, so no tap can
        // confirm it.
        const int act = IsAskingToQuit() ? 0 : draw(12);
        if (act == 0) {
            PressBack();
        } else if (act <= 2) {
            const Vec2 from = anywhere();
            const Vec2 to = anywhere();
            Input::Post({InputEvent::Kind::Down, from});
            // A drag takes 5 to 154 as its length, never 0, so the division below is sound, and
            // including the last i makes it end exactly at `to`.
            for (int i = 0, frames = 5 + draw(150); i <= frames; ++i, Step()) {
                Input::Post({InputEvent::Kind::Move, Lerp(from, to, float(i) / float(frames))});
            }
            Input::Post({InputEvent::Kind::Up, to});
        } else {
            const Vec2 point = somewhere();
            TapAt(point);
            // The first tap may have raised the question about quitting, which a second one could
            // answer.
            if (act <= 4 && !IsAskingToQuit()) TapAt(point);
        }
    }
    // The last pause may have been 0 frames, with an Up still waiting; these frames let it
    // through.
    Step(2);
}

}  // namespace q7
