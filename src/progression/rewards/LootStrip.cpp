/*
 * Scrolls a row of cells to the left without end. When the strip has moved by one cell, the
 * leftmost cell gets the next loot entry and goes to the right end. The order of the children is
 * the order on screen, so the front child is the one to move. m_NextEntry runs round the loot list
 * and is shared by the first filling and the scrolling.
 */
#include "progression/rewards/LootStrip.h"

#include "engine/ui/RectTransform.h"
#include "progression/ScreenTools.h"
#include "progression/rewards/PopupBox.h"
#include "progression/rewards/UIItemPack.h"

namespace q7 {
namespace {

constexpr float kCellPitch = 182;
constexpr float kSpeed = 150;

}  // namespace

void LootStrip::Describe(Fields& fields) {
    fields("m_IsEpic", m_IsEpic);
}

const std::vector<BoxRewardPackage>& LootStrip::Loot() const {
    return m_IsEpic ? Catalogue().GetEpicBoxRewardPackages() : Catalogue().GetNormalBoxRewardPackages();
}

void LootStrip::OnFirstFrame() {
    // From x = 0 the first goal is -183 and the next is -365, one pitch further.
    m_TargetX = Self().Rect().AnchoredPosition().x - kCellPitch - 1;
    LoadRewardBoxView();
}

void LootStrip::LoadRewardBoxView() {
    for (const Ref<SceneObject>& cell : Self().Children()) ShowNext(*cell);
}

void LootStrip::OnFrame() {
    // Whole pixels only, so that the labels do not shimmer.
    Vec2 position = Self().Rect().AnchoredPosition();
    // MoveTowards stops at the goal, so a long frame moves at most one cell and does not skip any.
    position.x = std::trunc(MoveTowards(position.x, m_TargetX, kSpeed * Time::Delta()));
    Self().Rect().SetAnchoredPosition(position);
    if (position.x > m_TargetX) return;

    const Ref<SceneObject> first = Self().Children().front();
    ShowNext(*first);
    // Placed before the change of order: once this cell is the last sibling, back() would return
    // the cell itself.
    first->Rect().SetAnchoredPosition(Self().Children().back()->Rect().AnchoredPosition() + Vec2(kCellPitch, 0));
    first->SetAsLastSibling();
    m_TargetX -= kCellPitch;
}

void LootStrip::ShowNext(SceneObject& cell) {
    // An empty loot list throws here, before the remainder below could divide by zero.
    const ItemPackage& prize = Loot().at(m_NextEntry).item;
    // Inside a box popup the strip uses the popup's own pictures; elsewhere it falls back to the
    // item's sprite.
    const Ref<PopupBox> box = Self().GetComponentInParents<PopupBox>();
    const Sprite picture = box ? box->LootSprite(m_IsEpic ? PopupBox::Kind::Epic : PopupBox::Kind::Normal, m_NextEntry)
                               : ItemSprite(prize.item);
    cell.GetComponent<UIItemPack>()->Setup(picture, fmt::format("+{}", prize.GetAmount()));
    m_NextEntry = (m_NextEntry + 1) % Loot().size();
}

}  // namespace q7
