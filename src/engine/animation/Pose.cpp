/*
 * Blends sampled clips into channels, one for each animated number of an object, and writes them
 * to the scene in a separate step. Sample binds a clip's curves to channels, notes the rest value
 * when a clip first moves one, and mixes the key into the channel's running value. Apply then
 * writes the channels, or takes back to rest those that nothing sampled. Several clips may be
 * sampled before one Apply, and their order counts, since each is laid over the result so far.
 * Remember keeps the present values as the start of Apply's blend.
 */
#include "engine/animation/Pose.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace q7 {

namespace {

/// A UI object moves relative to its anchor, so that its rest pose survives a change of layout.
Vec3 PlaceOf(const SceneObject& object) {
    return object.FindRect() ? Vec3(object.FindRect()->AnchoredPosition(), 0) : object.LocalPosition();
}

void Place(SceneObject& object, Vec3 position) {
    if (object.FindRect()) {
        object.Rect().SetAnchoredPosition(Vec2(position));
    } else {
        object.SetLocalPosition(position);
    }
}

Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

// Rest x 100 with key -20 gives 80, and rest scale 2 with key 1.5 gives 3. What is not part of the
// transform takes the key as it is.
float Pose::Channel::Absolute(float key) const {
    switch (property) {
        case Property::X:
        case Property::Y:
        case Property::Rotation: return rest + key;
        case Property::ScaleX:
        case Property::ScaleY: return rest * key;
        default: return key;
    }
}

float Pose::Channel::Read() const {
    switch (property) {
        case Property::X: return PlaceOf(*object).x;
        case Property::Y: return PlaceOf(*object).y;
        case Property::Rotation: return object->LocalRotation();
        case Property::ScaleX: return object->LocalScale().x;
        case Property::ScaleY: return object->LocalScale().y;
        case Property::Flash: return object->Flash();
        case Property::Active: return object->IsActiveSelf() ? 1 : 0;
        // A picture has no number to read; Sample keeps its sprite in restSprite instead.
        case Property::Picture: return 0;
        default: return *field;
    }
}

void Pose::Channel::Write(float number) const {
    switch (property) {
        case Property::X: return Place(*object, With(PlaceOf(*object), 0, number));
        case Property::Y: return Place(*object, With(PlaceOf(*object), 1, number));
        case Property::Rotation: return object->SetLocalRotation(number);
        case Property::ScaleX: return object->SetLocalScale(With(object->LocalScale(), 0, number));
        case Property::ScaleY: return object->SetLocalScale(With(object->LocalScale(), 1, number));
        case Property::Flash: return object->SetFlash(number);
        case Property::Active: return object->SetActive(number != 0);
        // The cast holds because FindField binds this property to nothing but a Picture.
        case Property::Picture: static_cast<Picture&>(*owner).sprite = sprite; return;
        default: *field = number;
    }
}

// Fills in owner and field where the number lies in a component. False means that the component or
// field is missing, and Bind then gives up the curve. Properties of the object itself need neither
// and pass by the default case.
bool Pose::FindField(Channel& channel, const Curve& curve) {
    const auto take = [&channel](Ref<Component> owner, float* field) {
        channel.owner = owner;
        channel.field = field;
        return static_cast<bool>(owner);
    };
    const SceneObject& object = *channel.object;
    const Ref<Renderer> renderer = object.GetComponent<Renderer>();
    switch (curve.property) {
        case Property::Red: return renderer && take(renderer, &renderer->color.r);
        case Property::Green: return renderer && take(renderer, &renderer->color.g);
        case Property::Blue: return renderer && take(renderer, &renderer->color.b);
        case Property::Opacity:
            if (const auto group = object.GetComponent<CanvasGroup>()) return take(group, &group->alpha);
            [[fallthrough]];
        case Property::Alpha: return renderer && take(renderer, &renderer->color.a);
        case Property::Picture: return take(object.GetComponent<Picture>(), nullptr);
        case Property::Field:
            for (const auto& component : object.Components()) {
                if (float* field = Fields::FindFloat(*component, curve.field)) return take(component.get(), field);
            }
            return false;
        default: return true;
    }
}

int Pose::Bind(const Clip& clip, const Curve& curve) {
    Channel channel{.object = curve.path.empty() ? Ref<SceneObject>(m_Root) : m_Root.Find(curve.path),
                    .property = curve.property};
    if (!channel.object || !FindField(channel, curve)) {
        if (!curve.optional)
            Log::Error("{}: clip \"{}\" finds no {}:{}", m_Root.FullName(), clip.name, curve.path, curve.field);
        return kUnbound;
    }
    for (int i = 0; i < std::ssize(m_Channels); ++i) {
        const Channel& known = m_Channels[i];
        // Compares addresses where there are any, so that an Opacity curve that fell back to the
        // renderer's alpha shares a channel with an Alpha curve. Two channels for one number would
        // overwrite each other in Apply.
        const bool same = channel.field ? known.field == channel.field : known.property == channel.property;
        if (same && known.object == channel.object) return i;
    }
    // Channels are added but not removed or reordered, so the indices in m_Bindings stay valid as
    // the vector grows.
    m_Channels.push_back(std::move(channel));
    return static_cast<int>(m_Channels.size()) - 1;
}

const std::vector<int>& Pose::Bindings(const Clip& clip) {
    const auto [entry, isNew] = m_Bindings.try_emplace(&clip);
    if (isNew) {
        // Unbound curves get an entry too, because Sample pairs bindings[i] with clip.curves[i].
        for (const Curve& curve : clip.curves) entry->second.push_back(Bind(clip, curve));
    }
    return entry->second;
}

void Pose::Sample(const Clip& clip, float time, float weight) {
    const std::vector<int>& bindings = Bindings(clip);
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i] == kUnbound) continue;
        Channel& channel = m_Channels[bindings[i]];
        if (!channel.object) continue;
        if (!channel.displaced) {
            // Read only now, so that code may move an object between two clips.
            channel.rest = channel.from = channel.Read();
            if (channel.property == Property::Picture)
                channel.restSprite = static_cast<Picture&>(*channel.owner).sprite;
            channel.displaced = true;
        }
        // The first clip since the last Apply is laid over rest. With rest 0 and a field keyed 10,
        // then 20, both at weight 0.5, the value goes to 5 and then 12.5.
        if (!channel.sampled) {
            channel.value = channel.rest;
            channel.sprite = channel.restSprite;
            channel.sampled = true;
        }
        const Curve& curve = clip.curves[i];
        if (!channel.IsStepped()) {
            channel.value = std::lerp(channel.value, channel.Absolute(curve.ValueAt(time)), weight);
        } else if (weight >= 0.5f) {
            channel.value = curve.KeyAt(time).value;
            channel.sprite = curve.KeyAt(time).sprite;
        }
    }
}

void Pose::Apply(float blend) {
    for (Channel& channel : m_Channels) {
        // Cleared even for channels that are skipped below, so that the next Sample starts from
        // rest again.
        const bool sampled = std::exchange(channel.sampled, false);
        if (!channel.displaced || !channel.object || (m_Frozen && !sampled)) continue;
        if (!sampled) {
            channel.value = channel.rest;
            channel.sprite = channel.restSprite;
            // Stays displaced while the blend runs. The write at blend 1 lands on rest, and from
            // then on other code may move the object.
            channel.displaced = blend < 1;
        }
        // The mixed number goes back into value, so that a Remember in the middle of a blend picks
        // up what was last written and the next blend starts without a jump.
        if (!channel.IsStepped()) channel.value = std::lerp(channel.from, channel.value, blend);
        channel.Write(channel.value);
    }
}

void Pose::Remember() {
    for (Channel& channel : m_Channels) channel.from = channel.value;
}

}  // namespace q7
