/*
 * Turns clip names into track changes and reports completed runs, ended entries and clip events to
 * listeners. Play and ClearTrack note the old entry in m_Endings before they change the track;
 * BeforeAdvance counts its mix down and raises the event on a later frame. OnRunComplete starts
 * the next clip queued for its track.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

#include "engine/animation/Clip.h"
#include "engine/scene/Fields.h"

namespace q7 {

void Skeleton::Describe(Fields& fields) {
    ClipPlayer::Describe(fields);
    fields("animation", m_Animation);
    fields("loop", m_Loop);
    fields("mix", m_Mix);
}

void Skeleton::OnCreate() {
    ClipPlayer::OnCreate();
    Begin();
}

// Starts the declared animation once, at the first call that needs the tracks. Otherwise a Play
// made before OnCreate would be overwritten by it.
void Skeleton::Begin() {
    if (!std::exchange(m_Begun, true) && !m_Animation.empty()) SetTrack(0, GetClip(m_Animation), m_Loop);
}

void Skeleton::Play(std::string_view name, bool loop, int track) {
    Begin();
    const Clip* clip = GetClip(name);
    if (!clip) return;
    // Must precede SetTrack, as it takes the name of the clip that is being replaced.
    End(track);
    if (m_Mix > 0) CrossFade(m_Mix);
    SetTrack(track, clip, loop);
}

void Skeleton::Queue(std::string_view name, bool loop, int track) {
    Begin();
    const Track& playing = m_Tracks.at(track);
    // A track without a running clip has no completion to wait for, so the clip plays now.
    if (!playing.clip || playing.finished) {
        Play(name, loop, track);
    } else if (GetClip(name)) {
        m_Queue.push_back({track, std::string(name), loop});
    }
}

// Also drops what was queued for this track, since it was waiting for the entry that ends here.
void Skeleton::End(int track) {
    std::erase_if(m_Queue, [track](const Queued& queued) { return queued.track == track; });
    if (const Clip* clip = m_Tracks.at(track).clip)
        m_Endings.push_back({{track, clip->name}, Time::FrameCount(), m_Mix});
}

void Skeleton::ClearTrack(int track) {
    Begin();
    if (!m_Tracks.at(track).clip) return;
    End(track);
    SetTrack(track, nullptr, false);
    FreezePose();
}

void Skeleton::ClearTracks() {
    for (int track = 0; track < kMaxTracks; ++track) ClearTrack(track);
}

std::string_view Skeleton::Current(int track) {
    Begin();
    const Clip* clip = m_Tracks.at(track).clip;
    return clip ? std::string_view(clip->name) : std::string_view();
}

void Skeleton::BeforeAdvance() {
    for (Ending& ending : m_Endings) ending.mixLeft -= StepSeconds();
    // They fall due in order, and one that a listener adds is never due in this frame.
    while (!m_Endings.empty() && m_Endings.front().frame < Time::FrameCount() && m_Endings.front().mixLeft <= 0) {
        // Copied and removed before the event, because a listener may call Play, which appends to
        // m_Endings.
        const TrackEntry entry = m_Endings.front().entry;
        m_Endings.erase(m_Endings.begin());
        ended(entry);
    }
}

void Skeleton::OnRunComplete(int track, const Clip& clip) {
    completed({track, clip.name});
    const auto found = std::ranges::find(m_Queue, track, &Queued::track);
    if (found == m_Queue.end()) return;
    // A copy, since the erase would destroy the name that Play needs.
    const Queued next = *found;
    m_Queue.erase(found);
    // Play would drop the rest of the track's queue.
    std::vector<Queued> waiting = std::exchange(m_Queue, {});
    Play(next.name, next.loop, track);
    m_Queue = std::move(waiting);
}

void Skeleton::OnClipEvent(int track, const Clip& clip, const std::string& name) {
    signalled({track, clip.name}, name);
}

void BoneFollower::Describe(Fields& fields) {
    fields("bone", bone);
    fields("followRotation", followRotation);
}

void BoneFollower::OnLateFrame() {
    if (!bone) return;
    SetPosition(bone->Position());
    if (followRotation) Self().SetRotation(bone->Rotation());
}

}  // namespace q7
