/*
 * Wraps a pointer to a parsed JSON value and checks its kind before handing it out. The As
 * methods, At and KeyAt throw through Expected on a mismatch, while Size gives 0 and a lookup by
 * key gives an absent node. A node owns nothing, so the parsed value must outlive it and the
 * strings it returns by reference.
 */
#include "engine/scene/DataNode.h"

#include "engine/base/Log.h"
#include "engine/scene/Json.h"

namespace q7 {
namespace {

// An absent node reads as JSON null, so IsNull is true for a missing key and for a written null;
// operator bool tells them apart.
const Json& ValueOf(const void* json) {
    static const Json kAbsent;
    return json ? *static_cast<const Json*>(json) : kAbsent;
}

}  // namespace

bool DataNode::IsNull() const {
    return ValueOf(m_Json).is_null();
}

bool DataNode::IsNumber() const {
    return ValueOf(m_Json).is_number();
}

bool DataNode::IsString() const {
    return ValueOf(m_Json).is_string();
}

bool DataNode::IsArray() const {
    return ValueOf(m_Json).is_array();
}

bool DataNode::IsObject() const {
    return ValueOf(m_Json).is_object();
}

bool DataNode::AsBool() const {
    if (!ValueOf(m_Json).is_boolean()) Expected("true or false");
    return ValueOf(m_Json).get<bool>();
}

int DataNode::AsInt() const {
    // 3.0 is refused here, while AsFloat takes both 3 and 3.0.
    if (!ValueOf(m_Json).is_number_integer()) Expected("a whole number");
    return ValueOf(m_Json).get<int>();
}

float DataNode::AsFloat() const {
    if (!IsNumber()) Expected("a number");
    return ValueOf(m_Json).get<float>();
}

const std::string& DataNode::AsString() const {
    if (!IsString()) Expected("a text");
    return ValueOf(m_Json).get_ref<const std::string&>();
}

size_t DataNode::Size() const {
    // The library's own size() would give 1 for a text or a number.
    return IsArray() || IsObject() ? ValueOf(m_Json).size() : 0;
}

DataNode DataNode::At(size_t index) const {
    // Size is 0 for a single value, so At throws there too. Index 2 of two entries reports "at
    // least 3 entries".
    if (index >= Size()) Expected(fmt::format("at least {} entries", index + 1));
    const Json& value = ValueOf(m_Json);
    return DataNode(IsArray() ? &value[index] : &value.get_ref<const Json::object_t&>().data()[index].second);
}

const std::string& DataNode::KeyAt(size_t index) const {
    if (!IsObject() || index >= Size()) Expected("a block");
    return ValueOf(m_Json).get_ref<const Json::object_t&>().data()[index].first;
}

DataNode DataNode::operator[](std::string_view key) const {
    if (!IsObject()) return DataNode();
    // Walks the entries one by one, so a lookup takes longer in a large block.
    for (const auto& [name, value] : ValueOf(m_Json).get_ref<const Json::object_t&>()) {
        if (name == key) return DataNode(&value);
    }
    return DataNode();
}

void DataNode::Expected(std::string_view what) const {
    // Keeps a large block from filling the message.
    constexpr size_t kShown = 60;
    throw std::runtime_error(fmt::format("expected {}, found {}", what, ValueOf(m_Json).dump().substr(0, kShown)));
}

}  // namespace q7
