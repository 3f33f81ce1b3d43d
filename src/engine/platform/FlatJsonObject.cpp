#include "engine/platform/FlatJsonObject.h"

#include <nlohmann/json.hpp>

namespace q7 {
namespace {

using Json = nlohmann::json;

/// Keeps only the key at hand and its value: the library's own reader holds one token at a time, and a bit for each
/// level it is in, so that nothing grows with the number of keys or the depth of what is skipped.
class FlatReader final : public nlohmann::json_sax<Json> {
public:
    FlatReader(const FlatJsonBounds& bounds, const std::function<void(std::string&, FlatJsonValue&)>& take)
        : m_Bounds(bounds), m_Take(take) {}

    bool null() override { return Value(FlatJsonValue{}); }
    bool boolean(bool value) override { return Value({.kind = FlatJsonValue::Kind::kSwitch, .isOn = value}); }
    bool number_integer(number_integer_t value) override {
        return Value({.kind = FlatJsonValue::Kind::kInteger, .integer = value});
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Value({.kind = FlatJsonValue::Kind::kInteger, .integer = static_cast<int64_t>(value)});
    }
    bool number_float(number_float_t value, const string_t& /*text*/) override {
        return Value({.kind = FlatJsonValue::Kind::kFloat, .number = value});
    }
    bool string(string_t& value) override {
        if (m_Depth != 1 || value.size() > m_Bounds.mostTextBytes) return Value(FlatJsonValue{});
        FlatJsonValue text{.kind = FlatJsonValue::Kind::kText};
        text.text = std::move(value);
        return Value(std::move(text));
    }
    bool binary(binary_t& /*value*/) override { return Value(FlatJsonValue{}); }
    bool start_object(size_t /*elements*/) override { return Enter(true); }
    bool key(string_t& value) override {
        if (m_Depth != 1) return true;
        m_IsKeyKept = value.size() <= m_Bounds.mostKeyBytes;
        if (m_IsKeyKept) m_Key = std::move(value);
        return true;
    }
    bool end_object() override { return Leave(); }
    bool start_array(size_t /*elements*/) override { return Enter(false); }
    bool end_array() override { return Leave(); }
    bool parse_error(size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*fault*/) override {
        return false;
    }

    bool isObject = false;
    bool isTooDeep = false;

private:
    /// A value at the top, or one inside what is being skipped.
    bool Value(FlatJsonValue value) {
        if (m_Depth == 0) return false;
        if (m_Depth == 1 && m_IsKeyKept) m_Take(m_Key, value);
        return true;
    }
    bool Enter(bool isAnObject) {
        if (m_Depth == 0) {
            if (!isAnObject) return false;
            isObject = true;
        } else if (m_Depth == 1) {
            // What stands under the key is known now; its inside is only counted.
            Value(FlatJsonValue{});
        }
        ++m_Depth;
        isTooDeep = m_Bounds.mostNesting > 0 && m_Depth > m_Bounds.mostNesting;
        return !isTooDeep;
    }
    bool Leave() {
        --m_Depth;
        return true;
    }

    const FlatJsonBounds& m_Bounds;
    const std::function<void(std::string&, FlatJsonValue&)>& m_Take;
    int m_Depth = 0;
    bool m_IsKeyKept = false;
    std::string m_Key;
};

}  // namespace

FlatJsonRead ReadFlatJsonObject(std::string_view text, const FlatJsonBounds& bounds,
                                const std::function<void(std::string& key, FlatJsonValue& value)>& take) {
    FlatReader reader(bounds, take);
    const bool isRead = Json::sax_parse(text, &reader, Json::input_format_t::json, true, bounds.allowsComments);
    if (reader.isTooDeep) return FlatJsonRead::kTooDeep;
    return isRead && reader.isObject ? FlatJsonRead::kRead : FlatJsonRead::kNoObject;
}

}  // namespace q7
