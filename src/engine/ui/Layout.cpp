/*
 * Arranges child rectangles in lines or grids, lazily. A change only raises a shared revision
 * number; a layout does its work in Refresh, when a rectangle is read and its own number is
 * behind. Refresh gathers the children that take part, lets the subclass's Arrange set them
 * through Place, and then, with fit on, takes over the size that Arrange returned.
 */
#include "engine/ui/Layout.h"

#include "engine/base/EngineLocal.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

struct LayoutRevision {
    /// Never 0, which stands for a layout that is out of date.
    unsigned current = 1;
};

}  // namespace

void Layout::InvalidateAll() {
    unsigned& revision = EngineLocal<LayoutRevision>().current;
    // Unsigned overflow wraps to 0, which the maximum lifts to 1.
    revision = std::max(revision + 1, 1u);
}

void Layout::Describe(Fields& fields) {
    fields("spacing", m_Spacing);
    fields("padding", m_Padding);
    fields("align", m_Align);
    fields("fit", m_Fit);
    // An object that has never been active gets no OnCreate, and is laid out all the same.
    Layout::OnCreate();
}

void Layout::OnCreate() {
    // RectTransform finds its layout through this pointer. Setting it twice, from Describe and on
    // creation, does no harm.
    Self().Rect().m_Layout = this;
    InvalidateAll();
}

void Layout::Refresh() {
    const unsigned revision = EngineLocal<LayoutRevision>().current;
    // The revision is stored before any work, because reading sizes below leads back into Refresh,
    // which must then return at once.
    if (std::exchange(m_Revision, revision) == revision || !IsEnabled()) return;

    std::vector<SceneObject*> items;
    for (const Ref<SceneObject>& child : Self().Children()) {
        if (!child->IsActiveSelf() || !child->FindRect()) continue;
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        if (!element || !element->IsIgnored()) items.push_back(child.Get());
    }

    RectTransform& rect = Self().Rect();
    const Vec2 size = rect.Size();
    const Vec2 needed = Arrange(items, size);
    if (!m_Fit) return;
    for (const int axis : {0, 1}) {
        // Written directly, as SetSizeDelta would put every layout out of date again. The anchors'
        // span is taken off because Size adds it: 300 needed over a span of 200 stores 100.
        if (FittedAxes()[axis]) rect.m_SizeDelta[axis] = needed[axis] - rect.AnchorSpan()[axis];
    }
}

void Layout::Place(SceneObject& item, Vec2 corner, Vec2 size) {
    RectTransform& rect = item.Rect();
    // An item that is a layout itself must arrange its children anew in the changed size. The old
    // size has to be read before the anchors change.
    if (rect.m_Layout && rect.Size() != size) rect.m_Layout->m_Revision = 0;
    rect.m_AnchorMin = rect.m_AnchorMax = {0, 1};
    rect.m_SizeDelta = size;
    // The corner is measured downwards but y points up. Corner (10, 20), size (100, 40) and a
    // centred pivot give (60, -40).
    rect.m_Position = Vec2(corner.x, -corner.y - size.y) + size * rect.m_Pivot;
}

Vec2 Layout::Alignment() const {
    const int place = static_cast<int>(m_Align);
    // Alignments count three to a row: 5 gives (1, 0.5), all spare room on the left and half of it
    // above.
    return Vec2(place % 3, place / 3) * 0.5f;
}

void LineLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("stretch", m_Stretch);
}

Vec2 LineLayout::Arrange(const std::vector<SceneObject*>& items, Vec2 size) {
    const int along = m_Axis;
    const int across = 1 - m_Axis;
    // A line that fits its content has no room to share out.
    const auto shareOf = [this](const SceneObject& item) {
        const Ref<LayoutElement> element = item.GetComponent<LayoutElement>();
        return element && !m_Fit ? element->Flexible() : 0.0f;
    };

    float length = items.empty() ? 0 : m_Spacing[along] * static_cast<float>(items.size() - 1);
    float shares = 0;
    for (SceneObject* item : items) {
        const float share = shareOf(*item);
        shares += share;
        if (share <= 0) length += item->Rect().Size()[along];
    }

    const Vec2 room = size - 2.0f * m_Padding;
    const float spare = m_Fit ? 0 : room[along] - length;
    Vec2 corner{0};
    corner[along] = m_Padding[along] + (shares > 0 ? 0 : spare * Alignment()[along]);
    for (SceneObject* item : items) {
        Vec2 itemSize = item->Rect().Size();
        // With 90 spare, shares of 1 and 2 get 30 and 60. When the fixed items overflow, flexible
        // ones shrink to 0.
        if (const float share = shareOf(*item); share > 0) itemSize[along] = std::max(spare, 0.0f) * share / shares;
        if (m_Stretch) itemSize[across] = room[across];
        corner[across] = m_Padding[across] + (room[across] - itemSize[across]) * Alignment()[across];
        Place(*item, corner, itemSize);
        corner[along] += itemSize[along] + m_Spacing[along];
    }

    size[along] = length + 2 * m_Padding[along];
    return size;
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("cell", m_Cell);
    fields("columns", m_Columns);
}

Vec2 GridLayout::Arrange(const std::vector<SceneObject*>& items, Vec2 size) {
    const Vec2 room = size - 2.0f * m_Padding;
    const Vec2 pitch = m_Cell + m_Spacing;
    const int count = static_cast<int>(items.size());
    // The last column needs no spacing after it, hence the added one: a room of 430 with cells of
    // 100 and spacing 10 gives 440 / 110 = 4.
    const int columns = m_Columns > 0 ? m_Columns : std::max(1, static_cast<int>((room.x + m_Spacing.x) / pitch.x));
    // Rows are rounded up: 9 items in 4 columns take 3.
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    const Vec2 block = glm::max(cells * pitch - m_Spacing, Vec2(0));

    Vec2 origin = m_Padding + (room - block) * Alignment();
    // The old height is about to be replaced, so it must not shift the rows.
    if (m_Fit) origin.y = m_Padding.y;
    for (int i = 0; SceneObject * item : items) {
        Place(*item, origin + Vec2(i % columns, i / columns) * pitch, m_Cell);
        ++i;
    }
    return block + 2.0f * m_Padding;
}

void LayoutElement::Describe(Fields& fields) {
    fields("flexible", m_Flexible);
    fields("ignore", m_Ignore);
}

void LayoutElement::SetFlexible(float share) {
    if (std::exchange(m_Flexible, share) != share) Layout::InvalidateAll();
}

}  // namespace q7
