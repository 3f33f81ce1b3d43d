/// A row of the daily tab.
#pragma once

#include <array>
#include <memory>

#include "engine/render/Sprite.h"
#include "progression/claims/ClaimRow.h"

namespace q7 {

// Names are enough here, as the header passes these types only to Ref and std::shared_ptr. Code
// that calls into them must include their own headers.
class BaseQuest;
class Button;
class Image;
class Text;
class UIProgressBar;

class UIDailyQuest : public ClaimRow {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup(std::shared_ptr<BaseQuest> quest);
    /// The fifth slot, before VIP rank 6.
    void SetLock();
    void OnClaim();

private:
    void UpdateStatus();
    // Overrides the ClaimRow hook. It is private here, so it is reached through the base and not
    // from a UIDailyQuest.
    void OnRewardEffectEnd() override;

    Ref<UIProgressBar> m_UIProgressBar;
    Ref<Image> m_ImageBackground, m_ImageMissionStatus, m_ImageBooster, m_ImageReward;
    Ref<Text> m_LabelQuestDescription, m_LabelRewardAmount, m_txtButtonClaim;
    Ref<Button> m_ButtonClaim;
    Ref<SceneObject> m_ImagePremiumIcon, m_PanelLock, m_CompletedTick;
    Color m_SuccessColor, m_NormalColor;
    /// Open, completed, claimed.
    std::array<Sprite, 3> m_ButtonClaimSprites;
    /// Open, done.
    std::array<Sprite, 2> m_MissionIconStatusSprites;

    // Shared ownership: the quest lives at least as long as the row points to it.
    std::shared_ptr<BaseQuest> m_DailyQuest;
};

}  // namespace q7
