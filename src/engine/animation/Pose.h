/// Applies clips to one tree of objects. It knows the rest value of everything that a clip has moved, and puts it back
/// when no clip keys it any more.
#pragma once

#include <unordered_map>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace q7 {

class Pose {
public:
    explicit Pose(SceneObject& root) : m_Root(root) {}

    /// Lays a clip over those sampled since the last Apply.
    void Sample(const Clip& clip, float time, float weight);
    /// Writes what was sampled. Below 1, `blend` is how far it has come from the pose that Remember saw.
    void Apply(float blend);
    void Remember();
    /// While frozen, what no clip keys stays as it is.
    void SetFrozen(bool frozen) { m_Frozen = frozen; }

private:
    /// One number of one object.
    struct Channel {
        bool IsStepped() const { return property == Property::Active || property == Property::Picture; }
        /// The value that a key stands for: some are relative to the rest pose.
        float Absolute(float key) const;
        float Read() const;
        void Write(float number) const;

        Ref<SceneObject> object;
        Property property = Property::X;
        /// For what is not part of the transform: the component, and its number.
        Ref<Component> owner;
        float* field = nullptr;

        float rest = 0, from = 0, value = 0;
        Sprite restSprite, sprite;
        /// A clip has taken it from rest.
        bool displaced = false;
        bool sampled = false;
    };

    static constexpr int kUnbound = -1;

    /// The channel of each of a clip's curves.
    const std::vector<int>& Bindings(const Clip& clip);
    int Bind(const Clip& clip, const Curve& curve);
    static bool FindField(Channel& channel, const Curve& curve);

    SceneObject& m_Root;
    std::vector<Channel> m_Channels;
    std::unordered_map<const Clip*, std::vector<int>> m_Bindings;
    bool m_Frozen = false;
};

}  // namespace q7
