/*
 * Credits the gems to the profile under the watched-video channel, then shows the message with the
 * gem icon.
 */
#include "services/ads/VideoGems.h"

#include "battle/popups/PopupTools.h"
#include "core/flow/GameManager.h"
#include "data/profile/ProfileManager.h"
#include "menus/common/MenuKeys.h"

namespace q7 {

void GrantVideoGems() {
    // Feeds both calls, so the message names the amount paid.
    constexpr int kGems = 20;
    ProfileManager::Instance()->AddGem(kGems, CURRENCY_CHANNEL::WATCH_VIDEO);
    ShowReceivedMessage(kGems, MenuText::kGems, GameManager::Instance()->m_GemIcon);
}

}  // namespace q7
