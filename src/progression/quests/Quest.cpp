/*
 * Keeps a quest's counter and reports it as text or as a fraction of the target.
 */
#include "progression/quests/Quest.h"

#include <algorithm>

#include "data/profile/Bounds.h"

namespace q7 {

void Quest::OnCollect(int amount) {
    // Keeps the count from 0 to the target: 98 of 100 plus 5 gives 100. The saturating sum keeps a
    // huge amount from wrapping round to a negative count.
    collected = std::max(0, std::min(SaturatingAdd(collected, amount), targetNumber));
}

std::string Quest::GetProgressString() const {
    return std::to_string(collected) + "/" + std::to_string(targetNumber);
}

float Quest::GetProgress() const {
    // A target of 0 reads as done and avoids a division by zero.
    return targetNumber == 0 ? 1 : static_cast<float>(collected) / static_cast<float>(targetNumber);
}

void Quest::SetTarget(MissionTargetID target, int number) {
    targetID = target;
    targetNumber = number;
}

}  // namespace q7
