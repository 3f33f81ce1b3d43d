/// A row of the online rewards.
#pragma once

#include "data/catalogue/RewardPackages.h"
#include "progression/claims/ClaimRow.h"

namespace q7 {

class Button;
class Image;
class Text;

class UIOnlineReward : public ClaimRow {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// `id` counts from 1.
    void Setup(int id, const OnlinePackage& package);
    void OnClaim();

private:
    // Compares against m_Package, so the answer means something only after Setup.
    bool IsReached() const;
    void UpdateStatus();

    Ref<Image> m_ImageReward;
    Ref<Button> m_ButtonClaim;
    Ref<SceneObject> m_ImageClaimed;
    Ref<Text> m_LabelTime, m_LabelRewardAmount;

    // Stays 0 until Setup runs, which matches no row.
    int m_ID = 0;
    // A copy, so the row does not depend on how long the caller's package lives.
    OnlinePackage m_Package;
};

}  // namespace q7
