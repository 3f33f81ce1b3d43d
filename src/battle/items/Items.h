#pragma once

#include "battle/items/IngameItem.h"

namespace q7 {

/// A coin.
class MiscItem : public IngameItem {
public:
    void Init() override;
    void Setup(MiscType type, int amount);

    MiscType m_MiscType = MiscType::GOLD;

private:
    float DriftSpeed() const override { return 5; }
    /// A coin keeps its one hover point.
    void OnHoverDone() override {}
};

/// Raises the ship's booster level, or starts super mode.
class PowerBoosterItem : public IngameItem {
public:
    static constexpr int kBooster = 1;
    static constexpr int kSuperBooster = 2;

    void Init() override;
    void Destroy() override;
    void Setup(int powerID);

    int m_PowerID = kBooster;

private:
    float DriftSpeed() const override { return 3; }
};

/// An epic box from the boss event.
class BossModeReward : public IngameItem {
public:
    void Init() override;

private:
    float DriftSpeed() const override { return 1; }
    bool SinksWhilePaused() const override { return true; }
};

/// Heals the ship. No drop rule places one, and the ship's ItemBody passes through it.
class RecoveryItem : public IngameItem {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Setup(int percentage) { m_RecoveryPercentage = percentage; }

    int m_RecoveryPercentage = 30;
};

}  // namespace q7
