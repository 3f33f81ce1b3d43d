/*
 * Moves clips along their tracks, blends them into one pose and reports their cues. AdvanceAll
 * walks the shared list of players; in Advance the subclass first chooses clips through
 * BeforeAdvance, then the times move, the pose is written if something changed, and cues and
 * completions are announced last. SetTrack raises a track's serial, by which Announce knows that
 * its clip has been replaced.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Pose.h"
#include "engine/base/EngineLocal.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

/// The live players, in the order in which they were enabled.
struct Players {
    std::vector<Ref<ClipPlayer>> list;
};

/// Keeps a sum of frame times from missing the end of a clip by a frame.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Describe(Fields& fields) {
    fields("clips", m_Clips);
    fields("skins", m_Skins);
    fields("skin", m_Skin);
    fields("timeScale", timeScale);
    fields("unscaled", m_Unscaled);
}

void ClipPlayer::OnCreate() {
    // A copy, because SetSkin assigns m_Skin while its argument is still a view of the name.
    if (!m_Skin.empty()) SetSkin(std::string(m_Skin));
}

void ClipPlayer::OnEnable() {
    // A player disabled and enabled again before the next purge is still in the list; the flag
    // keeps it from being entered twice.
    if (!std::exchange(m_Listed, true)) EngineLocal<Players>().list.emplace_back(this);
}

const Clip* ClipPlayer::FindClip(std::string_view name) {
    return ClipSet::Of(m_Clips).Find(name);
}

const Clip* ClipPlayer::GetClip(std::string_view name) {
    const Clip* clip = FindClip(name);
    if (!clip) Log::Error("{} has no clip \"{}\"", Self().FullName(), name);
    return clip;
}

bool ClipPlayer::HasClip(std::string_view name) {
    return FindClip(name) != nullptr;
}

float ClipPlayer::ClipLength(std::string_view name) {
    const Clip* clip = FindClip(name);
    return clip ? clip->length : 0;
}

bool ClipPlayer::HasSkin(std::string_view name) const {
    return m_Skins && m_Skins[name];
}

void ClipPlayer::SetSkin(std::string_view name) {
    if (!HasSkin(name)) {
        Log::Error("{} has no skin \"{}\"", Self().FullName(), name);
        return;
    }
    const DataNode skin = m_Skins[name];
    m_Skin = name;
    // Pictures that the skin does not mention keep the sprite they have.
    for (size_t i = 0; i < skin.Size(); ++i) {
        const std::string& path = skin.KeyAt(i);
        const std::string& sprite = skin.At(i).AsString();
        const Ref<SceneObject> object = path.empty() ? Ref<SceneObject>(Self()) : Self().Find(path);
        if (const Ref<Picture> picture = object ? object->GetComponent<Picture>() : nullptr) {
            picture->sprite = sprite.empty() ? Sprite() : Sprite::Get(sprite);
        } else {
            Log::Error("{}: skin \"{}\" finds no picture at {}", Self().FullName(), m_Skin, path);
        }
    }
}

Pose& ClipPlayer::GetPose() {
    if (!m_Pose) m_Pose = std::make_unique<Pose>(Self());
    return *m_Pose;
}

void ClipPlayer::SetTrack(int index, const Clip* clip, bool loop) {
    Track& track = m_Tracks.at(index);
    // The weight outlives the clip, so a layer stays as strong as it was set. The serial rises
    // even when the same clip is started again.
    track = {.clip = clip, .weight = track.weight, .loop = loop, .serial = track.serial + 1};
    // Clearing a track leaves a frozen pose frozen; only a new clip thaws it.
    if (clip) GetPose().SetFrozen(false);
    Touch();
}

void ClipPlayer::FreezePose() {
    GetPose().SetFrozen(true);
}

void ClipPlayer::CrossFade(float seconds) {
    GetPose().Remember();
    m_FadeLength = m_FadeLeft = seconds;
}

float ClipPlayer::StepSeconds() const {
    return timeScale * (m_Unscaled ? Time::UnscaledDelta() : Time::Delta());
}

void ClipPlayer::AdvanceAll() {
    std::vector<Ref<ClipPlayer>>& players = EngineLocal<Players>().list;
    // By index: a clip's calls may enable further players.
    for (size_t i = 0; i < players.size(); ++i) {
        ClipPlayer* player = players[i].Get();
        if (!player || !player->IsLive()) continue;
        try {
            player->Advance();
        } catch (...) {
            Log::Exception("an animation");
        }
    }
    // Entries go after the walk, so that no index shifts during it. Resetting m_Listed lets a
    // later OnEnable enter the player again.
    std::erase_if(players, [](const Ref<ClipPlayer>& player) {
        if (player) player->m_Listed = player->IsLive();
        return !player || !player->m_Listed;
    });
}

void ClipPlayer::Advance() {
    BeforeAdvance();
    const float step = StepSeconds();
    // Copied after BeforeAdvance, so that a clip entered there counts from its start, and before
    // the times move, because Announce needs to know where each track stood.
    const std::array<Track, kMaxTracks> before = m_Tracks;
    for (Track& track : m_Tracks) {
        if (!track.clip || track.finished) continue;
        const float length = track.clip->length;
        track.started = true;
        track.time += step;
        if (track.time + kTimeSlack >= length) {
            // A loop of no length finishes too, as fmod by zero would give no usable time.
            track.finished = !track.loop || length <= 0;
            // Raising the time to the length first turns a near miss into a clean wrap: with a
            // length of 1, 0.99995 becomes 0 and 1.25 becomes 0.25. Otherwise 0.99995 would
            // complete again in the next step.
            track.time = track.finished ? length : std::fmod(std::max(track.time, length), length);
        }
        m_Dirty |= track.weight > 0;
    }

    if (std::exchange(m_Dirty, false) || m_FadeLeft > 0) {
        m_FadeLeft -= step;
        Pose& pose = GetPose();
        for (const Track& track : m_Tracks) {
            if (track.clip && track.weight > 0) pose.Sample(*track.clip, track.time, track.weight);
        }
        // A fade of 0.2 with steps of 0.05 first applies the pose at the eased value of 0.25, and
        // at 1 once no time is left.
        pose.Apply(m_FadeLeft > 0 ? Eased(Ease::InOutSine, 1 - m_FadeLeft / m_FadeLength) : 1);
    }

    // Cues wait until every track has moved and the pose is written, since a listener may change
    // any track.
    for (int i = 0; i < kMaxTracks; ++i) {
        if (before[i].clip && !before[i].finished) Announce(i, before[i], before[i].time + step);
    }
}

void ClipPlayer::Announce(int index, const Track& before, float until) {
    const Clip& clip = *before.clip;
    // Any listener may replace the clip, which ends its announcements.
    const auto isCurrent = [&] { return m_Tracks[index].serial == before.serial; };
    const auto announceCues = [&](float after, float upTo) {
        const auto isDue = [&](const Cue& cue) { return cue.time > after && cue.time <= upTo && isCurrent(); };
        for (const Cue& event : clip.events) {
            if (isDue(event)) OnClipEvent(index, clip, event.text);
        }
        for (const Cue& call : clip.calls) {
            if (isDue(call)) Fields::Bind(Self(), call.text)();
        }
    };

    const bool completes = until + kTimeSlack >= clip.length;
    // Cues at time 0 fall due in the first step only because -1 lies before them; later steps
    // exclude their own starting time, so no cue comes twice.
    announceCues(before.started ? before.time : -1, completes ? clip.length : until);
    if (!completes || !isCurrent()) return;
    OnRunComplete(index, clip);
    // A loop has wrapped by now. With a length of 1, a step of 0.2 from 0.9 announces up to 1,
    // completes, and then announces from the start up to 0.1.
    if (!m_Tracks[index].finished) announceCues(-1, m_Tracks[index].time);
}

}  // namespace q7
