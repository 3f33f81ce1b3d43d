/// Keyframe clips as they are played. Every key of a template is broken down into curves of one number each.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/DataNode.h"

namespace q7 {

enum class Property {
    X,
    Y,
    Rotation,
    ScaleX,
    ScaleY,
    Red,
    Green,
    Blue,
    Alpha,
    /// The alpha of a CanvasGroup, or else of the renderer.
    Opacity,
    Flash,
    /// A float that a component describes.
    Field,
    Active,
    Picture,
};

struct Keyframe {
    float time = 0;
    float value = 0;
    /// On the way to this key.
    Ease ease = Ease::Linear;
    Sprite sprite;
};

struct Curve {
    /// The last key that has been reached, or the first.
    const Keyframe& KeyAt(float time) const;
    float ValueAt(float time) const;

    /// Empty for the player's own object.
    std::string path;
    bool optional = false;
    Property property = Property::X;
    std::string field;
    /// At least one, in order of time.
    std::vector<Keyframe> keys;
};

/// A named event or a call, at its time.
struct Cue {
    float time = 0;
    std::string text;
};

struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    std::vector<Curve> curves;
    std::vector<Cue> events;
    std::vector<Cue> calls;
};

/// The clips of one "clips" field: a block, a rig file's name, or a list of both, of which the later win.
class ClipSet {
public:
    /// Parsed on first use and kept as long as the engine. A broken clip is logged and left out.
    static const ClipSet& Of(DataNode source);

    const Clip* Find(std::string_view name) const;

private:
    void Add(DataNode source);

    StringMap<Clip> m_Clips;
};

}  // namespace q7
