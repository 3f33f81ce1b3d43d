/// Offers two rewards for watching a video. It closes after ten seconds, watched or not.
#pragma once

#include "core/ui/UICanvas.h"
#include "services/offers/RewardVideoPackage.h"

namespace q7 {

class Button;
class Image;
class Text;

class PopupRewardVideo : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnClose() override;

    void Setup(const RewardVideoPackage& package, Callback closed);

private:
    void OnWatch();
    void OnWatchSuccess();
    void GrantSecondReward();
    void ShowSecondReward(Image& picture, int amount);

    Ref<Button> m_ButtonWatchVideo;
    Ref<Image> m_ImageFirstRewards, m_ImageSecondRewards;
    Ref<Text> m_TextTimeLeft, m_TextFirstRewardAmountBefore, m_TextSecondRewardDes, m_TextSecondRewardsAmountBefore;
    /// The view after the video.
    Ref<SceneObject> m_PanelReward, m_SecondReward;
    Ref<Image> m_ImageGem2, m_ImagePiece2, m_ImageNormal2;
    Ref<Text> m_TextFirstRewardAmountAfter, m_TextSecondRewardAmountAfter;

    ItemPackage m_First, m_Second;
    bool IsWatch = false;
    float m_TimeLeft = 0;
};

}  // namespace q7
