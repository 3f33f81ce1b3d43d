/*
 * Holds the parts of a lightning bolt, two end objects with a line between them, and the timer and
 * index that step it through three sprites.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class LineRenderer;

/// A flickering bolt of lightning between two points of the world.
class ThunderEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Setup(Vec3 start, Vec3 end);
    // Setup applies its own layer and order, so a different choice has to be made after it.
    void SetOrderLayer(std::string_view layer, int order);
    void ShowStartPoint(bool show) { m_StartObject->SetActive(show); }
    void ShowEndPoint(bool show) { m_EndObject->SetActive(show); }

    Ref<SceneObject> m_StartObject;
    Ref<SceneObject> m_EndObject;
    Ref<SceneObject> m_LineObject;
    Ref<LineRenderer> m_LineRenderer;

private:
    void ShowFrame(int index);
    void Stretch();

    std::array<Sprite, 3> m_SpriteList;
    // Seconds left before the next sprite is shown.
    float m_Timer = 0;
    int currentIndex = 0;
};

}  // namespace q7
