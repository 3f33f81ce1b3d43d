#pragma once

#include <vector>

#include "battle/results/ResultPopup.h"

namespace q7 {

class UIMainQuestIngame;

/// The results of the campaign and the endless mode, which also list the main quests and mark doubled gold.
class RunResultPopup : public ResultPopup {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnClose() override;
    void OnOpenUpgradeShop() override;

    void InitMainQuest();
    void OnShowCrossAds();
    void OnHideCrossAds();

protected:
    void ResetCounters();
    /// Kills, score, time and gold, with a breath between them.
    Routine CountAll(std::string_view killSuffix);

private:
    /// Its children mark permanent double gold and the double-coin pre-booster.
    Ref<SceneObject> _LayoutX2;
    std::vector<Ref<UIMainQuestIngame>> m_UIMainQuestIngames;
};

}  // namespace q7
