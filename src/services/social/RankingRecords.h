/// The entries that a ranking service would deliver.
#pragma once

#include <string>
#include <vector>

namespace q7 {

struct GameRankUserJson {
    std::string Id;
    int RankNo = 0;
    std::string PlayerName;
    int StarCollected = 0;
    int BestEndlessArchived = 0;
    std::string countryCode;
};

/// RankIcon and PvPPoint hold whole numbers.
struct PvPRankUserJson {
    std::string Id, RankIcon, RankNo, PlayerName, WinRate, PvPPoint;
};

struct PvPRankUserCollection {
    std::vector<PvPRankUserJson> UserData;
};

}  // namespace q7
