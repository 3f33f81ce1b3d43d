/// Draws a character or a part, as a plain sprite or as a rig, and flashes it white when it is hit. Whatever needs an
/// absent renderer or rig does nothing.
#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/render/Sprite.h"

namespace q7 {

class Animator;
class SpriteRenderer;

enum class SpriteType { SPRITE_RENDERER, SKELETON };
/// A rig driven by clip names (Skeleton) or by triggers (Animator).
enum class SkeletonKind { SKELETON_ANIMATION, SKELETON_ANIMATOR };

using AnimationCompletedCallback = Delegate<TrackEntry>;
using AnimationEventCallback = Delegate<TrackEntry, std::string_view>;

class PartSprite : public Component {
public:
    void Describe(Fields& fields) override;
    /// Deactivation ends the fade, which must not leave the picture white.
    void OnDisable() override { StopFlash(); }

    /// Readies it for a new life.
    void Init();
    /// Stops any flash.
    void Reset();
    void SetupShadow();

    /// An empty sprite changes nothing.
    void SetSprite(const Sprite& sprite);
    void SetFlashSprite(const Sprite& sprite);
    /// 0 is no flash and 0.5 a full one, drawn wholly white.
    void SetFlashAmount(float amount);
    /// A hit during a flash does not restart it. The flash fades from 0.5 to nothing in 0.075 s.
    void Flash();

    /// Attaches the rig template of that name in place of the present one.
    void SetSkeleton(std::string_view name, SkeletonKind kind);
    void SetSkeletonSkin(std::string_view skin);
    void SetSkeletonPosition(Vec3 localPosition);
    /// The callbacks replace those of the previous call, and hear every track.
    void PlayAnimation(std::string_view name, bool loop, int track = 0, AnimationCompletedCallback completed = {},
                       AnimationEventCallback event = {});
    void TriggerAnim(std::string_view trigger);
    void SetAnimatorLayer(int layer, float weight);
    Ref<Animator> GetAnimator() const { return m_SkeletonAnimator; }

    void SetLocalScale(Vec3 scale);
    void SetActiveImage(bool active);
    void ShowImage(bool show) { SetActiveImage(show); }
    /// These two move only a rig; a plain sprite keeps its template's place.
    void SetOrder(int order);
    void SetSortingLayer(std::string_view layer);
    /// The object of the rig or of the sprite.
    Ref<SceneObject> GetImageObj() const;

    SpriteType m_SpriteType = SpriteType::SPRITE_RENDERER;
    SkeletonKind m_SkeletonKind = SkeletonKind::SKELETON_ANIMATION;
    Ref<SpriteRenderer> m_SpriteRenderer;
    /// Optional: a silhouette that shows the flash. Without it the image itself turns white.
    Ref<SpriteRenderer> m_FlashSpriteRenderer;
    /// Further sprites that flash along.
    std::vector<Ref<SpriteRenderer>> m_CaseSpriteRenders;
    Ref<Skeleton> m_SkeletonAnim;
    Ref<Animator> m_SkeletonAnimator;
    Ref<SceneObject> m_ShadowObject;
    bool IsReadyToFlash = true;

private:
    /// None for a plain sprite.
    Ref<ClipPlayer> Rig() const;
    bool IsAnyImageShown() const;
    Routine OnFlashOut();
    void StopFlash();
    void AnimationCompleted(TrackEntry entry) { m_AnimCompletedCallback(entry); }
    void AnimationEventTrigger(TrackEntry entry, std::string_view event) { m_AnimEventCallback(entry, event); }

    AnimationCompletedCallback m_AnimCompletedCallback;
    AnimationEventCallback m_AnimEventCallback;
    Ref<Skeleton> m_HeardSkeleton;
    TaskId m_FlashOut = TaskId::None;
    float m_FlashTime = 0.5f;
};

}  // namespace q7
