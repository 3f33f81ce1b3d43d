/// One achievement for each row of "Data/Achievement".
#pragma once

#include <memory>
#include <vector>

#include "progression/achievements/Achievement.h"

namespace q7 {

class AchievementManager : public Subject {
public:
    // Rebuilds everything from the catalogue and the profile, so pointers obtained from
    // GetAchievementByID earlier no longer hold.
    void Load();
    Achievement* GetAchievementByID(int id) const;
    const std::vector<std::unique_ptr<Achievement>>& GetAchievements() const { return m_AchievementList; }
    bool AnyToClaim() override;

    // Owns the achievements; the inherited observers only point to them.
    std::vector<std::unique_ptr<Achievement>> m_AchievementList;
};

}  // namespace q7
