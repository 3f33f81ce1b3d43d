/*
 * Paints one mission row at a time, taking the gold from the catalogue and the held stars from the
 * profile.
 */
#include "battle/popups/MissionRows.h"

#include "battle/popups/PopupTools.h"

namespace q7 {

void MissionRows::ShowAmount(int mission, int level, GameMode mode) const {
    const int gold = Catalogue().GetMissionReward(level, mode, static_cast<MissionTargetID>(mission));
    Amount(mission)->GetComponentInChildren<Text>(true)->SetNumber(gold);
}

bool MissionRows::Fill(int mission, int level, GameMode mode) const {
    // A progress value of 1 means the star is held; at() throws if the mission is outside the
    // list.
    const bool isHeld = Profile().GetStarProgressByLevelAndMode(level, mode).at(mission) == 1;
    ShowAmount(mission, level, mode);
    labels.at(mission)->color = isHeld ? BattleColor::kYellow : kWhite;
    stars.at(mission)->SetActive(isHeld);
    return isHeld;
}

void MissionRows::ShowReceived(int mission, bool received) const {
    ReceivedMark(mission)->SetActive(received);
    Amount(mission)->SetActive(!received);
}

}  // namespace q7
