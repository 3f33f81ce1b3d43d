#include "engine/platform/Input.h"

#include <deque>
#include <vector>

#include "engine/base/EngineLocal.h"

namespace q7::Input {
namespace {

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
    Now().queue.push_back(std::move(event));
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
            case InputEvent::Kind::Down:
                state.position = event.position;
                state.pressed = !std::exchange(state.held, true);
                break;
            case InputEvent::Kind::Up:
                state.position = event.position;
                state.released = std::exchange(state.held, false);
                break;
            case InputEvent::Kind::Move: state.position = event.position; break;
            case InputEvent::Kind::Wheel: state.wheel += event.wheel; break;
            case InputEvent::Kind::Key: state.keys.push_back(event.key); break;
            case InputEvent::Kind::Text: state.text += event.text; break;
        }
        state.queue.pop_front();
    }
    if (state.backHandler && std::erase(state.keys, Key::Back) > 0) state.backHandler();
}

}  // namespace q7::Input
