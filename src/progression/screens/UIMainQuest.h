/// A row of the main-quest panel. Its "Reset" clip must call OnReset, or a claim leaves the panel locked.
#pragma once

#include <memory>

#include "progression/claims/ClaimRow.h"

namespace q7 {

class Animator;
class BaseQuest;
class Button;
class Image;
class Text;
class UIProgressBar;

class UIMainQuest : public ClaimRow {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    void Setup(std::shared_ptr<BaseQuest> quest);
    void UpdateProgressBar(float fraction);
    void OnClaim();
    /// Buys the quest's completion with gems.
    void OnFinishQuest();
    /// Shows the quest that has taken the claimed one's place.
    void OnReset();

private:
    void Replace(Button& pressed);
    void OnRewardEffectEnd() override;

    Ref<Animator> m_Animator;
    Ref<Button> m_ButtonClaim, m_ButtonFinish;
    Ref<Image> m_ImageReward, m_ImageRequiredItem;
    Ref<UIProgressBar> m_UIProgressBar;
    Ref<Text> m_TextDescription, m_TextRewardAmount, m_TextFinishPrice;

    std::shared_ptr<BaseQuest> m_MainQuest;
    /// The row still shows the quest before m_MainQuest.
    bool m_IsReplacing = false;
};

}  // namespace q7
