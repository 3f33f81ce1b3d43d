// Colours, and the offsets at which parts are drawn.

#include "data/Lookup.h"
#include "data/catalogue/GameData.h"

namespace q7 {
namespace {

/// By milestone, which is also the order of BulletExplosionColor.
constexpr Color kBulletColors[] = {Color::Bytes(255, 142, 0),  Color::Bytes(0, 234, 255),  Color::Bytes(250, 247, 91),
                                   Color::Bytes(101, 247, 97), Color::Bytes(167, 87, 247), Color::Bytes(244, 89, 238)};

/// One offset for each of the five levels.
std::vector<Vec3> Heights(std::array<float, 5> heights) {
    // Only the y of a part is set; x and z stay 0. Heights({}) value-initialises the array, so it
    // still gives five offsets, all zero, and not an empty list.
    std::vector<Vec3> offsets;
    offsets.reserve(heights.size());
    for (const float y : heights) offsets.emplace_back(0, y, 0);
    return offsets;
}

}  // namespace

void GameData::LoadBullet12Color() {
    m_Bullet12MainColors = {Color::Bytes(141, 198, 255), Color::Bytes(255, 255, 80), Color::Bytes(86, 255, 115),
                            Color::Bytes(192, 114, 255), Color::Bytes(255, 70, 255)};
    m_Bullet12OuterColors = {Color::Bytes(0, 155, 255), Color::Bytes(255, 255, 0), Color::Bytes(20, 255, 0),
                             Color::Bytes(141, 0, 255), Color::Bytes(255, 0, 255)};
}

void GameData::LoadItemColors() {
    m_ItemColors = {{Item::GEM, Color::Bytes(0, 255, 182)},
                    {Item::GOLD, Color::Bytes(255, 255, 0)},
                    {Item::REMOVE_ADS, Color::Bytes(255, 25, 25)}};
}

void GameData::LoadEffectColors() {
    m_ExplosionColor.assign(std::begin(kBulletColors), std::end(kBulletColors));
    m_AuraItemColor = {Color::Bytes(50, 255, 0), Color::Bytes(255, 40, 0), Color::Bytes(255, 255, 0)};
    m_ShieldAura = {Color::Bytes(255, 121, 0), Color::Bytes(30, 150, 30), Color::Bytes(0, 192, 255)};
}

void GameData::LoadPartOffsets() {
    // Index 0 holds level 1. Weapon 2 moves at level 5 alone, to y = -0.375; weapons 1 and 3 have
    // five zero offsets at every level.
    m_MainPositionMap = {{1, Heights({})}, {2, Heights({0, 0, 0, 0, -0.375f})}, {3, Heights({})}};
    m_ShieldPositionMap = {{1, Heights({-0.147f, 0.087f, 0.087f, 0.087f, 0.127f})},
                           {2, Heights({0.127f, 0.087f, 0.087f, 0.087f, -0.296f})},
                           {3, Heights({-0.3f, -0.3f, -0.3f, -0.3f, -0.3f})}};
}

// The subscript has no check of its own; GetBulletColorIndex keeps it inside the array.
Color GameData::GetBulletColor(int milestone) {
    return kBulletColors[GetBulletColorIndex(milestone)];
}

// Milestones 0 to 5 are their own index, and anything else falls back to 1: 5 gives 5, while 6 and
// -1 both give 1.
int GameData::GetBulletColorIndex(int milestone) {
    return milestone >= 0 && milestone < std::ssize(kBulletColors) ? milestone : 1;
}

Color GameData::GetExplosionColor(BulletExplosionColor color) const {
    return ValueAt(m_ExplosionColor, static_cast<int>(color), "explosion colour");
}

// Here 0 is outside the accepted range, unlike in GetBulletColorIndex: milestones 1 to 5 are cast
// straight to the enumerator of that value, and 0, 6 or a negative number gives NORMAL.
BulletExplosionColor GameData::GetPlayerExplosionColorType(int milestone) {
    return milestone >= 1 && milestone <= 5 ? static_cast<BulletExplosionColor>(milestone)
                                            : BulletExplosionColor::NORMAL;
}

// Item aura ids count from 1, so id 1 reads index 0. The shield aura ids below are used as the
// index unchanged.
Color GameData::GetAuraItemColor(int id) const {
    return ValueAt(m_AuraItemColor, id - 1, "item aura colour");
}
Color GameData::GetShieldAuraColor(int id) const {
    return ValueAt(m_ShieldAura, id, "shield aura colour");
}

// Levels above 5 share the last colour: level 8 becomes min(8, 5) - 1 = index 4.
Color GameData::GetBullet12MainColor(int level) const {
    return ValueAt(m_Bullet12MainColors, std::min(level, 5) - 1, "bullet colour");
}

Color GameData::GetBullet12OuterColor(int level) const {
    return ValueAt(m_Bullet12OuterColors, level - 1, "bullet colour");
}

// Items without an entry in the map are drawn in white.
Color GameData::GetItemColor(Item item) const {
    const Color* color = FindInMap(m_ItemColors, item);
    return color ? *color : kWhite;
}

// An unlisted weapon, or a level outside 1 to 5, gives a zero offset, so callers need no check
// first.
Vec3 GameData::GetMainPosition(int weaponID, int level) const {
    const auto* offsets = FindInMap(m_MainPositionMap, weaponID);
    return offsets && level >= 1 && level <= std::ssize(*offsets) ? (*offsets)[static_cast<size_t>(level - 1)] : kZero;
}

// The id is looked up through RequireInMap, and a null result becomes a zero offset. Levels count
// from 1: id 1 at level 5 reads index 4, y = 0.127.
Vec3 GameData::GetShieldPosition(int id, int level) const {
    const auto* offsets = RequireInMap(m_ShieldPositionMap, id, "offsets for core power");
    return offsets ? ValueAt(*offsets, level - 1, "core power offset") : kZero;
}

}  // namespace q7
