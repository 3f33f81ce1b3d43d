/// A state machine whose states are clips, moved by triggers, with weighted layers on top.
#pragma once

#include "engine/animation/ClipPlayer.h"

namespace q7 {

/// Fields: start (the state entered at every enabling), triggers ({"Fire_1": "fire"}; a clip's own name is a trigger
/// too), layers (the clips of layers 1, 2..., at weight 0 until set).
class Animator : public ClipPlayer {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Acts in the next animation step that finds the object active; of several the last wins. Unknown ones are
    /// ignored.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    /// Layer 0 is the state machine and always counts in full. Unknown layers are ignored.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;
    /// The present state's clip; empty for none.
    std::string_view CurrentState() const;

private:
    const Clip* StateFor(std::string_view trigger);
    void Enter(const Clip* state);
    void BeforeAdvance() override;
    void OnRunComplete(int track, const Clip& clip) override;

    std::string m_Start;
    DataNode m_Triggers;
    std::vector<std::string> m_Layers;
    std::array<float, kMaxTracks> m_Weights{1};
    std::vector<const Clip*> m_Pending;
};

}  // namespace q7
