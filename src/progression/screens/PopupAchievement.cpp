/*
 * Brings the achievement list up to date each time the tab is enabled: it adds lacking rows,
 * assigns the achievements by current child order, then sorts.
 */
#include "progression/screens/PopupAchievement.h"

#include "progression/ScreenTools.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/screens/AchievementItem.h"

namespace q7 {

void PopupAchievement::Describe(Fields& fields) {
    fields("_AchievementGroup", _AchievementGroup);
    fields("_AchievementChil", _AchievementChil);
}

void PopupAchievement::OnEnable() {
    const auto& achievements = ProfileManager::Instance()->m_AchievementManager->GetAchievements();
    // Existing rows are reused: 8 rows for 10 achievements lead to 2 new ones.
    for (int made = _AchievementGroup->ChildCount(); made < std::ssize(achievements); ++made) {
        _AchievementChil.Instantiate(_AchievementGroup);
    }
    // A copy of the list, since checking a row may move it.
    const auto rows = _AchievementGroup->GetComponentsInChildren<AchievementItem>(true);
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetAchievement(achievements.at(i)->id);
    // Has to follow SetAchievement, which hides the claim button that this call may show.
    for (const Ref<AchievementItem>& row : rows) row->CheckAchievement();
    PopInChildren(*_AchievementGroup);
}

}  // namespace q7
