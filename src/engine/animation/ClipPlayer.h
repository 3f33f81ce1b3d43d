/// What skeletons and animators share: keyframe clips played on tracks over the object's tree, and skins.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/DataNode.h"

namespace q7 {

struct Clip;
class Pose;

/// Fields: clips, skins, skin, timeScale, unscaled. docs/engine.md gives the clip format.
class ClipPlayer : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

    bool HasClip(std::string_view name);
    /// 0 for an unknown clip.
    float ClipLength(std::string_view name);
    bool HasSkin(std::string_view name) const;
    void SetSkin(std::string_view name);
    const std::string& Skin() const { return m_Skin; }

    /// The engine's step.
    static void AdvanceAll();

    float timeScale = 1;

protected:
    static constexpr int kMaxTracks = 8;

    struct Track {
        const Clip* clip = nullptr;
        float time = 0;
        float weight = 1;
        bool loop = false;
        bool started = false;
        bool finished = false;
        /// Changes whenever the track is given a clip or cleared.
        unsigned serial = 0;
    };

    /// Null for an unknown name.
    const Clip* FindClip(std::string_view name);
    /// Like FindClip, but an unknown name is an error.
    const Clip* GetClip(std::string_view name);
    void SetTrack(int index, const Clip* clip, bool loop);
    /// Leaves the pose as it is when the clips that made it are taken away.
    void FreezePose();
    /// Blends from the present pose into whatever plays from now on.
    void CrossFade(float seconds);
    /// The clip time of this frame.
    float StepSeconds() const;
    void Touch() { m_Dirty = true; }

    virtual void BeforeAdvance() = 0;
    virtual void OnRunComplete(int track, const Clip& clip) = 0;
    virtual void OnClipEvent(int /*track*/, const Clip& /*clip*/, const std::string& /*name*/) {}

    std::array<Track, kMaxTracks> m_Tracks;

private:
    Pose& GetPose();
    void Advance();
    void Announce(int index, const Track& before, float until);

    DataNode m_Clips;
    DataNode m_Skins;
    std::string m_Skin;
    std::unique_ptr<Pose> m_Pose;
    float m_FadeLength = 0;
    float m_FadeLeft = 0;
    bool m_Unscaled = false;
    bool m_Dirty = false;
    bool m_Listed = false;
};

}  // namespace q7
