/*
 * Drives ClipPlayer's tracks as a state machine: track 0 plays the present state, and the tracks
 * above it play the layers. SetTrigger only queues a state; BeforeAdvance enters the last one
 * queued, and OnRunComplete moves on to a clip's successor.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Clip.h"
#include "engine/scene/Fields.h"

namespace q7 {

void Animator::Describe(Fields& fields) {
    ClipPlayer::Describe(fields);
    fields("start", m_Start);
    fields("triggers", m_Triggers);
    fields("layers", m_Layers);
}

void Animator::OnCreate() {
    ClipPlayer::OnCreate();
    if (std::ssize(m_Layers) >= kMaxTracks) {
        // Track 0 is taken by the state machine, which leaves 7 of the 8 tracks for layers.
        Log::Error("{} has more than {} layers", Self().FullName(), kMaxTracks - 1);
        m_Layers.resize(kMaxTracks - 1);
    }
}

void Animator::OnEnable() {
    ClipPlayer::OnEnable();
    Enter(m_Start.empty() ? nullptr : GetClip(m_Start));
    for (int layer = 1; layer <= std::ssize(m_Layers); ++layer) {
        const Clip* clip = GetClip(m_Layers[layer - 1]);
        SetTrack(layer, clip, clip && clip->loop);
        // A track's own weight starts at 1, so it is set from m_Weights, which holds 0 for an
        // untouched layer and keeps a chosen weight through a disabling.
        m_Tracks[layer].weight = m_Weights[layer];
    }
}

void Animator::OnDisable() {
    m_Pending.clear();
}

const Clip* Animator::StateFor(std::string_view trigger) {
    const DataNode state = m_Triggers ? m_Triggers[trigger] : DataNode();
    // A mapped state without a clip is logged by GetClip; an unmapped trigger that names no clip
    // gives null silently.
    return state ? GetClip(state.AsString()) : FindClip(trigger);
}

void Animator::SetTrigger(std::string_view trigger) {
    const Clip* state = StateFor(trigger);
    if (!state) return;
    // A repeated state moves to the end, so the latest wins. Earlier ones stay queued in case
    // ResetTrigger takes the latest back.
    std::erase(m_Pending, state);
    m_Pending.push_back(state);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(m_Pending, StateFor(trigger));
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 1 || layer > std::ssize(m_Layers) || layer >= kMaxTracks) return;
    m_Tracks[layer].weight = m_Weights[layer] = Clamp01(weight);
    Touch();
}

float Animator::LayerWeight(int layer) const {
    return layer >= 0 && layer < kMaxTracks ? m_Weights[layer] : 0;
}

std::string_view Animator::CurrentState() const {
    return m_Tracks[0].clip ? std::string_view(m_Tracks[0].clip->name) : std::string_view();
}

void Animator::Enter(const Clip* state) {
    SetTrack(0, state, state && state->loop);
}

void Animator::BeforeAdvance() {
    if (m_Pending.empty()) return;
    Enter(m_Pending.back());
    m_Pending.clear();
}

void Animator::OnRunComplete(int track, const Clip& clip) {
    // This holds for looping clips too: one that names a successor is left after its first run.
    if (track == 0 && !clip.next.empty()) Enter(GetClip(clip.next));
}

}  // namespace q7
