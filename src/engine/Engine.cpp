/*
 * Sets up and tears down the state of a run and drives each frame through a fixed order of stages.
 * The options, and with them the platform services, live in EngineLocal storage. That storage is
 * therefore cleared before the constructor fills it, and again only after the destructor's last
 * use of the settings.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/EngineLocal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactWorld.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TiledRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Path.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace q7 {

Engine::Engine(EngineOptions options) {
    detail::ReleaseEngineLocals();
    Options() = std::move(options);
    Random::Seed(Options().seed);

    ComponentRegistry& registry = Components();
    registry.Add<Path, CircleCollider, BoxCollider, AudioSource>();
    registry.Add<Camera, SpriteRenderer, TiledRenderer, LineRenderer, TrailRenderer, ParticleSystem, ParticleGroup>();
    registry.Add<Skeleton, BoneFollower, Animator, DeclaredTween>();
    registry.Add<Canvas, CanvasGroup, ClipMask, Image, Text, Button, Toggle, InputField, Dropdown, ScrollView>();
    registry.Add<RowLayout, ColumnLayout, GridLayout, LayoutElement>();
}

Engine::~Engine() {
    // The order matters: handlers of the quit notice still find their objects, and settings
    // changed by them or during destruction get into the save.
    World::Get().NotifyQuit();
    World::Get().DestroyAll(true);
    Platform::Settings().Save();
    detail::ReleaseEngineLocals();
}

EngineOptions& Engine::Options() {
    return EngineLocal<EngineOptions>();
}

ComponentRegistry& Engine::Components() {
    return EngineLocal<ComponentRegistry>();
}

PlatformServices& Platform::Services() {
    return Engine::Options().services;
}

void Engine::OpenScene(const std::string& name) {
    World::Get().ActivateScene(name);
}

void Engine::Step(const std::function<void()>& draw) {
    World& world = World::Get();
    const PlatformServices& services = Platform::Services();
    Time::detail::Advance();

    // The http and settings services are used unchecked and must be set; ads and store may be
    // null.
    services.http->Poll();
    PictureDecoder::Poll();
    if (services.ads) services.ads->Poll();
    if (services.store) services.store->Poll();
    Input::BeginFrame();
    Pointer::Dispatch();
    // Repeated between the stages, so that objects created in one have had their first frame
    // before the next begins.
    world.RunFirstFrames();

    constexpr float kSlack = 1e-6f;
    m_ContactTime += Time::Delta();
    // Contacts run in steps of fixed length. With 2.5 steps of time gathered, two passes run and
    // half a step waits for a later frame. The slack counts a sum that rounding left just short of
    // a step as whole.
    while (m_ContactTime + kSlack >= Time::kStep) {
        m_ContactTime -= Time::kStep;
        ContactWorld::Step();
        world.RunFirstFrames();
    }

    world.RunFrames();
    world.RunFirstFrames();
    Scheduler::Get().RunDue();
    world.RunFirstFrames();

    Tween::AdvanceAll();
    ClipPlayer::AdvanceAll();
    world.RunFirstFrames();
    // Late frames follow tweens and clips, so they see the poses that are about to be drawn.
    world.RunLateFrames();
    if (draw) draw();

    Scheduler::Get().RunEndOfFrame();
    world.RunFirstFrames();
    world.DestroyDoomed();
    world.AdvanceSceneLoad();
    services.settings->Flush();
}

void Engine::SetPaused(bool paused) {
    World::Get().NotifyPause(paused);
    Platform::Settings().Save();
}

}  // namespace q7
