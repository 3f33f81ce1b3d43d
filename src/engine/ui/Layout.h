/// Components that place the active children of their object in sibling order. They are current whenever a rectangle
/// is read, even while inactive.
#pragma once

#include "engine/ui/Text.h"

namespace q7 {

/// Fields: spacing, padding ([horizontal, vertical] or one number), align (Center), fit (the object takes the size of
/// its content along the direction in which that grows).
class Layout : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { RectTransform::InvalidateLayouts(); }

    /// Arranges the children, unless nothing has changed.
    void Refresh();
    static void InvalidateAll();

protected:
    /// Places `items` and returns the size that they take, with padding.
    virtual Vec2 Arrange(const std::vector<SceneObject*>& items, Vec2 size) = 0;
    /// Which of width and height `fit` sets.
    virtual glm::bvec2 FittedAxes() const = 0;
    /// `corner` is the item's top left, measured right and down from the layout's.
    static void Place(SceneObject& item, Vec2 corner, Vec2 size);
    /// The shares of spare room that go to the left and above.
    Vec2 Alignment() const;

    Vec2 m_Spacing{0};
    Vec2 m_Padding{0};
    bool m_Fit = false;

private:
    TextAlign m_Align = TextAlign::Center;
    unsigned m_Revision = 0;
};

/// One line of items, which keep their size unless they are flexible. Field: stretch (they fill the other direction).
class LineLayout : public Layout {
public:
    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : m_Axis(axis) {}

private:
    Vec2 Arrange(const std::vector<SceneObject*>& items, Vec2 size) override;
    glm::bvec2 FittedAxes() const override { return {m_Axis == 0, m_Axis == 1}; }

    int m_Axis;
    bool m_Stretch = false;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Fields: cell (every item's size), columns (0: as many as fit).
class GridLayout : public Layout {
public:
    void Describe(Fields& fields) override;

private:
    Vec2 Arrange(const std::vector<SceneObject*>& items, Vec2 size) override;
    glm::bvec2 FittedAxes() const override { return {false, true}; }

    Vec2 m_Cell{100};
    int m_Columns = 0;
};

/// Fields: flexible (this item's share of the room that the fixed ones leave), ignore (the layout leaves it alone).
class LayoutElement : public Component {
public:
    void Describe(Fields& fields) override;

    float Flexible() const { return m_Flexible; }
    void SetFlexible(float share);
    bool IsIgnored() const { return m_Ignore; }

private:
    float m_Flexible = 0;
    bool m_Ignore = false;
};

}  // namespace q7
