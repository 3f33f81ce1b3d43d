/*
 * Shows a picture through either a sprite renderer or a rig, and lays a short white flash over it.
 * Rig and GetImageObj pick the active form from m_SpriteType and m_SkeletonKind, and most other
 * methods reach the picture through them. Flash sets full white and starts a routine that lowers
 * m_FlashTime frame by frame, while StopFlash ends that routine and clears the white. Init, Reset,
 * a new sprite and deactivation all go through StopFlash.
 */
#include "core/entities/PartSprite.h"

#include <algorithm>

#include "core/assets/SpriteManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

/// A flash amount of 0.5 draws the picture wholly white.
constexpr float kFullFlash = 0.5f;
/// The time in which a flash of 1 would fade.
constexpr float kFadeTime = 0.15f;
constexpr Color kShadow = kBlack.WithAlpha(0.5f);

/// The share of white that the renderer draws for a flash amount.
float Whiteness(float amount) {
    // An amount of 0.25 gives 0.5, half white; anything above 0.5 stays at 1.
    return std::clamp(amount / kFullFlash, 0.0f, 1.0f);
}

}  // namespace

void PartSprite::Describe(Fields& fields) {
    fields("m_SpriteType", m_SpriteType);
    fields("m_SkeletonKind", m_SkeletonKind);
    fields("m_SpriteRenderer", m_SpriteRenderer);
    fields("m_FlashSpriteRenderer", m_FlashSpriteRenderer);
    fields("m_CaseSpriteRenders", m_CaseSpriteRenders);
    fields("m_SkeletonAnim", m_SkeletonAnim);
    fields("m_SkeletonAnimator", m_SkeletonAnimator);
    fields("m_ShadowObject", m_ShadowObject);
}

void PartSprite::Init() {
    // Reset clears IsReadyToFlash, so the flag has to be raised after it.
    Reset();
    IsReadyToFlash = true;
    SetupShadow();
}

void PartSprite::Reset() {
    IsReadyToFlash = false;
    StopFlash();
}

void PartSprite::SetupShadow() {
    if (!m_ShadowObject) return;
    // The true argument takes in inactive children too, so a shadow piece that is shown later
    // already has its colour.
    for (const Ref<SpriteRenderer>& piece : m_ShadowObject->GetComponentsInChildren<SpriteRenderer>(true)) {
        piece->silhouette = true;
        piece->color = kShadow;
    }
}

void PartSprite::SetSprite(const Sprite& sprite) {
    if (!sprite || !m_SpriteRenderer) return;
    m_SpriteRenderer->sprite = sprite;
    // The silhouette needs the same picture, or the flash would show the outline of the previous
    // one.
    SetFlashSprite(sprite);
    StopFlash();
}

void PartSprite::SetFlashSprite(const Sprite& sprite) {
    if (m_FlashSpriteRenderer) m_FlashSpriteRenderer->sprite = sprite;
}

void PartSprite::SetFlashAmount(float amount) {
    const float white = Whiteness(amount);
    // With a silhouette the white is its opacity, and it is switched off at 0. Otherwise the white
    // goes to the image object itself, which is the only way for a rig.
    if (m_FlashSpriteRenderer && m_SpriteType == SpriteType::SPRITE_RENDERER) {
        m_FlashSpriteRenderer->silhouette = true;
        m_FlashSpriteRenderer->color = kWhite.WithAlpha(white);
        m_FlashSpriteRenderer->SetActive(amount > 0);
    } else if (const Ref<SceneObject> image = GetImageObj()) {
        image->SetFlash(white);
    }
    for (const Ref<SpriteRenderer>& casing : m_CaseSpriteRenders) {
        if (casing) casing->Self().SetFlash(white);
    }
}

void PartSprite::Flash() {
    if (IsTaskRunning(m_FlashOut)) return;
    SetFlashAmount(kFullFlash);
    // Set before the routine starts, because its first step already reads it.
    m_FlashTime = kFullFlash;
    // A hidden picture keeps its flash until its next sprite or reset. The fade takes its first step at once.
    if (IsAnyImageShown()) m_FlashOut = Start(OnFlashOut());
}

bool PartSprite::IsAnyImageShown() const {
    if (const Ref<SceneObject> image = GetImageObj(); image && image->IsActive()) return true;
    return std::ranges::any_of(m_CaseSpriteRenders,
                               [](const Ref<SpriteRenderer>& casing) { return casing && casing->Self().IsActive(); });
}

Routine PartSprite::OnFlashOut() {
    // Clearing IsReadyToFlash also ends the fade, at its next step.
    while (m_FlashTime > 0 && IsReadyToFlash) {
        // A frame of 0.015 s takes off 0.1, so the first step goes from 0.5 to 0.4, which is drawn
        // 0.8 white.
        m_FlashTime -= Time::Delta() / kFadeTime;
        SetFlashAmount(std::max(m_FlashTime, 0.0f));
        co_await WaitFrame();
    }
    // Reached by both ways out of the loop, so a fade cut short leaves no white behind.
    SetFlashAmount(0);
}

void PartSprite::StopFlash() {
    // The routine is stopped first, so that it cannot set a new amount after the white is cleared.
    StopTask(m_FlashOut);
    SetFlashAmount(0);
}

// Returns the base type that both kinds of rig share, so skin, position and sorting need no case
// of their own.
Ref<ClipPlayer> PartSprite::Rig() const {
    if (m_SpriteType != SpriteType::SKELETON) return nullptr;
    if (m_SkeletonKind == SkeletonKind::SKELETON_ANIMATOR) return m_SkeletonAnimator;
    return m_SkeletonAnim;
}

Ref<SceneObject> PartSprite::GetImageObj() const {
    return (m_SpriteType == SpriteType::SKELETON ? ObjectArg(Rig()) : ObjectArg(m_SpriteRenderer)).Object();
}

void PartSprite::SetSkeleton(std::string_view name, SkeletonKind kind) {
    // Type and kind must be set first, as GetImageObj looks for the present rig by them.
    m_SpriteType = SpriteType::SKELETON;
    m_SkeletonKind = kind;
    const Ref<SceneObject> present = GetImageObj();
    // Asking for the rig that is already attached keeps it as it is, with its skin and running
    // animation.
    if (present && present->Name() == name) return;
    const Ref<SceneObject> rig = SpriteManager::Instance()->GetPrefabByName(name).Instantiate(this);
    if (!rig) return;

    // Destroyed only once the new rig exists, so a name that yields no rig leaves the old picture
    // standing.
    Destroy(present);
    rig->SetLocalPosition(kZero);
    rig->SetLocalScale(kOne);
    m_SkeletonAnim = rig->GetComponent<Skeleton>();
    m_SkeletonAnimator = rig->GetComponent<Animator>();
}

void PartSprite::SetSkeletonSkin(std::string_view skin) {
    if (const Ref<ClipPlayer> rig = Rig()) rig->SetSkin(skin);
}

void PartSprite::SetSkeletonPosition(Vec3 localPosition) {
    if (const Ref<ClipPlayer> rig = Rig()) rig->Self().SetLocalPosition(localPosition);
}

void PartSprite::PlayAnimation(std::string_view name, bool loop, int track, AnimationCompletedCallback completed,
                               AnimationEventCallback event) {
    if (m_SpriteType != SpriteType::SKELETON || !m_SkeletonAnim) return;
    m_AnimCompletedCallback = std::move(completed);
    m_AnimEventCallback = std::move(event);
    // Subscribes once for each skeleton. Adding the handlers on every call would make one finished
    // clip call back several times. The handlers read the callback members when they fire, so
    // replacing those is enough for later calls.
    if (m_HeardSkeleton != m_SkeletonAnim) {
        m_HeardSkeleton = m_SkeletonAnim;
        m_SkeletonAnim->completed.Add({this, &PartSprite::AnimationCompleted});
        m_SkeletonAnim->signalled.Add({this, &PartSprite::AnimationEventTrigger});
    }
    m_SkeletonAnim->ClearTrack(track);
    m_SkeletonAnim->Play(name, loop, track);
}

void PartSprite::TriggerAnim(std::string_view trigger) {
    // The cast gives null for a rig driven by clip names, so a trigger does nothing there.
    if (const Ref<Animator> animator = Rig().As<Animator>()) animator->SetTrigger(trigger);
}

void PartSprite::SetAnimatorLayer(int layer, float weight) {
    if (m_SkeletonAnimator) m_SkeletonAnimator->SetLayerWeight(layer, weight);
}

void PartSprite::SetLocalScale(Vec3 scale) {
    if (const Ref<SceneObject> image = GetImageObj()) image->SetLocalScale(scale);
}

void PartSprite::SetActiveImage(bool active) {
    if (const Ref<ClipPlayer> rig = Rig()) {
        // A rig is switched as a whole, while a plain sprite only has its renderer turned off.
        rig->SetActive(active);
    } else if (m_SpriteRenderer) {
        m_SpriteRenderer->SetEnabled(active);
    }
}

void PartSprite::SetOrder(int order) {
    if (const Ref<ClipPlayer> rig = Rig()) rig->Self().SetSortingOrder(order);
}

void PartSprite::SetSortingLayer(std::string_view layer) {
    if (const Ref<ClipPlayer> rig = Rig()) rig->Self().SetSortingLayer(layer);
}

}  // namespace q7
