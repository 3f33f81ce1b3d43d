/*
 * Shows pictures of the main ship and sub-ships in use and handles the three answers. Both showing
 * the popup and answering it can add to the profile's count of skipped reminders: playing on comes
 * to 5 in total, cancelling to 3, and upgrading keeps the 2 from Setup.
 */
#include "battle/loadout/PopupUpgradeRemind.h"

#include <algorithm>

#include "battle/popups/PopupTools.h"

namespace q7 {

namespace {

// What each adds to the profile's count of reminders to skip.
constexpr int kSkipsForShowing = 2;
constexpr int kSkipsForPlayingOn = 3;
constexpr int kSkipsForCancelling = 1;

Sprite PictureOfUsed(PartType type, const std::vector<SpriteDevice>& pictures) {
    // The lists are searched by id, so their order is free; a part without a picture yields an
    // empty Sprite.
    const auto found = std::ranges::find(pictures, Profile().GetUsingPartID(type), &SpriteDevice::id);
    return found == pictures.end() ? Sprite() : found->sprite;
}

}  // namespace

void SpriteDevice::Describe(Fields& fields) {
    fields("id", id);
    fields("sprite", sprite);
}

void PopupUpgradeRemind::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ButtonContinue", m_ButtonContinue);
    fields("m_ButtonUpgrade", m_ButtonUpgrade);
    fields("m_ButtonCancel", m_ButtonCancel);
    fields("m_ImageMainShip", m_ImageMainShip);
    fields("m_ImageSubShips", m_ImageSubShips);
    fields("m_MainShipSprites", m_MainShipSprites);
    fields("m_SubShipSprites", m_SubShipSprites);
}

void PopupUpgradeRemind::OnCreate() {
    Init(false);
    OnPress(m_ButtonContinue, {this, &PopupUpgradeRemind::OnContinuePlay});
    OnPress(m_ButtonUpgrade, {this, &PopupUpgradeRemind::OnUpgrade});
    OnPress(m_ButtonCancel, {this, &PopupUpgradeRemind::OnCancel});
}

// Call once for each showing, because every call adds to the skip count.
void PopupUpgradeRemind::Setup(int level) {
    m_SelectedLevel = level;
    m_ImageMainShip->sprite = PictureOfUsed(PartType::MAIN, m_MainShipSprites);
    for (const Ref<Image>& wing : m_ImageSubShips) wing->sprite = PictureOfUsed(PartType::SUB, m_SubShipSprites);
    Profile().AddSuggestSkipTime(kSkipsForShowing);
}

void PopupUpgradeRemind::OnContinuePlay() {
    // A second tap while the popup closes would otherwise send "PlayLevel" again and add its skips
    // twice.
    if (IsClosing) return;
    OnClose();
    EventManager::TriggerEvent("PlayLevel");
    Profile().AddSuggestSkipTime(kSkipsForPlayingOn);
}

void PopupUpgradeRemind::OnUpgrade() {
    if (IsClosing) return;
    OnClose();
    OpenUpgradeTab();
}

void PopupUpgradeRemind::OnCancel() {
    if (IsClosing) return;
    OnClose();
    Profile().AddSuggestSkipTime(kSkipsForCancelling);
}

}  // namespace q7
