/// What the tests of the game's content share.
#pragma once

#include <array>

#include "support/GameTest.h"

namespace q7 {

/// The text tables, in the order of LANGUAGE_ID.
inline constexpr std::array kLanguages{"EN", "FR", "GR", "IT", "PT", "RU", "CN", "JP", "KO", "VI"};

/// A parent under which templates are built and checked, but run no hook.
inline Ref<SceneObject> InactiveShelf() {
    const Ref<SceneObject> shelf = SceneObject::Create("Shelf");
    shelf->SetActive(false);
    return shelf;
}

}  // namespace q7
