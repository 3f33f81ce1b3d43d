/// Finds which live colliders overlap, and reports enter, stay and exit.
#pragma once

namespace q7 {

class ContactWorld {
public:
    /// One contact pass of the engine's world. Nothing is freed while it runs; an exception ends only one hook.
    static void Step();
};

}  // namespace q7
