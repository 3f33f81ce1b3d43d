#pragma once

namespace q7 {

/// The side or role of an in-game entity.
enum class IngameType { ALLIANCE, ENEMY, BULLET, ITEM, MAIN_FIGHTER, DUMMY_TARGET, PET };

enum class EnemyType { SMALL, TOWER, MEDIUM, BOSS, METEORITE };

enum class CharacterSize { SMALL = 1, MEDIUM, LARGE };

/// The three slots of a loadout. The numbers are saved.
enum class PartType { MAIN, SUB, COREPOWER, NONE };

enum class BulletExplosionColor { NORMAL, BLUE, YELLOW, GREEN, PURPLE, PINK };

}  // namespace q7
