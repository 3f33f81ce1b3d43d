#pragma once

namespace q7 {

enum class BulletType { STRAIGHT, CHASER, EXPLOSION, CURVE_MIX, Wave };

/// The outline of a Bullet_7's aura.
enum class BulletShape { CIRCLE, SQUARE };

/// How a BulletExplode scatters its fragments.
enum class BulletExplodeType { SpiralMultiExplode, CircleExplode, RandomExplode, PaintExplode };

}  // namespace q7
