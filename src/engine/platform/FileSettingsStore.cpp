/*
 * Keeps the settings in a map that is read once, in the constructor, and written back whole.
 * Setting or removing a key touches only the map and raises two flags; `Flush` and `Save` look at
 * them to decide whether to write. `Write` turns the map into text with `Document`, and has
 * `GiveWay` drop keys from the map if that text is too large.
 */
#include "engine/platform/FileSettingsStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/FlatJsonObject.h"
#include "engine/platform/KeptName.h"

namespace q7 {

FileSettingsStore::FileSettingsStore(std::shared_ptr<FileStore> files, SettingKindOf kindOf)
    : m_Files(std::move(files)), m_KindOf(kindOf) {
    // Without a file there is nothing to keep aside, so the defaults apply with no warning.
    if (!m_Files->Exists(kPath) || Load()) return;
    // Never over settings kept before: each may be the only record of what the player had.
    const auto keptAs = NextKeptName(kCorruptPath, [&](std::string_view name) { return m_Files->Exists(name); });
    if (keptAs && m_Files->Rename(kPath, *keptAs)) {
        Log::Warning("The settings cannot be read. They are kept as {}; starting with defaults.", *keptAs);
    } else {
        Log::Warning("The settings cannot be read, nor kept; starting with defaults.");
    }
}

bool FileSettingsStore::Load() {
    // As the whole document was once read: of a key given twice the last value counts, and one of another kind than
    // these three leaves the key out.
    size_t kept[3] = {0, 0, 0};
    bool isAnyLeftOut = false;
    const auto take = [&](std::string& key, FlatJsonValue& value) {
        std::optional<Value> read;
        if (value.kind == FlatJsonValue::Kind::kText) read = std::move(value.text);
        if (value.kind == FlatJsonValue::Kind::kInteger) read = static_cast<int>(value.integer);
        if (value.kind == FlatJsonValue::Kind::kFloat) read = static_cast<float>(value.number);
        // Looked up while the key is whole, as it may be moved into the map below. The kind serves
        // as the index, so `kept` needs a slot for each kind.
        size_t& count = kept[static_cast<size_t>(KindOf(key))];
        const auto entry = m_Values.find(key);
        if (entry != m_Values.end()) {
            // A repeated key takes no new slot, so its value is replaced even when its kind is
            // full.
            if (read) {
                entry->second = std::move(*read);
            } else {
                // With "a" given as 1 and then as null, "a" is gone, and its slot is free for a
                // later key.
                m_Values.erase(entry);
                --count;
            }
        } else if (read && count < kMostKeys) {
            m_Values.emplace(std::move(key), std::move(*read));
            ++count;
        } else if (read) {
            // Each kind has its own count, so a flood of foreign keys cannot crowd out the game's.
            isAnyLeftOut = true;
        }
    };
    const FlatJsonBounds bounds{.mostKeyBytes = kMostKeyBytes, .mostTextBytes = kMostTextBytes};
    if (ReadFlatJsonObject(m_Files->Read(kPath).value_or(""), bounds, take) != FlatJsonRead::kRead) {
        // Keys before the fault have been stored already, and a half-read file must not pass for
        // settings.
        m_Values.clear();
        return false;
    }
    if (isAnyLeftOut)
        Log::Warning("The settings hold more than {} keys of one kind; the rest are left out.", kMostKeys);
    return true;
}

template <class T>
T FileSettingsStore::Get(std::string_view key, T fallback) const {
    const auto entry = m_Values.find(key);
    // The type must match exactly: a stored int 3 asked for as a float gives the fallback.
    const T* value = entry == m_Values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int FileSettingsStore::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float FileSettingsStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string FileSettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void FileSettingsStore::Set(std::string_view key, Value value) {
    const auto [entry, added] = m_Values.try_emplace(std::string(key));
    // A new entry starts as int 0, so without `added` a first `SetInt` of 0 would look unchanged
    // and never be written.
    if (added || entry->second != value) Changed();
    entry->second = std::move(value);
}

void FileSettingsStore::Remove(std::string_view key) {
    if (m_Values.erase(std::string(key)) > 0) Changed();
}

void FileSettingsStore::Changed() {
    m_Changed = m_IsWriteDue = true;
}

void FileSettingsStore::Flush() {
    // After a failed write this stays quiet until the next change, whereas `Save` tries again.
    if (m_IsWriteDue) Write();
}

void FileSettingsStore::Save() {
    if (m_Changed) Write();
}

void FileSettingsStore::Write() {
    std::vector<size_t> keyBytes;
    std::string document = Document(&keyBytes);
    if (document.size() > FileStore::kMaxFileBytes) {
        // The keys go from the map too, so from here on they read as their fallbacks. The sizes
        // match only while the map is as `Document` saw it.
        GiveWay(document.size(), keyBytes);
        document = Document();
    }
    const bool written = m_Files->Write(kPath, document);
    // Tested before the flag is updated, so a run of failures warns once, and again only after a
    // write has succeeded.
    if (!written && !m_WriteFailed) Log::Warning("The settings cannot be saved in {}.", m_Files->FullName(kPath));
    m_Changed = m_WriteFailed = !written;
    m_IsWriteDue = false;
}

std::string FileSettingsStore::Document(std::vector<size_t>* keyBytes) const {
    // As the library indents an object by one, each key on a line of its own; the bytes of each are counted as the
    // library writes them, escaped, with anything that is not UTF-8 replaced.
    const auto written = [](const auto& value) {
        // By default the library throws on text that is not UTF-8, and one such value would then
        // stop every save.
        return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    if (m_Values.empty()) return "{}";
    std::string document = "{\n";
    for (const auto& [key, value] : m_Values) {
        const size_t start = document.size();
        if (start > 2) document += ",\n";
        document += ' ';
        document += written(key);
        document += ": ";
        document += std::visit(written, value);
        // Counted from before the comma. For "a" as 1 and "b" as 2 this gives 7 and 9, which with
        // two bytes at each end makes a document of 20.
        if (keyBytes) keyBytes->push_back(document.size() - start);
    }
    document += "\n}";
    return document;
}

void FileSettingsStore::GiveWay(size_t bytes, const std::vector<size_t>& keyBytes) {
    struct Key {
        SettingKind kind;
        size_t bytes;
        std::map<std::string, Value, std::less<>>::const_iterator entry;
    };
    std::vector<Key> keys;
    keys.reserve(m_Values.size());
    size_t at = 0;
    for (auto entry = m_Values.cbegin(); entry != m_Values.cend(); ++entry) {
        // Each key left out takes two bytes of line break with it: the first has none before it, but the next loses its
        // own.
        keys.push_back({KindOf(entry->first), keyBytes[at] + (at == 0 ? 2 : 0), entry});
        ++at;
    }
    // Kinds go in the order of their enum values, so reordering `SettingKind` changes what is lost
    // first. Within a kind the largest go first, so that fewer have to.
    std::ranges::sort(keys, [](const Key& one, const Key& other) {
        return one.kind != other.kind ? one.kind < other.kind : one.bytes > other.bytes;
    });
    size_t leftOut = 0;
    for (const Key& key : keys) {
        if (bytes <= FileStore::kMaxFileBytes) break;
        // In the example of 20 bytes both keys count as 9 here: dropping either leaves 11, and
        // dropping both leaves 2, the length of "{}".
        bytes -= key.bytes;
        // Erasing from a map leaves iterators to its other entries valid, so those still in `keys`
        // can be used.
        m_Values.erase(key.entry);
        ++leftOut;
    }
    if (!m_HasGivenWay) {
        Log::Warning(
            "The settings would not fit in a file of {} bytes; {} of their keys are left out, the game's own last.",
            FileStore::kMaxFileBytes, leftOut);
    }
    m_HasGivenWay = true;
}

}  // namespace q7
