/// A named texture with a tint and a scroll offset, shared by whatever draws with it. Declared in assets/project.json.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"

namespace q7 {

class Material : public Tracked {
public:
    /// None if there is none of that name.
    static Ref<Material> Find(std::string_view name);

    std::string name;
    Sprite texture;
    Color tint;
    /// In repeats of the texture. A growing y moves the picture down.
    Vec2 offset{0};
};

}  // namespace q7
