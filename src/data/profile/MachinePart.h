#pragma once

#include <string>

#include "data/ActorKinds.h"
#include "data/profile/Bounds.h"

namespace q7 {

/// A main ship, sub-ship or core power that the player owns, or holds pieces of.
class MachinePart {
public:
    static constexpr int kMaxLevel = 40;
    static constexpr int kMaxRankedLevel = 60;

    /// Restores what is derived from the rank.
    void Init();
    void LevelUp(int levels);
    void LevelDown(int levels) { LevelUp(-levels); }
    void AddPiece(int pieces) { piece = SaturatingAdd(piece, pieces); }
    bool IsGoodToRankUp() const;
    /// Takes as many of the needed pieces as there are: a rank can also be bought with gems.
    void RankUp();

    /// Pieces needed for the next rank; 0 at the top rank.
    int GetNextRankTarget() const;
    std::string GetProgressRankString() const;
    float GetRankProgress() const;
    std::string GetName() const;
    std::string GetCurrentRankTitle() const;
    std::string GetNextRankTitle() const;
    int GetRankValue() const;
    std::string GetSkinNameByRank() const;
    int GetMilestoneLevel() const { return level / 10 + 1; }
    int CountRank() const { return piece < 80 ? piece / 40 + 1 : 2; }

    int id = 0;
    int level = 0;  ///< 0 while only pieces are held.
    int maxLevel = kMaxLevel;
    int piece = 0;
    int rank = 1;
    PartType partType = PartType::MAIN;
};

}  // namespace q7
