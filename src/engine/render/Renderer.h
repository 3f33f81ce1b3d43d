/// The base of everything that is drawn. Sorting layer, order and flash belong to the scene object.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Painter;

/// Fields: color, additive.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void Draw(Painter& painter, const Affine& world) = 0;

    void SetAlpha(float alpha) { color.a = alpha; }

    Color color;
    bool additive = false;
};

/// A renderer that shows one sprite, which skins and clips can swap. Field: sprite. Without one it draws nothing.
class Picture : public Renderer {
public:
    void Describe(Fields& fields) override;

    Sprite sprite;
};

}  // namespace q7
