#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class BackgroundController;
class ParticleGroup;
class ParticleSystem;

/// Owns the world behind a battle: its backdrop, its drifting clouds, and the cloud burst that hides a change of world.
class EnviromentController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetupWorldMap(int world);
    /// World 1, untinted.
    void SetupEndlessMap();
    /// Plays the cloud burst.
    void ChangeMap();

    Ref<ParticleSystem> m_CloudParticleSystem;
    Ref<BackgroundController> m_BackgroundController;
    Ref<ParticleGroup> m_ChangingCloud;
    bool m_IsActiveEnviroment = true;

private:
    void BuildWorld(int world);

    float m_BackgroundSpeed = -0.1f;
};

}  // namespace q7
