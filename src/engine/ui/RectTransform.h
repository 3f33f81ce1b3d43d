/// The anchored rectangle of a UI object, in canvas pixels with y up. It is resolved whenever it is read.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Layout;

class RectTransform {
public:
    explicit RectTransform(SceneObject& object) : m_Object(object) {}

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) { m_Position = position; }

    /// The size beyond the span of the anchors: the size itself, unless the rectangle stretches.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// The lower left and upper right corners, from their anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * m_Pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + SizeDelta() * (1.0f - m_Pivot); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Around the pivot, in the object's own space.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const { return m_Object.WorldMatrix().Around(LocalBounds()); }

    /// Makes every layout arrange its children again when next read.
    static void InvalidateLayouts();

private:
    friend class Canvas;
    friend class Layout;
    friend class SceneObject;

    /// Where the anchors put the pivot, in the parent's space.
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    const RectTransform* ParentRect() const;
    Bounds ParentBounds() const;
    void Settle() const;

    SceneObject& m_Object;
    Vec2 m_AnchorMin{0.5f}, m_AnchorMax{0.5f}, m_Pivot{0.5f};
    Vec2 m_Position{0}, m_SizeDelta{100};
    Ref<Layout> m_Layout;
    bool m_FollowsCamera = false;
};

}  // namespace q7
