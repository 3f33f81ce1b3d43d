/// A rig driven by clip names on tracks, for craft and UI alike. Its bones are the objects under it.
#pragma once

#include "engine/animation/ClipPlayer.h"

namespace q7 {

struct TrackEntry {
    int track = 0;
    /// The clip's name; it lives as long as the engine.
    std::string_view name;
};

/// Fields: animation (played on track 0 from the start), loop (true), mix (the seconds over which Play cross-fades).
class Skeleton : public ClipPlayer {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Replaces the track's entry. Higher tracks override lower ones. An unknown clip is an error, and nothing changes.
    void Play(std::string_view name, bool loop = false, int track = 0);
    /// Plays when the track's present run is complete.
    void Queue(std::string_view name, bool loop = false, int track = 0);
    /// These leave the pose as it is.
    void ClearTrack(int track);
    void ClearTracks();
    /// Empty for an empty track.
    std::string_view Current(int track = 0);

    /// Once for each run of a clip.
    Event<TrackEntry> completed;
    /// An entry was replaced or cleared. Raised when the mix has run, on a later frame than the call; never
    /// because a one-shot ran out.
    Event<TrackEntry> ended;
    /// A clip's named event.
    Event<TrackEntry, std::string_view> signalled;

private:
    struct Ending {
        TrackEntry entry;
        int frame;
        float mixLeft;
    };
    struct Queued {
        int track;
        std::string name;
        bool loop;
    };

    void Begin();
    void End(int track);
    void BeforeAdvance() override;
    void OnRunComplete(int track, const Clip& clip) override;
    void OnClipEvent(int track, const Clip& clip, const std::string& name) override;

    std::string m_Animation;
    bool m_Loop = true;
    float m_Mix = 0;
    bool m_Begun = false;
    std::vector<Ending> m_Endings;
    std::vector<Queued> m_Queue;
};

/// Keeps its object on a bone. Fields: bone, followRotation (true).
class BoneFollower : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;

    Ref<SceneObject> bone;
    bool followRotation = true;
};

}  // namespace q7
