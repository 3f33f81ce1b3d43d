/// The currency bar. Rewards fly to its icons.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Button;
class Text;

class UIHudMainMenu : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    // Fills the labels at once, without waiting for the next update event.
    void OnEnable() override { Refresh(); }
    void OnFirstFrame() override;
    void OnLateFrame() override;

    // The navigation bar listens for these two events and opens the shop at the matching goods.
    void OnIAPGold() { AskForShop(_btIapGold, "OpenIAPGold"); }
    void OnIAPGem() { AskForShop(_btIapGem, "OpenIAPGem"); }
    void DisableTouchButton();
    void EnableTouchButton();

private:
    void Refresh();
    void PingOn(const char* event, Ref<SceneObject> icon);
    void AskForShop(Ref<Button> button, const char* event);

    Ref<Text> m_LabelStar, m_LabelGold, m_LabelDiamond;
    Ref<Button> _btIapGold, _btIapGem;
    // OnCreate calls GetComponent on each icon, so all three must be set before it runs.
    Ref<SceneObject> m_ImageGold, m_ImageGem, m_ImageStar;
    /// Over every popup.
    bool m_IsFloating = false;
};

}  // namespace q7
