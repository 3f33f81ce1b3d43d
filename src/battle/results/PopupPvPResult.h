#pragma once

#include "battle/results/ResultPopup.h"
#include "data/GameModes.h"

namespace q7 {

class Image;

/// The result of a duel. A lost duel opens it without Setup.
class PopupPvPResult : public ResultPopup {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnStartOpen() override;
    void OnOpenUpgradeShop() override;

    /// No duel is played for a stake, so there is no reward to show.
    void Setup(bool isWin, int /*rewardAmount*/) { _IsWin = isWin; }
    /// Shows the points and the stake that were won or lost.
    void SetupPvPRewards(int pvpPoint, int rewardAmount, BettingMode mode);

private:
    Routine CountUp() override;

    Ref<Button> _nxtMatch;
    Ref<SceneObject> m_PanelRewards;
    Ref<Text> m_TextPvPPoint, m_TextRewards, m_TextCurrencyName;
    Ref<Image> m_ImageReward;
};

}  // namespace q7
