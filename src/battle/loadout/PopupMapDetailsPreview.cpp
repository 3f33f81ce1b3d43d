/*
 * Dresses the preview with the parts the profile has in use. Each loader turns a part's id, level
 * and rank into a list index, an animation name or a sprite name, then shows the match and hides
 * its siblings. The bullet sprites chosen here are kept in the popup's public fields for the ships
 * that fire them.
 */
#include <algorithm>

#include "battle/loadout/PopupMapDetails.h"
#include "battle/popups/PopupTools.h"
#include "battle/showcase/UISubShips.h"
#include "combat/ship/ShieldAura.h"
#include "engine/animation/Skeleton.h"

namespace q7 {

namespace {

constexpr int kTopTier = 5;
/// Its bullets have no picture for each booster level.
constexpr int kHomingShip = 4;
/// Its bullets have a picture for each tier.
constexpr int kTracerFighter = 2;

int TierOfUsed(PartType type) {
    // Ten levels make a tier: levels 1 to 10 give 1, level 11 gives 2, and 41 and above stay at 5.
    return std::min(kTopTier, (Profile().GetCurrentPartLevel(type) - 1) / 10 + 1);
}

int RankOfUsed(PartType type) {
    const MachinePart* part = Profile().GetMachinePartById(Profile().GetUsingPartID(type), type);
    return part ? part->rank : 1;
}

Sprite Named(const std::vector<Sprite>& sprites, std::string_view name) {
    const auto found = std::ranges::find(sprites, name, &Sprite::Name);
    // A default Sprite stands for "not found"; the loaders test for it before replacing a picture.
    return found == sprites.end() ? Sprite() : *found;
}

template <class T>
void ShowOnly(const std::vector<Ref<T>>& byID, int id) {
    // Everything is hidden first, so an id outside the list leaves nothing showing. Ids start at
    // 1: id 3 shows index 2.
    for (const Ref<T>& each : byID) each->SetActive(false);
    if (id >= 1 && id <= std::ssize(byID)) byID[id - 1]->SetActive(true);
}

/// Empty when the tables do not lead from the sub-ship to a weapon.
std::string BulletNameOfSubShip(int id) {
    const PartInfo* part = Catalogue().GetPartInfo(id, PartType::SUB);
    const CharacterInfo* fighter = part ? Catalogue().GetSubFighter(part->subFighterID) : nullptr;
    if (!fighter || fighter->weapons.empty()) return {};
    const PartInfo* weapon = Catalogue().GetPartInfo(fighter->weapons.front(), PartType::MAIN);
    if (!weapon) return {};
    if (fighter->id != kTracerFighter) return weapon->bulletAssetName;
    // The tier follows the sub-ship's own level, not the weapon's: at level 25 the name ends in
    // ".3".
    return fmt::format("{}.{}", weapon->bulletAssetName, TierOfUsed(PartType::SUB));
}

}  // namespace

Sprite PopupMapDetails::SetSubSprite(std::string_view name) const {
    return Named(m_SubShipSprites, name);
}

Sprite PopupMapDetails::GetSpriteByName(std::string_view name) const {
    return Named(m_BulletSprites, name);
}

Routine PopupMapDetails::OnChangingSkin(Ref<Skeleton> rig, std::string skin) {
    co_await WaitEndOfFrame();
    // The rig may have been destroyed during the wait, so the reference is tested again.
    if (rig) rig->SetSkin(skin);
}

void PopupMapDetails::LoadMainShip() {
    const int id = Profile().GetUsingPartID(PartType::MAIN);
    const int tier = TierOfUsed(PartType::MAIN);
    ShowOnly(m_MainShips, id);
    ShowOnly(m_Tails, id);
    if (id >= 1 && id <= std::ssize(m_MainShips)) {
        m_MainShips[id - 1]->SetSkin(GameData::GetSkinLetterByRank(RankOfUsed(PartType::MAIN)));
        m_MainShips[id - 1]->Play(fmt::format("level{}", tier), true);
    }
    // The name ends in the booster number: at tier 3, ship 2 looks for "bullet_2_3_1" and ship 4
    // for "bullet_4_3_0". If no sprite has that name, the earlier bullet stays selected.
    const int booster = id == kHomingShip ? 0 : 1;
    if (const Sprite bullet = GetSpriteByName(fmt::format("bullet_{}_{}_{}", id, tier, booster))) {
        m_SelectedBulletSprite = bullet;
    }
}

void PopupMapDetails::LoadSubShips() {
    const int id = Profile().GetUsingPartID(PartType::SUB);
    // Both wings share one hull picture, picked by id and rank; without a match they keep the one
    // they have.
    if (const Sprite hull = SetSubSprite(fmt::format("sub_{}_{}", id, RankOfUsed(PartType::SUB)))) {
        for (const Ref<Image>& wing : m_SubShip) SetNativeSprite(wing, hull);
    }
    ShowOnly(m_SubShip1Tails, id);
    ShowOnly(m_SubShip2Tails, id);
    ShowOnly(m_UISubShips1, id);
    ShowOnly(m_UISubShips2, id);
    if (const Sprite bullet = GetSpriteByName(BulletNameOfSubShip(id))) m_SelectedSubBulletSprite = bullet;
}

void PopupMapDetails::LoadCorePower() {
    m_ShieldAura->UpdateColor(Catalogue().GetAuraItemColor(Profile().GetUsingPartID(PartType::COREPOWER)));
}

void PopupMapDetails::ClearBullet() {
    for (const Ref<UIShip>& ship : Self().GetComponentsInChildren<UIShip>(true)) ship->ClearBullet();
}

}  // namespace q7
