/// Settings kept as one JSON object in a file. An unreadable file is kept aside, beside any kept before, and the game
/// starts with defaults. What is read is held to what play makes, so that whatever a file holds, it costs little, and
/// what is written always fits in a file that can be read back: the keys that the game does not read give way first.
#pragma once

#include <map>
#include <variant>
#include <vector>

#include "engine/platform/Platform.h"

namespace q7 {

class FileSettingsStore final : public SettingsStore {
public:
    static constexpr std::string_view kPath = "/settings.json";
    /// Then with ".2" and on, up to `kMaxKept`.
    static constexpr std::string_view kCorruptPath = "/settings.corrupt.json";
    /// Of each kind of key (`SettingKind`), the first in the file; the game makes a few hundred at most.
    static constexpr size_t kMostKeys = 2048;
    /// A longer key is left out with its value; the game's are a few dozen bytes, a server's a short name.
    static constexpr size_t kMostKeyBytes = 256;
    /// A longer text is left out. The longest that the game keeps is the copy of the profile, well under a megabyte.
    static constexpr size_t kMostTextBytes = size_t{4} << 20;

    /// Without `kindOf`, every key is foreign.
    explicit FileSettingsStore(std::shared_ptr<FileStore> files, SettingKindOf kindOf = nullptr);

    bool Has(std::string_view key) const override { return m_Values.contains(key); }
    /// A value of another type reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    void Remove(std::string_view key) override;
    void Flush() override;
    void Save() override;

private:
    using Value = std::variant<int, float, std::string>;

    bool Load();
    void Set(std::string_view key, Value value);
    void Changed();
    void Write();
    /// The file as it is written, and the bytes of each key in it, in their order.
    std::string Document(std::vector<size_t>* keyBytes = nullptr) const;
    /// Leaves out keys, the least of the game's and the largest first, until the document of `bytes` fits in a file.
    void GiveWay(size_t bytes, const std::vector<size_t>& keyBytes);
    SettingKind KindOf(std::string_view key) const { return m_KindOf ? m_KindOf(key) : SettingKind::kForeign; }
    template <class T>
    T Get(std::string_view key, T fallback) const;

    std::shared_ptr<FileStore> m_Files;
    SettingKindOf m_KindOf;
    std::map<std::string, Value, std::less<>> m_Values;
    /// Something is not on disk yet.
    bool m_Changed = false;
    /// Something has changed since the last write or try. A full disk is not asked again every frame.
    bool m_IsWriteDue = false;
    bool m_WriteFailed = false;
    bool m_HasGivenWay = false;
};

}  // namespace q7
