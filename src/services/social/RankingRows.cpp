/*
 * Fills the rows of the three ranking boards from a rank, a name and columns that arrive as ready
 * text. The setters go through ShowPlayer first, which derives the suffix, the background and the
 * medal from the rank, and then write their own columns straight to the widgets. Rows hold no copy
 * of the data, so refilling one is just another call.
 */
#include "services/social/RankingRows.h"

#include "data/GameText.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ServiceText.h"

namespace q7 {

void RankingRow::Describe(Fields& fields) {
    fields("RankNo", RankNo);
    fields("RankBackground", RankBackground);
    fields("PlayerName", PlayerName);
    fields("Background", Background);
    fields("backgrounds", backgrounds);
    fields("rankBackgrounds", rankBackgrounds);
}

// The rank is compared as text: "1" takes place 0 and reads "1ST", while "4" matches none of the
// three and takes place 3, "4TH".
bool RankingRow::ShowPlayer(const std::string& rank, std::string_view name) {
    constexpr std::array kSuffixes{"ST", "ND", "RD", "TH"};
    constexpr size_t kOther = 3;
    constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    const size_t place = rank == "1" ? 0 : rank == "2" ? 1 : rank == "3" ? 2 : kOther;

    RankNo->SetText(rank + kSuffixes[place]);
    PlayerName->SetText(name);
    Background->sprite = backgrounds[place];
    // There are four backgrounds but three medals, so place 3 is brought down to 2: lower ranks
    // borrow the third medal.
    RankBackground->sprite = rankBackgrounds[std::min(place, kOther - 1)];
    // White is set as well as grey, or a refilled row would keep the tint of its earlier rank.
    RankBackground->color = place == kOther ? kGrey : kWhite;
    return place != kOther;
}

void GameRankingPlayerItem::Describe(Fields& fields) {
    RankingRow::Describe(fields);
    fields("Avatar", Avatar);
    fields("Icon", Icon);
    fields("StarCollected", StarCollected);
    fields("BestEndlessArchived", BestEndlessArchived);
}

void GameRankingPlayerItem::SetPlayerRankingInfo(const Sprite& flag, const std::string& rank, std::string_view name,
                                                 std::string_view stars, const std::string& endless) {
    ShowPlayer(rank, name);
    // An empty flag leaves the icon as it was.
    if (flag) Icon->sprite = flag;
    StarCollected->SetText(GameText(ServiceText::kEndless) + " " + endless);
    BestEndlessArchived->SetText(stars);
}

void RankingPlayerItem::Describe(Fields& fields) {
    RankingRow::Describe(fields);
    fields("RankIcon", RankIcon);
    fields("WinRate", WinRate);
    fields("PvPPoint", PvPPoint);
}

void RankingPlayerItem::SetPlayerRankingInfo(const Sprite& icon, const std::string& rank, std::string_view name,
                                             const std::string& winRate, std::string_view points) {
    // This board hides the medal below the third rank, so the grey one is not seen here.
    RankBackground->SetEnabled(ShowPlayer(rank, name));
    RankIcon->sprite = icon;
    // Cuts and does not round: "66.67" becomes "66.6". A shorter text such as "50" stays whole.
    WinRate->SetText(GameText(ServiceText::kWinRate) + " " + winRate.substr(0, 4) + " %");
    PvPPoint->SetText(points);
}

void BossRankingPlayerItem::Describe(Fields& fields) {
    RankingRow::Describe(fields);
    fields("Flag", Flag);
    fields("DamageDealed", DamageDealed);
}

void BossRankingPlayerItem::Setup(const std::string& rank, std::string_view name, std::string_view damage,
                                  const Sprite& flag) {
    ShowPlayer(rank, name);
    Flag->sprite = flag;
    DamageDealed->SetText(damage);
}

}  // namespace q7
