/// The drawer at the main menu's left edge with the three main quests. It opens by itself when one is completed.
#pragma once

#include "core/ui/UICanvas.h"

namespace q7 {

class Animator;
class Button;
class UIMainQuest;

class PanelMainQuest : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    void Setup(bool autoOpen);
    void OnOpenMainQuest() { SetOpen(true); }
    /// Does nothing between a claim and the end of its row's animation.
    void OnCloseMainQuest();
    void OnClickOpenMainQuest();
    void LockMainQuestPanel() { IsLockedPanel = true; }
    void UnlockMainQuestPanel() { IsLockedPanel = false; }
    bool IsOpen() const { return m_PanelBlack->IsActiveSelf(); }

    bool IsLockedPanel = false;

private:
    void SetOpen(bool open);

    std::vector<Ref<UIMainQuest>> m_UIMainQuests;
    Ref<Animator> m_MainQuestAnimator;
    Ref<Button> m_ButtonMainQuest;
    Ref<SceneObject> m_Notification, m_PanelBlack;

    float m_CheckingCooldownTime = 0;
};

}  // namespace q7
