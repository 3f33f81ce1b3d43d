/*
 * Lays out the children anew each frame, so added, removed or moved rows need no notice. Both
 * layouts place the rows through Place, which also shows or hides them, and the height they return
 * resizes the content.
 */
#include "core/widgets/UIScrollContent.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace q7 {

void UIScrollContent::Describe(Fields& fields) {
    fields("m_ContentHeight", m_ContentHeight);
    fields("m_StartPosY", m_StartPosY);
    fields("m_TopOffsetY", m_TopOffsetY);
    fields("m_BottomOffsetY", m_BottomOffsetY);
    fields("m_SkipHeight", m_SkipHeight);
    fields("IsReverse", IsReverse);
}

void UIScrollContent::OnFrame() {
    Self().Rect().SetHeight((IsReverse ? LayOutReversed() : LayOut()) + 0.5f * m_StartPosY);
}

void UIScrollContent::AddIgnoreList(ObjectArg object) {
    if (!IsIgnored(object.Object())) m_IgnoreList.push_back(object.Object());
}

bool UIScrollContent::IsIgnored(const Ref<SceneObject>& child) const {
    return std::ranges::find(m_IgnoreList, child) != m_IgnoreList.end();
}

float UIScrollContent::LayOut() const {
    float depth = 0;
    for (int i = 0; i < Self().ChildCount(); ++i) {
        if (IsIgnored(Self().Child(i))) continue;
        // Entry i - 1 is the distance from the row above. With entries 50 and 70 and a row height
        // of 100, four rows sit at depths 0, 50, 120 and 220.
        if (i > 0) depth += i <= std::ssize(m_SkipHeight) ? m_SkipHeight[i - 1] : m_ContentHeight;
        Place(*Self().Child(i), depth, 0, 1);
    }
    return depth + m_ContentHeight;
}

float UIScrollContent::LayOutReversed() const {
    float depth = 0;
    // The last child comes out on top.
    for (int i = Self().ChildCount() - 1; i >= 0; --i) {
        if (IsIgnored(Self().Child(i))) continue;
        Place(*Self().Child(i), depth, m_BottomOffsetY, m_TopOffsetY + 1);
        depth += m_ContentHeight;
    }
    return depth;
}

void UIScrollContent::Place(SceneObject& row, float depth, float lowest, float highest) const {
    row.SetLocalPosition(kDown * (0.5f * m_ContentHeight + m_StartPosY + depth));
    const float height = Camera::WorldToViewport(row.Position()).y;
    // Viewport heights run from 0 at the bottom to 1 at the top. Hidden rows are still placed, so
    // they can come back.
    row.SetActive(height > lowest && height < highest);
}

}  // namespace q7
