/*
 * Handles the regular and super pre-boosters on the loadout popup. Stock and selection live in the
 * profile: a tap writes there first, and UpdatePreBooster then repaints the slots from it, so the
 * widgets hold no choice of their own. BindPreBoosters has to run before the first repaint, which
 * walks the widget list that binding fills.
 */
#include "battle/loadout/PopupBuyPrebooster.h"
#include "battle/loadout/PopupMapDetails.h"
#include "battle/loadout/PreBoosterWidgets.h"
#include "battle/popups/PopupTools.h"
#include "core/framework/Yielders.h"

namespace q7 {

namespace {

constexpr float kInfoFadeIn = 0.25f;
constexpr float kInfoHold = 2.5f;
constexpr float kInfoFadeOut = 2;

}  // namespace

// Call once, since a second call would append the widgets again and double the listeners. The slot
// index doubles as the PreBoosterType, so both button lists must be in enum order.
void PopupMapDetails::BindPreBoosters() {
    for (size_t slot = 0; slot < m_ButtonPreBoosters.size(); ++slot) {
        const auto type = static_cast<PreBoosterType>(slot);
        const auto toggle = [this, type] {
            Profile().IsUsingPreBooster(type) ? UnUsePreBooster(type) : UsePreBooster(type);
        };
        m_UIPreBoosters.push_back(m_ButtonPreBoosters[slot]->GetComponent<UIPreBooster>());
        m_ButtonPreBoosters[slot]->clicked.Add({this, toggle});
        m_ButtonAddPreBoosters.at(slot)->clicked.Add({this, [this, type] { AddPreBooster(type); }});
    }
}

void PopupMapDetails::UpdatePreBooster() {
    using State = UIPreBooster::State;
    for (size_t slot = 0; slot < m_UIPreBoosters.size(); ++slot) {
        const auto type = static_cast<PreBoosterType>(slot);
        const int owned = Profile().GetTotalPreBooster(type);
        // Only matters with stock in hand: a slot with none owned shows Empty even if the profile
        // still marks it as used.
        const State stocked = Profile().IsUsingPreBooster(type) ? State::Selected : State::Available;
        m_ButtonPreBoosters[slot]->interactable = owned > 0;
        // It lies over the whole slot.
        m_ButtonAddPreBoosters[slot]->SetActive(owned <= 0);
        m_UIPreBoosters[slot]->SetState(owned > 0 ? stocked : State::Empty);
        m_UIPreBoosters[slot]->SetAmount(owned);
    }
}

void PopupMapDetails::UpdateSuperPrebooster() {
    for (const auto type : {SuperPreBoosterType::SUPER_SHIELD, SuperPreBoosterType::SUPER_BOOM}) {
        m_UISuperBoosters[static_cast<size_t>(type)]->Setup(type, Profile().GetTempSuperPreBooster(type));
    }
}

void PopupMapDetails::AddPreBooster(PreBoosterType type) {
    SoundManager::Instance()->PlayButtonClick();
    OpenPopupOver<PopupBuyPrebooster>(UIID::BUY_PREBOOSTER, type);
}

void PopupMapDetails::UsePreBooster(PreBoosterType type) {
    SoundManager::Instance()->PlayButtonClick();
    UpdatePreBoosterInfo(type);
    Profile().UsePreBooster(type, true);
    UpdatePreBooster();
}

void PopupMapDetails::UnUsePreBooster(PreBoosterType type) {
    SoundManager::Instance()->PlayButtonClick();
    Profile().UsePreBooster(type, false);
    UpdatePreBooster();
}

void PopupMapDetails::UpdatePreBoosterInfo(PreBoosterType type) {
    // A fade still running from an earlier tap would keep writing the alpha and then hide the
    // label in the middle of the new text.
    StopAllRoutines();
    m_LabelPreBoosterInfo->SetText(Catalogue().GetPreBoosterPackagedInfo(type)->GetDescription());
    Start(ShowInfo());
}

Routine PopupMapDetails::ShowInfo() {
    m_LabelPreBoosterInfo->SetActive(true);
    co_await FadeInfo(0, 1, kInfoFadeIn);
    co_await Yielders::Get(kInfoHold);
    co_await FadeInfo(1, 0, kInfoFadeOut);
    m_LabelPreBoosterInfo->SetActive(false);
}

Routine PopupMapDetails::FadeInfo(float from, float to, float seconds) {
    for (float time = 0; time < seconds;) {
        // Time moves on before t is computed, so the last pass clamps to 1 and the label ends
        // exactly at the target. In the two second fade-out, 0.5 s gives t = 0.25, eased to about
        // 0.16, so alpha is about 0.84.
        time += Time::Delta();
        const float t = Clamp01(time / seconds);
        m_LabelPreBoosterInfo->SetAlpha(Lerp(from, to, t * t * (3 - 2 * t)));
        co_await WaitFrame();
    }
}

}  // namespace q7
