/*
 * Turns a JSON array under "Data/" into rows of text cells and hands them one by one to the
 * caller's function. Cells are parsed only when a TableRow getter asks for them, and a bad one
 * throws. ReadTable catches that, logs it with the table and row, and goes on with the next row.
 * Each TableRow lives only for its call, so the callback must copy what it wants to keep.
 */
#include "data/catalogue/Table.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/Lookup.h"
#include "engine/scene/Assets.h"

namespace q7 {
namespace {

template <class T>
T Parsed(std::optional<T> value, std::string_view key, std::string_view kind, const std::string& text) {
    if (!value) throw std::runtime_error(fmt::format(R"("{}" must be {}, not "{}")", key, kind, text));
    return *value;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToUpper(Trimmed(text));
    if (word != "TRUE" && word != "FALSE") return std::nullopt;
    return word == "TRUE";
}

// Strings lose their quotes and other values become their JSON text, so 12 and "12" read alike. A
// JSON null becomes the word null and its key counts as present.
StringMap<std::string> CellsOf(const nlohmann::json& row) {
    if (!row.is_object()) throw std::runtime_error("a row must be an object");
    StringMap<std::string> cells;
    for (const auto& [key, value] : row.items())
        cells[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return cells;
}

}  // namespace

const std::string* TableRow::Find(std::string_view key) const {
    return FindInMap(m_Cells, key);
}

int TableRow::Int(std::string_view key) const {
    const std::string* text = Find(key);
    if (!text) throw std::runtime_error(fmt::format(R"("{}" is missing)", key));
    return Parsed(ParseInt(*text), key, "a whole number", *text);
}

// The fallback covers an absent key only; a value that does not parse still throws.
int TableRow::Int(std::string_view key, int fallback) const {
    return Find(key) ? Int(key) : fallback;
}

// An absent key gives 0 here, false in Bool() and an empty text in Text(); only Int() without a
// fallback insists on the key.
float TableRow::Float(std::string_view key) const {
    const std::string* text = Find(key);
    return text ? Parsed(ParseFloat(*text), key, "a number", *text) : 0;
}

bool TableRow::Bool(std::string_view key) const {
    const std::string* text = Find(key);
    return text && Parsed(ParseBool(*text), key, "true or false", *text);
}

std::string TableRow::Text(std::string_view key) const {
    const std::string* text = Find(key);
    return text ? *text : std::string();
}

bool ReadTable(const std::string& name, const std::function<void(const TableRow&)>& readRow, RowFault wording) {
    // With exceptions turned off, text that does not parse yields a discarded value, which is not
    // an array and so ends in the check below.
    const auto rows = nlohmann::json::parse(Assets::ReadText("Data/" + name).value_or(""), nullptr, false);
    if (!rows.is_array()) {
        Log::Error("Data/{} is missing or is not a JSON array", name);
        return false;
    }
    int index = 0;
    for (const nlohmann::json& row : rows) {
        try {
            readRow(TableRow(index, CellsOf(row)));
        } catch (const std::exception& fault) {
            const std::string message = fmt::format("Data/{}, row {}: {}", name, index, fault.what());
            switch (wording) {
                case RowFault::Plain: Log::Error("Erro  {}", message); break;
                case RowFault::WithRow: Log::Error("Erro  {} iNode {}", message, row.dump()); break;
                case RowFault::WithIndex: Log::Error("Errr {} e {}", index, message); break;
            }
        }
        // Failed rows count too, so the index stays the row's position in the file, from 0.
        ++index;
    }
    return true;
}

}  // namespace q7
