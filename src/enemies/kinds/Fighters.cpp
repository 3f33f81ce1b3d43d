/// The small craft that straight and orbit spawners fly along their lines.
#include "combat/weapons/MainPart.h"
#include "core/assets/SpriteManager.h"
#include "enemies/RosterEnemy.h"
#include "enemies/kinds/Kinds.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace q7 {

/// It never fires: its weapon only says what ramming it costs.
class EnemyFighter1 : public RosterEnemy {
public:
    EnemyFighter1() : RosterEnemy(EnemyType::SMALL, Death::Quiet) { m_MaxAttackSpeed = 0.2f; }

    // Starts each weapon at a random point of its reload, so craft that spawn together are out of
    // step. With a reload time of 2, a draw of 0.25 sets 0.5.
    void InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) override {
        RosterEnemy::InitWeaponPart(parts, level);
        for (const Ref<MainPart>& part : m_MainParts)
            part->SetCurrentReloadTime(part->GetReloadTime() * Random::Value());
    }

    // The weapon is still set up like any other; this empty override is what keeps the reload
    // cycle from shooting it.
    void Fire() override {}
};

/// A flying saw.
class EnemyFighter2 : public EnemyFighter1 {
public:
    void Describe(Fields& fields) override {
        EnemyFighter1::Describe(fields);
        fields("m_CenterSprite", m_CenterSprite);
        fields("m_SawSprite", m_SawSprite);
    }

    // Sets the pictures after the base has updated its own. Both variants share the centre, and
    // only character 105 gets the other blade.
    void UpdateImage() override {
        constexpr int kRipsaw = 105;
        EnemyFighter1::UpdateImage();
        // If either renderer is missing, neither picture is changed.
        if (!Require(m_CenterSprite && m_SawSprite, "m_CenterSprite or m_SawSprite")) return;
        const Ref<SpriteManager> sprites = SpriteManager::Instance();
        m_CenterSprite->sprite = sprites->GetSpriteByName("enemy_small_6_2");
        m_SawSprite->sprite =
            sprites->GetSpriteByName(m_CharacterInfoID == kRipsaw ? "enemy_small_7_1" : "enemy_small_6_1");
    }

private:
    Ref<SpriteRenderer> m_CenterSprite;
    Ref<SpriteRenderer> m_SawSprite;
};

void RegisterFighters(ComponentRegistry& registry) {
    registry.Add<EnemyFighter1, EnemyFighter2>();
}

}  // namespace q7
