/*
 * Works out levels, ranks and piece targets of one part, with rank data read from the catalogue at
 * each call.
 */
#include "data/profile/MachinePart.h"

#include "data/Lookup.h"
#include "data/catalogue/GameData.h"

namespace q7 {
namespace {

const MachineRankConfig* RankAbove(int rank) {
    return FindInMap(Catalogue().m_MachineRankConfigs, rank + 1);
}

}  // namespace

void MachinePart::Init() {
    // The higher cap belongs to parts that are owned and above rank 1.
    if (level != 0 && rank > 1) maxLevel = kMaxRankedLevel;
}

void MachinePart::LevelUp(int levels) {
    // With a cap of 40, level 38 plus 5 stops at 40; level 3 minus 5 stops at 1.
    level = std::max(1, std::min(SaturatingAdd(level, levels), maxLevel));
}

bool MachinePart::IsGoodToRankUp() const {
    return RankAbove(rank) && piece >= GetNextRankTarget();
}

void MachinePart::RankUp() {
    if (!RankAbove(rank)) return;
    // The target depends on the rank, so the pieces have to be taken before the rank goes up.
    piece = std::max(0, piece - GetNextRankTarget());
    ++rank;
    maxLevel = kMaxRankedLevel;
}

int MachinePart::GetNextRankTarget() const {
    const MachineRankConfig* next = RankAbove(rank);
    return next ? next->targetPiece : 0;
}

std::string MachinePart::GetProgressRankString() const {
    return fmt::format("{}/{}", piece, GetNextRankTarget());
}

float MachinePart::GetRankProgress() const {
    const int target = GetNextRankTarget();
    // A target of 0 means there is no next rank, and dividing by it must be avoided.
    return target == 0 ? 0 : static_cast<float>(piece) / static_cast<float>(target);
}

std::string MachinePart::GetName() const {
    return Catalogue().GetMachineTitle(partType, id);
}
std::string MachinePart::GetCurrentRankTitle() const {
    return Catalogue().GetRankTiltle(rank);
}
std::string MachinePart::GetNextRankTitle() const {
    return Catalogue().GetRankTiltle(rank + 1);
}
int MachinePart::GetRankValue() const {
    return Catalogue().GetRankChangedValue(rank);
}
std::string MachinePart::GetSkinNameByRank() const {
    return GameData::GetSkinLetterByRank(rank);
}

}  // namespace q7
