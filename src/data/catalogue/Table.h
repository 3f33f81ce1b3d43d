/// Reading the tables under "Data/": JSON arrays of flat rows, in which every value counts as text.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Strings.h"

namespace q7 {

/// A getter throws when the value does not parse, or when the key is absent and there is no fallback.
class TableRow {
public:
    TableRow(int index, StringMap<std::string> cells) : m_Index(index), m_Cells(std::move(cells)) {}

    int Index() const { return m_Index; }
    int Int(std::string_view key) const;
    int Int(std::string_view key, int fallback) const;
    float Float(std::string_view key) const;
    bool Bool(std::string_view key) const;
    std::string Text(std::string_view key) const;

private:
    const std::string* Find(std::string_view key) const;

    int m_Index;
    StringMap<std::string> m_Cells;
};

/// How a failed row is worded in the log.
enum class RowFault { Plain, WithRow, WithIndex };

/// Hands each row to `readRow`. A row for which it throws is logged and skipped.
/// False, and logged, when the table itself is missing or malformed.
bool ReadTable(const std::string& name, const std::function<void(const TableRow&)>& readRow,
               RowFault wording = RowFault::Plain);

}  // namespace q7
