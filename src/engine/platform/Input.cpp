#include "engine/platform/Input.h"

#include <deque>
#include <vector>

#include "engine/base/EngineLocal.h"

namespace q7::Input {
namespace {

using Kind = InputEvent::Kind;

/// Each press and each release takes a frame of its own, so this many waiting hold up the next one at most that many
/// frames. A human cannot press faster; an auto-clicker can, and would otherwise stall the game for minutes.
constexpr size_t kMaxQueuedPresses = 6;
/// Moves are merged, so only keys could fill it.
constexpr size_t kMaxQueued = 64;

struct InputState {
    std::deque<InputEvent> queue;
    Vec2 position{0};
    bool held = false;
    bool pressed = false;
    bool released = false;
    float wheel = 0;
    std::vector<Key> keys;
    std::string text;
    Callback backHandler;
};

InputState& Now() {
    return EngineLocal<InputState>();
}

bool IsPress(const InputEvent& event) {
    return event.kind == Kind::Down || event.kind == Kind::Up;
}

/// Folds an event into the one before it if they would reach the same frame with the same effect.
bool Merge(InputEvent& last, const InputEvent& event) {
    if (last.kind != event.kind) return false;
    switch (event.kind) {
        case Kind::Move: last.position = event.position; return true;
        case Kind::Wheel: last.wheel += event.wheel; return true;
        case Kind::Text: last.text += event.text; return true;
        // A second back key in the same frame counts once anyway.
        case Kind::Key: return event.key == Key::Back && last.key == Key::Back;
        default: return false;
    }
}

/// Drops the oldest whole press and release, with the moves between them. With `anyKind`, it may rather be a key other
/// than back, typed text, a turn of the wheel or a move that a later one overrides, whichever comes first. A release
/// whose press has been seen is never dropped, nor a press whose release is yet to come. False if nothing can go.
bool DropOldest(std::deque<InputEvent>& queue, bool anyKind) {
    for (size_t i = 0; i < queue.size(); ++i) {
        const InputEvent& event = queue[i];
        const auto later = queue.begin() + static_cast<ptrdiff_t>(i) + 1;
        const auto nextPress = std::find_if(later, queue.end(), IsPress);
        if (event.kind == Kind::Down) {
            if (nextPress == queue.end() || nextPress->kind != Kind::Up) continue;
            // From the back, as erasing from a deque moves what follows.
            for (size_t j = nextPress - queue.begin(); j > i; --j) {
                if (IsPress(queue[j]) || queue[j].kind == Kind::Move) queue.erase(queue.begin() + j);
            }
            queue.erase(queue.begin() + i);
            return true;
        }
        if (!anyKind) continue;
        const bool isOverridden = event.kind == Kind::Move && std::any_of(later, nextPress, [](const InputEvent& e) {
                                      return e.kind == Kind::Move;
                                  });
        const bool isLesser = event.kind == Kind::Wheel || event.kind == Kind::Text ||
                              (event.kind == Kind::Key && event.key != Key::Back);
        if (isOverridden || isLesser) {
            queue.erase(queue.begin() + i);
            return true;
        }
    }
    return false;
}

}  // namespace

bool PointerPressed() {
    return Now().pressed;
}

bool PointerHeld() {
    return Now().held;
}

bool PointerReleased() {
    return Now().released;
}

Vec2 PointerPosition() {
    return Now().position;
}

float Wheel() {
    return Now().wheel;
}

bool KeyPressed(Key key) {
    return std::find(Now().keys.begin(), Now().keys.end(), key) != Now().keys.end();
}

const std::string& TypedText() {
    return Now().text;
}

void Post(InputEvent event) {
    std::deque<InputEvent>& queue = Now().queue;
    if (event.kind == Kind::Key && event.key == Key::Back) {
        // Merged with a back key that waits for the same frame, even across other events.
        for (auto waiting = queue.rbegin(); waiting != queue.rend() && !IsPress(*waiting); ++waiting) {
            if (Merge(*waiting, event)) return;
        }
    }
    if (!queue.empty() && Merge(queue.back(), event)) return;
    queue.push_back(std::move(event));
    while (static_cast<size_t>(std::ranges::count_if(queue, IsPress)) > kMaxQueuedPresses && DropOldest(queue, false)) {
    }
    while (queue.size() > kMaxQueued && DropOldest(queue, true)) {
    }
}

void SetBackHandler(Callback handler) {
    Now().backHandler = std::move(handler);
}

void BeginFrame() {
    InputState& state = Now();
    state.pressed = state.released = false;
    state.wheel = 0;
    state.keys.clear();
    state.text.clear();

    // A press or a release ends the frame's share of the queue, so that it is seen where it happened.
    while (!state.queue.empty() && !state.pressed && !state.released) {
        const InputEvent& event = state.queue.front();
        switch (event.kind) {
            case Kind::Down:
                state.position = event.position;
                state.pressed = !std::exchange(state.held, true);
                break;
            case Kind::Up:
                state.position = event.position;
                state.released = std::exchange(state.held, false);
                break;
            case Kind::Move: state.position = event.position; break;
            case Kind::Wheel: state.wheel += event.wheel; break;
            case Kind::Key: state.keys.push_back(event.key); break;
            case Kind::Text: state.text += event.text; break;
        }
        state.queue.pop_front();
    }
    if (state.backHandler && std::erase(state.keys, Key::Back) > 0) state.backHandler();
}

}  // namespace q7::Input
