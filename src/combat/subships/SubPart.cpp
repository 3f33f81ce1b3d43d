/*
 * Builds the pair of wingmen as characters with weapons of their own, and replaces both when the
 * part is set up or changed. init and ChangePart let CharacterPart run first, because the build
 * reads the part's record, ID, level, rank and owner.
 */
#include "combat/subships/SubPart.h"

#include "core/assets/SpriteManager.h"
#include "core/entities/Character.h"
#include "core/entities/PartSprite.h"
#include "data/catalogue/GameData.h"

namespace q7 {
namespace {

/// The right-hand slot, from the ship.
constexpr Vec2 kSlot{1.5f, -0.5f};
constexpr float kImageScale = 0.8f;
constexpr int kHp = 100;

}  // namespace

void SubPart::init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
                   bool isFixedPosition) {
    m_PartType = PartType::SUB;
    CharacterPart::init(id, level, rank, value1, value2, owner, isFixedPosition);
    BuildSubFighters();
}

void SubPart::ChangePart(int id, int level, int rank, float value1, float value2) {
    CharacterPart::ChangePart(id, level, rank, value1, value2);
    BuildSubFighters();
}

void SubPart::BuildSubFighters() {
    for (const Ref<Character>& old : m_SubFighters) {
        old->Reset();
        // It would otherwise run once more, without an owner, before the frame ends.
        old->SetActive(false);
        Destroy(old);
    }
    m_SubFighters.clear();
    // Index 0 is the left wingman. One that can't be built is skipped, so the list may be shorter
    // than two.
    for (const int index : {0, 1}) {
        if (const Ref<Character> sub = BuildSubFighter(index)) m_SubFighters.push_back(sub);
    }
    // Cleared only after the loop, so that both wingmen of the first pair start in their slots.
    IsStart = false;
}

Ref<Character> SubPart::BuildSubFighter(int index) {
    const GameData& data = Catalogue();
    const CharacterInfo* record = m_PartInfo ? data.GetSubFighter(m_PartInfo->subFighterID) : nullptr;
    const PowerInfo* power = data.GetPowerInfo(m_Level);
    // Checked before anything is instantiated, so a missing record leaves no half-built wingman in
    // the scene.
    if (!record || !power) return nullptr;
    const Template prefab = SpriteManager::Instance()->GetPrefabByName("SubFighter_" + std::to_string(m_ID));
    const Ref<Character> sub = prefab.Instantiate<Character>();
    if (!sub) return nullptr;

    // Index 0 gives -1 and index 1 gives 1, so the slots are (-1.5, -0.5) and (1.5, -0.5).
    const int side = 2 * index - 1;
    const Vec3 slot{kSlot.x * static_cast<float>(side), kSlot.y, 0};
    sub->Self().SetName("Sub " + std::to_string(index));
    sub->SetPosition(m_Owner->Position() + (IsStart ? slot : kDown));
    sub->RegisterInScene();
    sub->InitCharacterInfo(*record);
    sub->IsSub = true;
    sub->m_Owner = m_Owner;
    sub->m_Side = side;
    sub->SetEnemyType(m_Owner->GetEnemyType());

    std::vector<const PartInfo*> weapons;
    weapons.reserve(record->weapons.size());
    for (const int id : record->weapons) weapons.push_back(data.GetPartInfo(id, PartType::MAIN));
    sub->InitWeaponPart(weapons, m_Level);
    sub->m_Image->SetSkeletonSkin(GameData::GetSkinLetterByRank(m_Rank));
    sub->InitSpecification(kHp, power->SubDamage(), record->speed, record->maxSpeed, record->acceleration, m_Level);
    sub->AddIncreaseDamage(static_cast<int>(m_Owner->GetIncreaseSubShipDamage()));
    sub->AddIncreaseDamage(data.GetRankChangedValue(m_Rank));
    sub->FollowTarget(m_Owner, slot);
    // The sign of the side mirrors the picture: the x scale is -0.8 on the left and 0.8 on the
    // right.
    sub->SetImageLocalScale({kImageScale * static_cast<float>(side), kImageScale, kImageScale});
    sub->InitWeaponBulletInfo();
    return sub;
}

}  // namespace q7
