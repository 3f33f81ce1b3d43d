/*
 * Plays the pop-in of the daily quest rows each time the tab is enabled.
 */
#include "progression/screens/PopupDailyQuest.h"

#include "progression/ScreenTools.h"

namespace q7 {

void PopupDailyQuest::Describe(Fields& fields) {
    fields("_DailyQuestGroup", _DailyQuestGroup);
}

void PopupDailyQuest::OnEnable() {
    PopInChildren(*_DailyQuestGroup);
}

}  // namespace q7
