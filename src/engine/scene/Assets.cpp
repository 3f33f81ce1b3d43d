/*
 * Reads text from the asset folder, lists its files and keeps parsed JSON for later calls.
 * Overrides in the engine's options take the place of files with the same path, except in
 * ReadFile, which goes straight to the disk. ReadData asks ParsedAsset, which calls ParseAsset on
 * first use; their exceptions end in ReadData as a log entry and an absent node.
 */
#include "engine/scene/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/base/EngineLocal.h"
#include "engine/scene/Json.h"

namespace q7 {
namespace {

// DataNodes point into these values, so an entry must stay unchanged while any node on it is in
// use.
struct ParsedFiles {
    StringMap<Json> byPath;
};

std::optional<std::string> ReadExact(const std::string& path) {
    const EngineOptions& options = Engine::Options();
    if (const auto found = options.overrides.find(path); found != options.overrides.end()) return found->second;
    return Assets::ReadFile(options.assetFolder + "/" + path);
}

}  // namespace

std::optional<std::string> Assets::ReadFile(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(text).str();
}

std::optional<std::string> Assets::ReadText(std::string_view path) {
    // The name with the ending is tried first: "Data/Main" finds Data/Main.json before a file
    // called just Data/Main.
    if (auto text = ReadExact(std::string(path) + ".json")) return text;
    return ReadExact(std::string(path));
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    namespace fs = std::filesystem;
    const EngineOptions& options = Engine::Options();
    const std::string root = fmt::format("{}/{}/", options.assetFolder, folder);
    const std::string prefix = fmt::format("{}/", folder);
    std::vector<std::string> names;
    // Cuts off both ends: with the start "Data/" and the extension ".json", "Data/Main.json"
    // becomes "Main".
    const auto add = [&](const std::string& path, const std::string& start) {
        if (!path.starts_with(start) || !path.ends_with(extension)) return;
        names.push_back(path.substr(start.size(), path.size() - start.size() - extension.size()));
    };
    // A missing folder gives no entries instead of throwing, and overrides can still fill the
    // list.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root, ignored)) add(entry.path().string(), root);
    for (const auto& [path, text] : options.overrides) add(path, prefix);
    std::sort(names.begin(), names.end());
    // A file that also has an override was added twice. unique drops only neighbours, hence the
    // sort before it.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

Json ParseAsset(const std::string& path) {
    const auto text = Assets::ReadText(path);
    if (!text) throw std::runtime_error(fmt::format("there is no {}.json", path));
    try {
        // The flags keep exceptions on, which the catch below relies on, and allow comments in the
        // JSON.
        return Json::parse(*text, nullptr, true, true);
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("{}.json: {}", path, error.what()));
    }
}

const Json& ParsedAsset(const std::string& path) {
    auto& parsed = EngineLocal<ParsedFiles>().byPath;
    if (const auto found = parsed.find(path); found != parsed.end()) return found->second;
    // Parsing comes before the insertion, so a file that fails leaves no entry and is tried again
    // at the next call.
    return parsed.emplace(path, ParseAsset(path)).first->second;
}

DataNode Assets::ReadData(std::string_view path) {
    try {
        return DataNode(&ParsedAsset(std::string(path)));
    } catch (...) {
        Log::Exception("Reading data");
        return DataNode();
    }
}

const std::string& Assets::BakedFolder() {
    return Engine::Options().bakedFolder;
}

}  // namespace q7
