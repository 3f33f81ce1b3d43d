#include "engine/platform/FileSettingsStore.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/FlatJsonObject.h"
#include "engine/platform/KeptName.h"

namespace q7 {

FileSettingsStore::FileSettingsStore(std::shared_ptr<FileStore> files, IsOwnSetting isOwnSetting)
    : m_Files(std::move(files)), m_IsOwnSetting(isOwnSetting) {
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
    size_t kept[2] = {0, 0};
    bool isAnyLeftOut = false;
    const auto take = [&](std::string& key, FlatJsonValue& value) {
        std::optional<Value> read;
        if (value.kind == FlatJsonValue::Kind::kText) read = std::move(value.text);
        if (value.kind == FlatJsonValue::Kind::kInteger) read = static_cast<int>(value.integer);
        if (value.kind == FlatJsonValue::Kind::kFloat) read = static_cast<float>(value.number);
        size_t& count = kept[m_IsOwnSetting && m_IsOwnSetting(key) ? 1 : 0];
        const auto entry = m_Values.find(key);
        if (entry != m_Values.end()) {
            if (read) {
                entry->second = std::move(*read);
            } else {
                m_Values.erase(entry);
                --count;
            }
        } else if (read && count < kMostKeys) {
            m_Values.emplace(std::move(key), std::move(*read));
            ++count;
        } else if (read) {
            isAnyLeftOut = true;
        }
    };
    const FlatJsonBounds bounds{.mostKeyBytes = kMostKeyBytes, .mostTextBytes = kMostTextBytes};
    if (ReadFlatJsonObject(m_Files->Read(kPath).value_or(""), bounds, take) != FlatJsonRead::kRead) {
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
    if (m_IsWriteDue) Write();
}

void FileSettingsStore::Save() {
    if (m_Changed) Write();
}

void FileSettingsStore::Write() {
    auto document = nlohmann::json::object();
    for (const auto& entry : m_Values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    const bool written = m_Files->Write(kPath, document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!written && !m_WriteFailed) Log::Warning("The settings cannot be saved in {}.", m_Files->FullName(kPath));
    m_Changed = m_WriteFailed = !written;
    m_IsWriteDue = false;
}

}  // namespace q7
