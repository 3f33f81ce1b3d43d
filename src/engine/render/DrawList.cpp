/*
 * Flattens the tree of active objects into one list sorted for drawing. Visit goes down depth
 * first and hands each child a copy of what its ancestors have built up, so one sibling's tint or
 * clip does not reach the next. Collect returns the member vector itself, so the next call refills
 * the list that an earlier caller still refers to.
 */
#include "engine/render/DrawList.h"

#include "engine/scene/Project.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace q7 {
namespace {

/// Applies what a UI object's components do to its whole subtree.
void ApplyWidgets(const SceneObject& object, DrawList::Item& item) {
    for (const auto& component : object.Components()) {
        if (!component->IsLive()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            item.tint.a *= Clamp01(group->alpha);
            item.blocksInput = item.blocksInput && group->blocksInput;
        } else if (const auto* widget = dynamic_cast<const Selectable*>(component.get())) {
            item.tint = item.tint * widget->Tint();
        } else if (object.FindRect() && dynamic_cast<const ClipMask*>(component.get())) {
            Bounds area = item.world.Around(object.FindRect()->LocalBounds());
            if (item.clip) area = {glm::max(area.min, item.clip->min), glm::min(area.max, item.clip->max)};
            // Masks that do not meet give a max below the min: 0 to 4 inside 6 to 9 gives 6 to 4.
            // It is stored as 6 to 6, an empty area.
            item.clip = Bounds{area.min, glm::max(area.min, area.max)};
        }
    }
}

}  // namespace

const std::vector<DrawList::Item>& DrawList::Collect() {
    m_Items.clear();
    const Item top{.layer = Project::Get().SortingLayer("Default")};
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (root->IsActive()) Visit(*root, top);
    }
    std::sort(m_Items.begin(), m_Items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
    });
    return m_Items;
}

void DrawList::Visit(SceneObject& object, Item inherited) {
    inherited.world = inherited.world * object.LocalMatrix();
    inherited.flash = std::max(inherited.flash, object.m_Flash);
    // A negative layer means that the object has none of its own and keeps its parent's.
    if (object.m_SortingLayer >= 0) inherited.layer = object.m_SortingLayer;
    if (object.m_HasSortingOrder) inherited.order = object.m_SortingOrder;
    if (object.m_Rect || object.m_Parent) ApplyWidgets(object, inherited);

    for (const auto& component : object.m_Components) {
        inherited.renderer = component->IsLive() ? dynamic_cast<Renderer*>(component.get()) : nullptr;
        // The list's length numbers the items in walk order, a parent before its children. Sorting
        // compares it last, so items of equal layer and order keep that order although std::sort
        // is not stable.
        inherited.sequence = static_cast<int>(m_Items.size());
        if (inherited.renderer) m_Items.push_back(inherited);
    }
    for (const Ref<SceneObject>& child : object.m_Children) {
        if (child->IsActive()) Visit(*child, inherited);
    }
}

}  // namespace q7
