/// Stacks its children downwards from its pivot, sizes itself to them, and hides those whose centre is off the screen.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class UIScrollContent : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    /// The layout leaves this child alone.
    void AddIgnoreList(ObjectArg object);

private:
    bool IsIgnored(const Ref<SceneObject>& child) const;
    /// These return the height that the rows take.
    float LayOut() const;
    float LayOutReversed() const;
    void Place(SceneObject& row, float depth, float lowest, float highest) const;

    std::vector<Ref<SceneObject>> m_IgnoreList;
    /// Of one row.
    float m_ContentHeight = 0;
    float m_StartPosY = 0;
    /// These move the edges of the visible band of a reversed list, in screen heights.
    float m_TopOffsetY = 0;
    float m_BottomOffsetY = 0;
    /// The distances between the first few rows, where they differ.
    std::vector<float> m_SkipHeight;
    bool IsReverse = false;
};

}  // namespace q7
