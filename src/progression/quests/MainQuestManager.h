/// The three main quests. A claimed one is replaced at once, and they grow with the main-quest level.
#pragma once

#include <memory>
#include <vector>

#include "progression/quests/BaseQuest.h"

namespace q7 {

class MainQuestManager : public Subject {
public:
    static constexpr int kSlots = 3;

    /// Takes up the profile's list, filling it to three.
    void LoadMainQuest(std::vector<std::shared_ptr<BaseQuest>>& saved);
    /// Returns the quest that takes its place.
    std::shared_ptr<BaseQuest> ClaimMainQuest(const BaseQuest& claimed);
    /// Also raises "UpdateMainQuestContent".
    void Notify(MissionTargetID id, const std::string& info) override;
    static std::shared_ptr<BaseQuest> GetRandomMainQuest(int rank, const std::vector<int>& excludedKinds);
    static ItemPackage GetRewards(int level, int rank);

    std::vector<std::shared_ptr<BaseQuest>> m_MainQuests;

private:
    std::vector<int> CurrentKinds() const;
};

}  // namespace q7
