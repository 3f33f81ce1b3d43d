/// Draws a fading ribbon where the object has been. The texture's x runs from the head to the tail.
#pragma once

#include <array>

#include "engine/render/Renderer.h"

namespace q7 {

/// Fields: time, startWidth, endWidth, endColor, emitting.
class TrailRenderer : public Picture {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Clear(); }
    void OnLateFrame() override;
    void Draw(Painter& painter, const Affine& world) override;

    void Clear() { m_Count = 0; }

    /// Seconds that a point stays.
    float time = 0.3f;
    float startWidth = 0.3f;
    float endWidth = 0;
    /// Multiplies the colour towards the tail.
    Color endColor{1, 1, 1, 0};
    bool emitting = true;

private:
    static constexpr int kMaxPoints = 24;

    /// The newest first.
    std::array<Vec2, kMaxPoints> m_Points{};
    std::array<float, kMaxPoints> m_Times{};
    int m_Count = 0;
};

}  // namespace q7
