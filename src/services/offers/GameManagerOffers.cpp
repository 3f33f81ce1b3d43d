/*
 * Puts together a reward of gold and one randomly drawn item and hands it to PopupRewardVideo with
 * the caller's callback. Nothing is paid out here: the popup grants the rewards once the video has
 * been watched.
 */
#include "core/flow/GameManager.h"
#include "core/ui/GUIManager.h"
#include "data/MissionTargetID.h"
#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "engine/base/Random.h"
#include "services/crosspromo/CrossAdsManager.h"
#include "services/offers/PopupRewardVideo.h"
#include "services/offers/RewardVideoPackage.h"

namespace q7 {
namespace {

/// The gold is that of passing the last level on this difficulty, times the multiplier.
constexpr GameMode kVideoDifficulty = GameMode::NORMAL;
constexpr int kVideoGoldMultiplier = 3;

// For GEM the amount of 1 is only a filler, as the popup draws the number of gems itself when it
// grants them.
ItemPackage DrawSecondReward() {
    const ChanceTable<Item> kinds{
        {Item::GEM, 30}, {Item::NORMAL_BOX, 10}, {Item::MAIN_PIECE, 10}, {Item::SUB_PIECE, 10}, {Item::CORE_PIECE, 10}};
    const Item kind = kinds.GetRandomItem();
    const bool isPiece = kind != Item::GEM && kind != Item::NORMAL_BOX;
    return {kind, isPiece ? Random::Range(2, 5) : 1};
}

}  // namespace

void GameManager::ShowRewardVideoOffer(Callback closed) {
    const int gold =
        Catalogue().GetMissionReward(Profile().GetLevelPass(), kVideoDifficulty, MissionTargetID::PASSED_LEVEL);
    // The order counts, since the popup reads the gold from place 0 and the drawn item from place
    // 1. A level reward of 200 gives 600 gold.
    RewardVideoPackage package;
    package.AddReward({Item::GOLD, kVideoGoldMultiplier * gold});
    package.AddReward(DrawSecondReward());

    if (const Ref<CrossAdsManager> ads = CrossAdsManager::Instance()) ads->HideFloatAds();
    GUIManager& gui = *GUIManager::Instance();
    const auto popup = gui.GetUICanvasByID<PopupRewardVideo>(UIID::REWARD_VIDEO);
    popup->Setup(package, std::move(closed));
    gui.ShowUIPopup(popup, false);
}

}  // namespace q7
