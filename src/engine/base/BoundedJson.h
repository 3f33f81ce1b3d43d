/// Reads a JSON document no further than the shape of what it should hold: keys that the shape does not name, entries
/// of a list past its bound and the rest of a long text are dropped while the text is parsed, so that a document of a
/// few megabytes never costs more than a little memory, whatever it holds.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace q7 {

struct JsonShape {
    enum class Kind { Value, List, Record };

    static JsonShape Value(size_t bytes);
    static JsonShape List(size_t entries, JsonShape element);
    /// Takes the keys in any order.
    static JsonShape Record(std::vector<std::pair<std::string, JsonShape>> keys);

    /// The shape of a key's value, or nullptr for a key that the record does not have.
    const JsonShape* Find(std::string_view key) const;

    Kind kind = Kind::Value;
    /// Of a value that is a text: the most bytes that its start keeps as `WrittenStart` counts them.
    size_t bytes = 0;
    /// Of a list: the most entries that it keeps, each of the shape `element[0]`.
    size_t entries = 0;
    std::vector<JsonShape> element;
    /// Of a record, sorted.
    std::vector<std::pair<std::string, JsonShape>> keys;
};

/// Parses `text` into `document` as far as `shape` goes. A list or an object in the place of a value, or the other
/// way round, is kept empty, with its type, for the reader to refuse. False if the text is no JSON, or if any of it,
/// kept or not, nests deeper than `mostDepth` lists and objects: then it is read no further.
bool ParseBounded(std::string_view text, const JsonShape& shape, int mostDepth, nlohmann::ordered_json& document);

/// The longest start of a UTF-8 text that takes at most `bytes` bytes once written as a JSON string in pure ASCII,
/// without its quotes: a printable character takes 1, a quote, a backslash or a common control character 2, any
/// other character 6, or 12 beyond U+FFFF. It ends between two characters, never inside one.
std::string_view WrittenStart(std::string_view text, size_t bytes);

}  // namespace q7
