/// The finger and the keys, as they are in this frame. The mouse is the finger.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"

namespace q7 {

/// Back is Escape. A letter is Key{'g'}.
enum class Key { Backspace = 8, Enter = 13, Back = 27, Space = 32 };

struct InputEvent {
    enum class Kind { Down, Move, Up, Wheel, Key, Text };

    Kind kind = Kind::Move;
    /// Canvas pixels from the bottom left.
    Vec2 position{0};
    float wheel = 0;
    Key key{};
    std::string text{};
};

namespace Input {

/// The finger went down, is down, came up.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
/// Canvas pixels from the bottom left.
Vec2 PointerPosition();
float Wheel();
bool KeyPressed(Key key);
const std::string& TypedText();

/// While its owner lives, the back key goes to this handler alone, as it would to a dialog of the system.
void SetBackHandler(Callback handler);

/// Queues an event for the coming frames. A press and its release never share a frame. Moves are merged, and under a
/// flood the oldest whole presses and releases, keys other than back and typed text give way, so that no event waits
/// more than a few frames.
void Post(InputEvent event);
/// The engine's step.
void BeginFrame();

}  // namespace Input
}  // namespace q7
