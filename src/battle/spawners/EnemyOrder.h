#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace q7 {

class Character;

/// Which enemy to put into play, and where.
struct EnemyOrder {
    /// The name of its template and pool.
    std::string_view pool;
    /// Its record in the enemy table.
    int id = 0;
    int level = 0;
    Vec3 position{0};
    int dropMatchID = 0;
    bool isLastEnemy = false;
    float hpFactor = 1;
    float speedFactor = 1;
};

/// Takes the enemy from its pool, registers it and gives it weapons, hit points and drops. Its entrance is up to the
/// caller. None, with an error, when the template or the record is missing.
Ref<Character> SpawnEnemy(const EnemyOrder& order);

}  // namespace q7
