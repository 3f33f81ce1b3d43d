/// The guns of the mini-bosses 3 to 10. None of them aims, and none becomes a target.
#pragma once

#include "bosses/staged/StagedPart.h"

namespace q7 {

inline constexpr PartStyle::Clips kMiniBossClips{"", "idle", "shoot", "idle"};

class BossMini3Weapon : public StagedPart {
public:
    BossMini3Weapon() : StagedPart({.shutWhileOpening = true, .clips = {"idle2", "idle2", "idle3", "idle2"}}) {}
};

class BossMini4Weapon : public StagedPart {
public:
    BossMini4Weapon() : StagedPart({.shutWhileOpening = true, .clips = PartStyle::kNoClips}) {}
};

class BossMini5Weapon : public StagedPart {
public:
    BossMini5Weapon() : StagedPart({.clips = kMiniBossClips}) {}
};

class BossMini6Weapon : public StagedPart {
public:
    BossMini6Weapon()
        : StagedPart({.wait = 0.3f, .prefire = Prefire::AtShot, .lateShootClip = true, .clips = kMiniBossClips}) {}
};

class BossMini7Weapon : public BossMini6Weapon {};

class BossMini8Weapon : public StagedPart {
public:
    BossMini8Weapon()
        : StagedPart({.wait = 0.3f, .prefire = Prefire::AtShotDone, .lateShootClip = true, .clips = kMiniBossClips}) {}
};

/// Waits only if it has a prefire effect to show.
class BossMini9Weapon : public BossMini8Weapon {
    void OnSetUp() override {
        BossMini8Weapon::OnSetUp();
        if (!m_PrefireEffect) m_Style.wait = 0;
    }
};

class BossMini10Weapon : public StagedPart {
public:
    BossMini10Weapon() : StagedPart({.firing = Firing::Direct, .clips = {"idle", "idle", "shoot", "idle"}}) {}

private:
    /// Its collider stays off.
    void OnOpened() override { Play(_AnimIdle); }
};

}  // namespace q7
