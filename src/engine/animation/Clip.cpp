/*
 * Turns template data into clips and reads values off their curves. ClipSet::Of caches one set per
 * data node and fills it through Add, which hands each named block to ParseClip; from there
 * AddCurves splits every target into curves, and ParseKeys and ParseValue read their keys. A fault
 * in a block is thrown as an exception and caught in Add, so it costs only that clip.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/EngineLocal.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

/// The curves that a key's property stands for.
std::vector<Property> PropertiesNamed(std::string_view name) {
    using enum Property;
    if (name == "position") return {X, Y};
    if (name == "x") return {X};
    if (name == "y") return {Y};
    if (name == "rotation") return {Rotation};
    if (name == "scale") return {ScaleX, ScaleY};
    if (name == "scaleX") return {ScaleX};
    if (name == "scaleY") return {ScaleY};
    if (name == "color") return {Red, Green, Blue, Alpha};
    if (name == "alpha") return {Opacity};
    if (name == "flash") return {Flash};
    if (name == "active") return {Active};
    if (name == "sprite") return {Picture};
    // An unknown name is no error here: it is taken for a component's field, and the curve keeps
    // the name.
    return {Field};
}

Ease ParseEase(DataNode node) {
    // Relies on OutElastic being the last easing and on the values running from 0 without gaps;
    // one added after it would not be found.
    for (int i = 0; i <= static_cast<int>(Ease::OutElastic); ++i) {
        if (EnumName(static_cast<Ease>(i)) == node.AsString()) return static_cast<Ease>(i);
    }
    node.Expected("an easing");
}

Keyframe ParseValue(Property property, DataNode node) {
    using enum Property;
    switch (property) {
        case X:
        case ScaleX: return {.value = Fields::ParseVector(node, 0).x};
        case Y:
        case ScaleY: return {.value = Fields::ParseVector(node, 0).y};
        case Red: return {.value = Fields::ParseColor(node).r};
        case Green: return {.value = Fields::ParseColor(node).g};
        case Blue: return {.value = Fields::ParseColor(node).b};
        case Alpha: return {.value = Fields::ParseColor(node).a};
        // Accepts a number or a boolean: 0 and false become 0, anything else 1.
        case Active: return {.value = (node.IsNumber() ? node.AsFloat() != 0 : node.AsBool()) ? 1.0f : 0.0f};
        case Picture: return {.sprite = node.AsString().empty() ? Sprite() : Sprite::Get(node.AsString())};
        default: return {.value = node.AsFloat()};
    }
}

std::vector<Keyframe> ParseKeys(Property property, DataNode node) {
    // Only a list whose first element is a list counts as keys: [1, 2] is one fixed position,
    // while [[0, [1, 2]], [3, [5, 2]]] is two keys. A fixed value becomes a single key at time 0,
    // so no curve is left without keys.
    if (!node.IsArray() || node.Size() == 0 || !node.At(0).IsArray()) return {ParseValue(property, node)};
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < node.Size(); ++i) {
        const DataNode entry = node.At(i);
        if (entry.Size() < 2) entry.Expected("[time, value]");
        Keyframe key = ParseValue(property, entry.At(1));
        key.time = entry.At(0).AsFloat();
        if (entry.Size() > 2) key.ease = ParseEase(entry.At(2));
        // Equal times pass and make a jump: with keys at 0, 1 and 1, time 1 gives the last.
        if (!keys.empty() && key.time < keys.back().time) node.Expected("keys in order of time");
        keys.push_back(std::move(key));
    }
    return keys;
}

/// `target` is "Path:property", with a leading '?' if the object may be absent.
void AddCurves(Clip& clip, std::string_view target, DataNode keys) {
    const bool optional = target.starts_with('?');
    if (optional) target.remove_prefix(1);
    // "?Body/Arm:rotation" gives the optional path "Body/Arm" and its rotation; ":x" gives an
    // empty path. Dividing at the last colon lets a path contain others.
    const size_t colon = target.rfind(':');
    if (colon == std::string_view::npos) throw std::runtime_error(fmt::format("\"{}\" names no property", target));
    const std::string_view name = target.substr(colon + 1);
    for (const Property property : PropertiesNamed(name)) {
        clip.curves.push_back(
            {std::string(target.substr(0, colon)), optional, property, std::string(name), ParseKeys(property, keys)});
        clip.length = std::max(clip.length, clip.curves.back().keys.back().time);
    }
}

std::vector<Cue> ParseCues(DataNode list, float& length) {
    std::vector<Cue> cues;
    for (size_t i = 0; i < list.Size(); ++i) {
        cues.push_back({list.At(i).At(0).AsFloat(), list.At(i).At(1).AsString()});
        length = std::max(length, cues.back().time);
    }
    return cues;
}

Clip ParseClip(const std::string& name, DataNode block) {
    Clip clip{.name = name};
    for (size_t i = 0; i < block.Size(); ++i) {
        const std::string& key = block.KeyAt(i);
        const DataNode value = block.At(i);
        if (key == "keys") {
            for (size_t k = 0; k < value.Size(); ++k) AddCurves(clip, value.KeyAt(k), value.At(k));
        } else if (key == "events") {
            clip.events = ParseCues(value, clip.length);
        } else if (key == "calls") {
            clip.calls = ParseCues(value, clip.length);
        } else if (key == "loop") {
            clip.loop = value.AsBool();
        } else if (key == "next") {
            clip.next = value.AsString();
        } else if (key != "length") {
            throw std::runtime_error(fmt::format("unknown key \"{}\"", key));
        }
    }
    // Read after the loop, so a stated length wins wherever it stands in the block. Keys up to 0.5
    // with a length of 2 hold their last value for 1.5 seconds.
    if (const DataNode length = block["length"]) clip.length = length.AsFloat();
    return clip;
}

}  // namespace

const Keyframe& Curve::KeyAt(float time) const {
    // Finds the first key later than the time, so the one before it is the last reached: with keys
    // at 0, 1 and 2, time 1 gives the key at 1.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    return next == keys.begin() ? *next : *(next - 1);
}

float Curve::ValueAt(float time) const {
    const Keyframe& from = KeyAt(time);
    // Past this test the time lies strictly between two keys, so the division below is never by
    // zero, even where keys share a time.
    if (&from == &keys.back() || time <= from.time) return from.value;
    // KeyAt returns a reference into keys, so the next address is the next key. From 10 at time 0
    // to 30 at time 2, a linear curve gives 10 + 20 * 0.25 = 15 at 0.5.
    const Keyframe& to = *(&from + 1);
    // Not Lerp, which would cut off an overshoot.
    return from.value + (to.value - from.value) * Eased(to.ease, (time - from.time) / (to.time - from.time));
}

const ClipSet& ClipSet::Of(DataNode source) {
    // Players on the same data node share a set. It is filled once and not changed afterwards,
    // which lets tracks keep pointers to its clips.
    const auto [entry, isNew] = EngineLocal<std::unordered_map<const void*, ClipSet>>().try_emplace(source.Address());
    if (isNew) entry->second.Add(source);
    return entry->second;
}

void ClipSet::Add(DataNode source) {
    if (!source || source.IsNull()) return;
    if (source.IsString()) return Add(Assets::ReadData("rigs/" + source.AsString()));
    for (size_t i = 0; i < source.Size(); ++i) {
        if (source.IsArray()) {
            Add(source.At(i));
            continue;
        }
        const std::string& name = source.KeyAt(i);
        try {
            m_Clips.insert_or_assign(name, ParseClip(name, source.At(i)));
        } catch (const std::exception& fault) {
            Log::Error("Clip \"{}\": {}", name, fault.what());
        }
    }
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = m_Clips.find(name);
    return found == m_Clips.end() ? nullptr : &found->second;
}

}  // namespace q7
