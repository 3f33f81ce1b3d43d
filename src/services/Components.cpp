/*
 * Hands the component types of the service screens to the registry as template arguments, in
 * groups that roughly follow the folders of the includes. It holds no state and does nothing else,
 * so the work here is keeping the lists in step with the classes.
 */
#include "services/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/ads/AdsAll.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsNetwork.h"
#include "services/ads/InterMyAds.h"
#include "services/ads/MyAds.h"
#include "services/crosspromo/AdListManager.h"
#include "services/crosspromo/CrossAdsManager.h"
#include "services/crosspromo/FloatAdManager.h"
#include "services/offers/DailySaleMananager.h"
#include "services/offers/OfferViews.h"
#include "services/offers/PopupDailyBenefit.h"
#include "services/offers/PopupRewardVideo.h"
#include "services/offers/PopupSpecialOffer.h"
#include "services/offers/PopupSpecialPack.h"
#include "services/offers/PopupSubcription.h"
#include "services/offers/StarterPack.h"
#include "services/shop/PopupInAppManager.h"
#include "services/shop/PopupRewards.h"
#include "services/shop/ShopRows.h"
#include "services/shop/UIIAPPackage.h"
#include "services/social/FlagManager.h"
#include "services/social/MyImageLoader.h"
#include "services/social/PlayerAvatar.h"
#include "services/social/PopupBossRank.h"
#include "services/social/PopupGameRankingBoard.h"
#include "services/social/PopupInviteFriends.h"
#include "services/social/PopupRankingBoard.h"
#include "services/social/PopupRegisterName.h"
#include "services/social/RankingRows.h"
#include "services/standins/StandIns.h"
#include "services/standins/SystemDialog.h"
#include "services/vip/PopupVipRank.h"
#include "services/vip/ScrollSnapRect.h"

namespace q7 {

// A new component needs its header above and its type in one of these calls. Names must be spelled
// as the classes declare them, which includes DailySaleMananager, PopupSubcription and
// IAPDesposit.
void RegisterServicesComponents(ComponentRegistry& registry) {
    // These are separate components that find one another through static instances: AdsManager
    // passes requests to AdsAll, which turns to AdsNetwork and then to InterMyAds.
    registry.Add<AdsManager, AdsAll, AdsNetwork, MyAds, InterMyAds>();
    // CrossAdsItem has no include of its own name; like several row types below, it comes in
    // through another of the headers above.
    registry.Add<CrossAdsManager, FloatAdManager, AdListManager, CrossAdsItem>();
    registry.Add<PopupInAppManager, PopupRewards, IAPDesposit, IAPDoubleCoin, IAPReselect, IAPExchange,
                 UIItemIAPPackage, UIIAPPackage>();
    registry.Add<DailySaleMananager, StarterPack, PopupSpecialOffer, UISpecialOfferSale, PopupSpecialPack,
                 PopupSubcription, PopupDailyBenefit, PopupRewardVideo>();
    registry.Add<UISpecialOfferDouble, UIPremiumSub7Days, UIPremiumSub30Days, UIVipBenefit>();
    registry.Add<PopupVipRank, ScrollSnapRect>();
    registry.Add<PopupGameRankingBoard, GameRankingPlayerItem, PopupRankingBoard, RankingPlayerItem, PopupBossRank,
                 BossRankingPlayerItem>();
    registry.Add<FlagManager, Flags, PopupInviteFriends, FriendPlayerItem, PopupRegisterName, PlayerAvatar,
                 MyImageLoader>();
    registry.Add<StandIns, SystemDialog>();
}

}  // namespace q7
