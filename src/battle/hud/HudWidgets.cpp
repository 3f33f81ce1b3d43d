/*
 * Five HUD widgets with moving parts, plus the count-down panel. Describe gives each its scene
 * parts under fixed names, and the other methods write colours, fills, texts or visibility into
 * them. Most wait to be called, while the shield label moves itself in the late frame and the kill
 * counter reads the profile on each frame. The two banner widgets expose a method by name and
 * start a skeleton held by the in-game panel.
 */
#include "battle/hud/HudWidgets.h"

#include "battle/hud/PanelIngame.h"
#include "core/ui/GUIManager.h"
#include "data/GameText.h"
#include "data/profile/PlayerProfile.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace q7 {

void UIHpBar::Describe(Fields& fields) {
    fields("m_Background", m_Background);
    fields("m_ProgresBar", m_ProgresBar);
    fields("m_Color1", m_Color1);
    fields("m_Color2", m_Color2);
    fields("m_Color3", m_Color3);
    fields("m_Color4", m_Color4);
    fields("m_Color5", m_Color5);
}

// Splits 0 to 100 into four bands and blends the colours at the ends of the band. At 60, quarters
// is 2.4 and band is 2, so the colour lies 0.4 of the way from m_Color3 to m_Color2, and the fill
// is 0.6.
void UIHpBar::SetCurrentHpBar(float percent) {
    const std::array stops{m_Color5, m_Color4, m_Color3, m_Color2, m_Color1};
    const float quarters = Clamp01(percent / 100) * 4;
    // At 100 the cast gives 4, and stops[5] would lie past the end; capped at 3, the blend runs
    // fully to m_Color1.
    const int band = std::min(static_cast<int>(quarters), 3);
    m_Background->color = m_ProgresBar->color = Lerp(stops[band], stops[band + 1], quarters - static_cast<float>(band));
    m_ProgresBar->fillAmount = quarters / 4;
}

void UIShieldTime::Describe(Fields& fields) {
    fields("m_ShieldTimeText", m_ShieldTimeText);
}

void UIShieldTime::OnLateFrame() {
    if (IsShieldTime && m_Owner) SetPosition(m_Owner->Position());
}

void UIShieldTime::SetShieldTimePer(int percent) {
    m_ShieldTimeText->SetText(std::to_string(percent) + "%");
}

void UIShieldTime::SetActiveShieldTime(bool active) {
    IsShieldTime = active;
    SetActive(active);
}

void UIDestroyedEnemy::Describe(Fields& fields) {
    fields("m_LabelDestroyed", m_LabelDestroyed);
}

void UIDestroyedEnemy::OnFrame() {
    m_LabelDestroyed->SetNumber(Profile().m_LastDestroyedEnemyAmount);
}

void UIPvPWarning::Describe(Fields& fields) {
    fields("m_TextWarning", m_TextWarning);
}

void UIPvPWarning::Setup(bool isWin) {
    m_TextWarning->SetText(GameText(isWin ? kOpponentHasTime : kYouHaveTime));
}

void UIWinText::Describe(Fields& fields) {
    fields.Method("OnPlayStartAnim", this, &UIWinText::OnPlayStartAnim);
}

// Plays the intro only. The handler that PanelIngame::LoopAfterIntro adds to this rig moves on to
// "victory2" when it completes.
void UIWinText::OnPlayStartAnim() {
    GUIManager::Instance()->GetPanelIngame()->m_WinEffect->Play("victory1");
}

void UIDefeateText::Describe(Fields& fields) {
    fields.Method("OnPlayStartAnim", this, &UIDefeateText::OnPlayStartAnim);
}

void UIDefeateText::OnPlayStartAnim() {
    GUIManager::Instance()->GetPanelIngame()->m_DefeatEffect->Play("defeat1");
}

void PanelCountDown::Describe(Fields& fields) {
    fields("text1", text1);
    fields("text2", text2);
    fields("text3", text3);
    fields("textFinal", textFinal);
}

// Runs on both enable and disable, so a run cut short leaves no later text visible for the next
// one. Unset texts are skipped.
void PanelCountDown::Rewind() {
    for (SceneObject* text : {text1.Get(), text2.Get(), text3.Get(), textFinal.Get()}) {
        if (text) text->SetActive(text == text1.Get());
    }
}

}  // namespace q7
