#include "engine/base/BoundedJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace q7 {
namespace {

using Document = nlohmann::ordered_json;
using Kind = JsonShape::Kind;

/// Builds the kept part of the document from the parser's events, which hold at most one text at a time.
class BoundedBuilder final : public nlohmann::json_sax<Document> {
public:
    BoundedBuilder(const JsonShape& shape, int mostDepth, Document& root)
        : m_Shape(shape), m_MostDepth(mostDepth), m_Root(root) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
    bool string(string_t& value) override {
        if (m_Dropping > 0) return true;
        const JsonShape* shape = nullptr;
        Document* slot = Slot(shape);
        // Of a text where something else belongs, only the type counts.
        if (slot) *slot = std::string(WrittenStart(value, shape->kind == Kind::Value ? shape->bytes : 0));
        return true;
    }
    bool binary(binary_t& /*value*/) override { return Add(nullptr); }
    bool start_object(size_t /*elements*/) override { return Enter(Kind::Record); }
    bool key(string_t& key) override {
        if (m_Dropping > 0) return true;
        m_KeyShape = m_Open.back().shape->Find(key);
        if (m_KeyShape) m_Key = key;
        return true;
    }
    bool end_object() override { return Leave(); }
    bool start_array(size_t /*elements*/) override { return Enter(Kind::List); }
    bool end_array() override { return Leave(); }
    bool parse_error(size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*fault*/) override {
        return false;
    }

private:
    struct Container {
        Document* node;
        const JsonShape* shape;
        size_t entries = 0;
    };

    /// Where the next value goes, and its shape; nullptr if it is dropped.
    Document* Slot(const JsonShape*& shape) {
        if (m_Open.empty()) {
            shape = &m_Shape;
            return &m_Root;
        }
        Container& open = m_Open.back();
        if (open.shape->kind == Kind::List) {
            if (open.entries == open.shape->entries) return nullptr;
            ++open.entries;
            shape = &open.shape->element.front();
            open.node->push_back(nullptr);
            return &open.node->back();
        }
        shape = std::exchange(m_KeyShape, nullptr);
        // As the whole parser does it, a key given twice keeps its first place and its last value.
        return shape ? &(*open.node)[m_Key] : nullptr;
    }

    template <class T>
    bool Add(T&& value) {
        if (m_Dropping > 0) return true;
        const JsonShape* shape = nullptr;
        if (Document* slot = Slot(shape)) *slot = std::forward<T>(value);
        return true;
    }

    bool Enter(Kind kind) {
        // Counted also inside what is dropped: a text nested millions deep is no document of ours.
        if (++m_Depth > m_MostDepth) return false;
        if (m_Dropping > 0) {
            ++m_Dropping;
            return true;
        }
        const JsonShape* shape = nullptr;
        Document* slot = Slot(shape);
        if (slot) *slot = kind == Kind::Record ? Document::object() : Document::array();
        if (slot && shape->kind == kind) {
            // Nothing is added to the parent while this is open, so the slot stays where it is.
            m_Open.push_back({slot, shape});
        } else {
            m_Dropping = 1;
        }
        return true;
    }

    bool Leave() {
        --m_Depth;
        if (m_Dropping > 0) {
            --m_Dropping;
        } else {
            m_Open.pop_back();
        }
        return true;
    }

    const JsonShape& m_Shape;
    const int m_MostDepth;
    Document& m_Root;
    std::vector<Container> m_Open;
    int m_Depth = 0;
    /// The levels still open of a list or an object that is dropped, or kept empty.
    int m_Dropping = 0;
    const JsonShape* m_KeyShape = nullptr;
    std::string m_Key;
};

/// The bytes of the JSON form, escaped into ASCII, of a character that begins with `lead`.
size_t WrittenBytes(unsigned char lead) {
    if (lead >= 0xF0) return 12;
    if (lead >= 0x80 || lead == 0x7F) return 6;
    switch (lead) {
        case '"':
        case '\\':
        case '\b':
        case '\f':
        case '\n':
        case '\r':
        case '\t': return 2;
        default: return lead < 0x20 ? 6 : 1;
    }
}

size_t SequenceBytes(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

/// What one byte of UTF-8 can take once written.
constexpr size_t kMostWrittenPerByte = 6;

}  // namespace

JsonShape JsonShape::Value(size_t bytes) {
    JsonShape shape;
    shape.bytes = bytes;
    return shape;
}

JsonShape JsonShape::List(size_t entries, JsonShape element) {
    JsonShape shape;
    shape.kind = Kind::List;
    shape.entries = entries;
    shape.element.push_back(std::move(element));
    return shape;
}

JsonShape JsonShape::Record(std::vector<std::pair<std::string, JsonShape>> keys) {
    JsonShape shape;
    shape.kind = Kind::Record;
    shape.keys = std::move(keys);
    std::ranges::sort(shape.keys, {}, &std::pair<std::string, JsonShape>::first);
    return shape;
}

const JsonShape* JsonShape::Find(std::string_view key) const {
    const auto found = std::ranges::lower_bound(keys, key, {}, &std::pair<std::string, JsonShape>::first);
    return found != keys.end() && found->first == key ? &found->second : nullptr;
}

bool ParseBounded(std::string_view text, const JsonShape& shape, int mostDepth, Document& document) {
    document = nullptr;
    BoundedBuilder builder(shape, mostDepth, document);
    const bool isRead = Document::sax_parse(text.begin(), text.end(), &builder);
    if (!isRead) document = nullptr;
    return isRead;
}

std::string_view WrittenStart(std::string_view text, size_t bytes) {
    if (text.size() <= bytes / kMostWrittenPerByte) return text;
    size_t written = 0;
    size_t end = 0;
    while (end < text.size()) {
        const auto lead = static_cast<unsigned char>(text[end]);
        written += WrittenBytes(lead);
        if (written > bytes) break;
        end = std::min(end + SequenceBytes(lead), text.size());
    }
    return text.substr(0, end);
}

}  // namespace q7
