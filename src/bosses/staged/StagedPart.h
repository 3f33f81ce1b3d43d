#pragma once

#include <string>
#include <string_view>

#include "bosses/BossPart.h"

namespace q7 {

class DeclaredTween;

/// What sets one kind of staged gun apart from the others.
struct PartStyle {
    enum class Opening {
        /// Plays its opening clip, and reports open when the clip before it has faded out.
        Animated,
        /// Plays its opening clip and reports nothing. It is fully open once a later clip has replaced that one.
        Unveiling,
        Instant,
        /// Plays `_OpenTween`, whose completion calls OpenDone.
        Sliding,
    };
    enum class Firing {
        /// Like any weapon part, with a reload and the start-shoot event.
        Reloading,
        /// Starts the pattern after `wait` seconds, and never in the same frame.
        Delayed,
        Direct,
    };
    /// When the prefire effect, which starts with Fire, ends.
    enum class Prefire { None, AtShot, AtShotDone };
    enum class Aiming { None, Instant, Smooth };
    /// The default names; a template may give others. An empty one is not played.
    struct Clips {
        std::string_view open, idle, shoot, die;
    };

    static constexpr Clips kUsualClips{"open", "idle", "shoot", "die"};
    static constexpr Clips kNoClips{};

    Opening opening = Opening::Animated;
    bool clearsTracks = false;
    bool shutWhileOpening = false;
    Firing firing = Firing::Delayed;
    float wait = 0;
    Prefire prefire = Prefire::None;
    /// The shoot clip starts with the shot, not with the wait before it.
    bool lateShootClip = false;
    Aiming aiming = Aiming::None;
    float aimRate = 3;
    bool aimsWhileClosed = false;
    /// It holds its heading straight down unless the ship is below it.
    bool aimsOnlyBelow = false;
    bool shakesCamera = true;
    Clips clips = kUsualClips;
};

/// A gun that its boss opens and fires. The boss decides when; the part's style decides how it opens, shows a shot,
/// aims and dies.
class StagedPart : public BossPart {
public:
    explicit StagedPart(const PartStyle& style);

    void Describe(Fields& fields) override;
    void OnRunning() override;
    /// The boss fires live parts only.
    void Fire() override;
    void Destroy() override;

    virtual void Open();
    /// Raises `_OpenWeaponDone`, once for each opening, even if the part has been destroyed meanwhile.
    void OpenDone();
    virtual void SetHittable(bool hittable);

protected:
    using Opening = PartStyle::Opening;
    using Firing = PartStyle::Firing;
    using Prefire = PartStyle::Prefire;
    using Aiming = PartStyle::Aiming;

    void OnSetUp() override;
    /// The part is alive and fully open.
    virtual void OnOpened();
    virtual void OnShotDone();
    /// Every frame while it aims.
    virtual void Aim() { RotateGun(Self()); }

    void RotateGun(SceneObject& gun) const;
    void Play(const std::string& clip, bool loop = true);

    PartStyle m_Style;
    /// The rig of the part's drawing.
    Ref<Skeleton> _SkeletonAnimation;
    std::string _AnimOpen;
    std::string _AnimIdle;
    std::string _AnimShoot;
    std::string _AnimDie;
    bool _EnableRotateGun = false;

private:
    /// A clip of the rig has faded out.
    void State_End(TrackEntry entry);
    Routine FireAfterWait();
    void StartPattern();

    Ref<DeclaredTween> _OpenTween;
    bool m_IsOpening = false;
};

}  // namespace q7
