/*
 * Draws the pre-booster slots and runs the tap logic of the super ones. UIPreBooster only paints
 * the state and amount it is handed. UISuperPrebooster keeps its own counts of active and
 * remaining boosters, passes each change on to the profile, and repaints through
 * UpdateActiveState.
 */
#include "battle/loadout/PreBoosterWidgets.h"

#include "battle/loadout/PopupBuyPrebooster.h"
#include "battle/popups/PopupTools.h"
#include "core/widgets/UIImageState.h"

namespace q7 {

namespace {

constexpr float kSelectedScale = 1.2f;

}  // namespace

void UIPreBooster::Describe(Fields& fields) {
    fields("m_ButtonAdd", m_ButtonAdd);
    fields("m_ImageButton", m_ImageButton);
    fields("m_ImageAdd", m_ImageAdd);
    fields("m_ImageSelected", m_ImageSelected);
    fields("m_LabelAmount", m_LabelAmount);
    fields("m_ButtonAddSprites", m_ButtonAddSprites);
    fields("m_DisableColor", m_DisableColor);
}

// Sets every part of the look each time, so the states can follow one another in any order.
void UIPreBooster::SetState(State state) {
    const bool isEmpty = state == State::Empty;
    const bool isSelected = state == State::Selected;
    m_ImageButton->color = isEmpty ? m_DisableColor : kWhite;
    m_ImageButton->Self().SetLocalScale(Vec3(isSelected ? kSelectedScale : 1));
    m_ImageSelected->SetActive(isSelected);
    m_LabelAmount->SetActive(!isEmpty);
    m_ButtonAdd->SetActive(!isSelected);
    m_ImageAdd->sprite = m_ButtonAddSprites[isEmpty ? 1 : 0];
}

void UIPreBooster::SetAmount(int amount) {
    m_LabelAmount->SetNumber(amount);
}

void UISuperPrebooster::Describe(Fields& fields) {
    fields("m_PreboosterID", m_PreboosterID);
    fields("m_LabelRemaining", m_LabelRemaining);
    fields("m_ButtonActive", m_ButtonActive);
    fields("m_ButtonAdd", m_ButtonAdd);
    fields("m_ImageButton", m_ImageButton);
    fields("m_StateButtonSprites", m_StateButtonSprites);
    fields("m_ImageActiveLevels", m_ImageActiveLevels);
}

void UISuperPrebooster::OnCreate() {
    // Lets the slot reread its stock and limit on the event without another Setup, which would
    // reset the active count.
    EventManager::StartListening("UpdatePreBooster", {this, &UISuperPrebooster::UpdateRemainingPreBooster});
    m_ButtonActive->clicked.Add({this, &UISuperPrebooster::OnPressed});
    m_ButtonAdd->clicked.Add({this, [this] {
                                  // The count is read at the moment of the tap, so the button
                                  // opens the purchase popup only once the stock has run out.
                                  if (m_RemainingAmount <= 0) OnAddMore();
                              }});
}

void UISuperPrebooster::Setup(SuperPreBoosterType type, int remaining) {
    // The type has to be set before the refresh, which looks up both the limit and the stock by
    // it.
    m_PreboosterID = type;
    m_CurrentActive = 0;
    m_RemainingAmount = remaining;
    UpdateRemainingPreBooster();
}

void UISuperPrebooster::UpdateRemainingPreBooster() {
    m_MaxAmount = Profile().GetMaxCarriableSuperBooster(m_PreboosterID);
    m_RemainingAmount = Profile().GetTempSuperPreBooster(m_PreboosterID);
    UpdateActiveState();
}

// With a limit of 2 and a stock of 3, two taps activate one each and the third puts both back.
// With a stock of 1, the second tap already clears. With nothing in stock and nothing active, a
// tap does nothing.
void UISuperPrebooster::OnPressed() {
    if (m_RemainingAmount > 0 && m_CurrentActive < m_MaxAmount) {
        OnActive();
    } else if (m_CurrentActive > 0) {
        OnClear();
    }
}

void UISuperPrebooster::OnActive() {
    // Guards the limit for direct callers too; the stock must be above zero on entry, which
    // OnPressed has checked.
    if (m_CurrentActive >= m_MaxAmount) return;
    ++m_CurrentActive;
    --m_RemainingAmount;
    Profile().ActiveSuperBooster(m_PreboosterID, 1);
    UpdateActiveState();
}

void UISuperPrebooster::OnClear() {
    // Returns the active boosters and zeroes their count in one step: 2 active and 1 remaining
    // become 0 and 3.
    m_RemainingAmount += std::exchange(m_CurrentActive, 0);
    Profile().ClearActiveSuperBooster(m_PreboosterID);
    UpdateActiveState();
}

void UISuperPrebooster::OnAddMore() {
    OpenPopupOver<PopupBuyPrebooster>(UIID::BUY_PREBOOSTER, m_PreboosterID);
}

void UISuperPrebooster::UpdateActiveState() {
    // With a limit of 2 and 1 active, the first marker is lit, the second is shown unlit and the
    // rest are hidden.
    for (int i = 0; i < std::ssize(m_ImageActiveLevels); ++i) {
        m_ImageActiveLevels[i]->Show(i < m_MaxAmount);
        m_ImageActiveLevels[i]->Turn(i < m_CurrentActive);
    }
    m_LabelRemaining->SetText(m_RemainingAmount > 0 ? std::to_string(m_RemainingAmount) : "+");
    Turn(m_CurrentActive > 0);
}

void UISuperPrebooster::Turn(bool on) {
    SetNativeSprite(m_ImageButton, m_StateButtonSprites[on ? 0 : 1]);
}

}  // namespace q7
