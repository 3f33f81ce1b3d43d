/*
 * Shows delivered users as rows, sorted and numbered, beside a row for the player. OnEnable opens
 * the world tab and puts both tabs into their loading state; each delivery then clears and fills
 * its own tab, whichever one is open. The player's row is rewritten on opening and after each
 * successful delivery.
 */
#include "services/social/PopupGameRankingBoard.h"

#include "core/flow/GameManager.h"
#include "data/GameText.h"
#include "data/profile/PlayerProfile.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ServiceText.h"
#include "services/social/FlagManager.h"
#include "services/social/RankingRows.h"

namespace q7 {
namespace {

constexpr std::string_view kNoId = "-1";
constexpr std::string_view kAnonymous = "Need to login Facebook";

// The placeholder name counts only with an id of five characters or more; an empty id or "-1" is
// enough by itself.
bool IsAnonymous(const GameRankUserJson& user) {
    return user.Id.empty() || user.Id == kNoId || (user.Id.size() >= 5 && user.PlayerName == kAnonymous);
}

}  // namespace

void PopupGameRankingBoard::Describe(Fields& fields) {
    RankingBoard::Describe(fields);
    fields("m_MyInfo", m_MyInfo);
    fields("m_NationName", m_NationName);
    fields("m_NationFlag", m_NationFlag);
}

void PopupGameRankingBoard::OnEnable() {
    // Has to come before OpenTab, because it resets the rank to "..." and OpenTab then writes the
    // known one.
    LoadMyInfo();
    OpenTab(GlobalRankingTab);
    CurrentRankingTab.ShowLoading();
    GlobalRankingTab.ShowLoading();
}

void PopupGameRankingBoard::OnFirstFrame() {
    RankingBoard::OnFirstFrame();
    const std::string& country = FlagManager::Instance()->GetMyContryName();
    m_NationName->SetText(country == kUnknownCountry ? GameText(ServiceText::kUnknownCountry) : country);
    m_NationFlag->sprite = FlagManager::Instance()->GetMyContryFlag();
}

void PopupGameRankingBoard::Deliver(const Tab& tab, Delivery users) {
    // A failed delivery is shown like an empty one: the old rows go and the empty message appears.
    // The null test comes first, so users is not dereferenced without a value.
    tab.ShowLoaded(!users || users->empty());
    if (!users) return Log::Debug("Connection error");
    Log::Debug("User data count = {}", users->size());

    const FlagManager& flags = *FlagManager::Instance();
    // Stars decide and the endless score breaks ties: (50, 3), (40, 20), (50, 9) become (50, 9),
    // (50, 3), (40, 20). Full ties keep the delivered order.
    std::ranges::stable_sort(*users, std::greater(), [](const GameRankUserJson& user) {
        return std::pair(user.StarCollected, user.BestEndlessArchived);
    });
    int rank = 0;
    for (const GameRankUserJson& user : *users) {
        // Skipped users take no rank, so the numbers on the country tab count only its own rows.
        // The tab is recognised by address and must be the member itself, not a copy.
        if (IsAnonymous(user) || (&tab == &CurrentRankingTab && user.countryCode != flags.GetMyContryCode())) continue;
        const auto row = PlayerInfoPrefab.Instantiate<GameRankingPlayerItem>(tab.content);
        row->SetPlayerRankingInfo(flags.GetCountryFlag(user.countryCode.empty() ? kUnknownCountry : user.countryCode),
                                  std::to_string(++rank), user.PlayerName, std::to_string(user.StarCollected),
                                  std::to_string(user.BestEndlessArchived));
        GameManager::Instance()->GetProfilePictureById(user.Id, row->Avatar);
    }
    // FinishDelivery must follow, as it puts back the rank that this call overwrites with "...".
    LoadMyInfo();
    FinishDelivery(tab);
}

void PopupGameRankingBoard::LoadMyInfo() {
    const PlayerProfile& profile = Profile();
    // A player who has no name yet is told, in their language, what would give them one.
    const std::string name = Platform::Settings().GetString("PlayerName", kAnonymous);
    m_MyInfo->SetPlayerRankingInfo(FlagManager::Instance()->GetMyContryFlag(), "...",
                                   name == kAnonymous ? GameText(ServiceText::kLoginFacebook) : name,
                                   std::to_string(profile.GetTotalStar()),
                                   std::to_string(profile.m_EndlessHighestScores));
    if (profile.m_FacebookID != kNoId)
        GameManager::Instance()->GetProfilePictureById(profile.m_FacebookID, m_MyInfo->Avatar);
}

// A rank of -1 means that none is known.
void PopupGameRankingBoard::ShowOwnRank(int rank) {
    m_MyInfo->RankNo->SetText(rank == -1 ? "..." : std::to_string(rank));
}

}  // namespace q7
