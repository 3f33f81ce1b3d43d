/*
 * Takes a template through stages: Flatten gets the file's Source, Scope settles its parameters,
 * Fill puts them into the text and unrolls repeats, and Overlay merges the result over what it
 * extends, calling Flatten again for that base. The stages share one Library, which holds the name
 * index and the caches. Its `open` chain catches templates that extend themselves and stops the
 * Forget functions while a tree is being built. Errors are thrown, and each level puts its file or
 * child name in front.
 */
#include "engine/scene/TemplateSource.h"

#include "engine/base/EngineLocal.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Assets.h"

namespace q7::TemplateSource {
namespace {

constexpr int kMaxRepeat = 1000;

constexpr std::string_view kRoot = "templates/";

struct Library {
    Library() {
        for (const std::string& path : Assets::List("templates", ".json")) files.push_back(std::string(kRoot) + path);
        files.shrink_to_fit();
        // The names are parts of the files' own strings, which stay where they are from here on.
        byName.reserve(2 * files.size());
        // Each file gets two names: "ui/Panel" is found by that path and as "Panel". For a file
        // directly under templates/ the two are equal, so meeting its own index is no clash.
        for (size_t index = 0; index < files.size(); ++index) {
            const std::string_view path = std::string_view(files[index]).substr(kRoot.size());
            byName[path] = index;
            const auto [entry, isNew] = byName.emplace(path.substr(path.rfind('/') + 1), index);
            if (!isNew && entry->second != index)
                Log::Error("{} and {} have one name", files[entry->second], files[index]);
        }
    }

    /// Never changed once made.
    std::vector<std::string> files;
    /// By path under templates/ and by bare file name, the index in `files`.
    std::unordered_map<std::string_view, size_t, StringHash, std::equal_to<>> byName;
    /// By file and arguments.
    StringMap<Json> flattened;
    /// The files flattened to build from, rather than only for others to extend.
    StringMap<bool> read;
    /// The files as read, by file.
    StringMap<Json> sources;
    /// The chain of files being flattened.
    std::vector<std::string> open;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, const Args&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

const Json& Parameter(const Json& scope, const std::string& name) {
    const auto found = scope.find(name);
    if (found == scope.end()) Fail("unknown parameter \"{}\"", name);
    return *found;
}

/// Fills every ${name}.
std::string Spell(std::string text, const Json& scope) {
    // Carries on behind the text just put in, so a "${" inside a value is not filled again. A
    // value that is not a string is written as JSON.
    for (size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
        const size_t end = text.find('}', start);
        if (end == std::string::npos) Fail("an unclosed parameter in \"{}\"", text);
        const Json& value = Parameter(scope, text.substr(start + 2, end - start - 2));
        const std::string spelling = value.is_string() ? value.get<std::string>() : value.dump();
        text.replace(start, end - start + 1, spelling);
        start += spelling.size();
    }
    return text;
}

// A text that starts with $ and a letter is one parameter as a whole and keeps its type, so
// "$count" can give a number or a list. Other text goes through Spell and stays a string.
Json FillText(const std::string& text, const Json& scope) {
    const bool isParameter = text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
    return isParameter ? Parameter(scope, text.substr(1)) : Json(Spell(text, scope));
}

/// Appends a value; "item_{0..2}" as three.
void AppendRun(Json& list, const Json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        const size_t dots = text.find("..", text.find('{'));
        const size_t start = text.rfind('{', dots);
        const size_t end = text.find('}', dots);
        if (end != std::string::npos) {
            const auto first = ParseInt(text.substr(start + 1, dots - start - 1));
            const auto last = ParseInt(text.substr(dots + 2, end - dots - 2));
            if (!first || !last || *first < 0 || *last > kMaxRepeat) Fail("a bad run in \"{}\"", text);
            // Replaces one run and leaves the rest to the nested call: "a{0..1}_{1..2}" gives
            // a0_1, a0_2, a1_1 and a1_2. If the last number is below the first, nothing is added.
            for (int i = *first; i <= *last; ++i) {
                AppendRun(list, text.substr(0, start) + std::to_string(i) + text.substr(end + 1));
            }
            return;
        }
    }
    list.push_back(value);
}

Json Fill(const Json& value, const Json& scope);

/// Adds the copies of a repeated block. Each remembers its number, for `step`.
void Unroll(Json& parent, const std::string& key, Json block, const Json& scope) {
    const Json repeat = Fill(block["repeat"], scope);
    block.erase("repeat");
    const int count = repeat.is_array() ? static_cast<int>(repeat.size()) : repeat.get<int>();
    if (count > kMaxRepeat) Fail("{} repeats too often", key);
    for (int i = 0; i < count; ++i) {
        // A copy sees the outer parameters, i from 0 and n from 1, and with a list also the fields
        // of its own entry, which win. A repeat of 3 turns the key "Row${n}" into Row1, Row2 and
        // Row3; a key that does not vary fails at the second copy.
        Json inner = scope;
        inner["i"] = i;
        inner["n"] = i + 1;
        if (repeat.is_array()) inner.update(repeat[i]);
        const std::string name = FillText(key, inner).get<std::string>();
        if (parent.contains(name)) Fail("two children are named {}", name);
        Json copy = Fill(block, inner);
        // ApplyStep reads this later, so the first copy moves by 0 steps and the third by 2.
        if (copy.contains("step")) copy["step"]["times"] = i;
        parent[name] = std::move(copy);
    }
}

Json Fill(const Json& value, const Json& scope) {
    if (value.is_string()) return FillText(value.get_ref<const std::string&>(), scope);
    if (value.is_array()) {
        Json list = Json::array();
        // The entry is filled first, so a parameter can give the bounds of a run.
        for (const Json& entry : value) AppendRun(list, Fill(entry, scope));
        return list;
    }
    if (!value.is_object()) return value;
    Json block = Json::object();
    for (const auto& [key, entry] : value.get_ref<const Json::object_t&>()) {
        if (entry.is_object() && entry.contains("repeat")) {
            Unroll(block, key, entry, scope);
        } else {
            block[FillText(key, scope).get<std::string>()] = Fill(entry, scope);
        }
    }
    return block;
}

// Works axis by axis for a list: [10, 20] with a step of [0, -5] and 2 times becomes [10, 10]. A
// missing value or axis counts as 0.
void Shift(Json& value, const Json& step, double times) {
    if (step.is_array()) {
        for (size_t axis = 0; axis < step.size(); ++axis) Shift(value[axis], step[axis], times);
    } else {
        value = (value.is_null() ? 0 : value.get<double>()) + step.get<double>() * times;
    }
}

void ApplyStep(Json& object, const Json& step) {
    const double times = step.value("times", 0.0);
    for (const auto& [key, amount] : step.get_ref<const Json::object_t&>()) {
        if (key == "times") continue;
        if (key != "pos" && key != "position" && key != "rotation") Fail("a step cannot change \"{}\"", key);
        Shift(key == "pos" ? object["rect"][key] : object[key], amount, times);
    }
}

/// Lays one object's description over `object`, which holds what it inherits.
void Overlay(Json& object, const Json& description) {
    if (!description.is_object()) Fail("expected an object, found {}", description.dump());
    if (const auto base = description.find("extends"); base != description.end()) {
        const std::string file = Locate(base->get<std::string>());
        if (file.empty()) Fail("unknown template {}", base->dump());
        // The base replaces whatever `object` held, so a child that extends a template drops what
        // it inherited under its name. Fill has already put the outer file's parameters into
        // `with`.
        object = Flatten(file, description.value("with", Json::object()));
    } else if (description.contains("with")) {
        Fail("\"with\" needs an \"extends\" beside it");
    }
    if (object.is_null()) object = Json::object();

    for (const auto& [key, value] : description.get_ref<const Json::object_t&>()) {
        if (key == "extends" || key == "with" || key == "step") continue;
        if (value.is_null()) {
            object.erase(key);
        } else if (key != "children") {
            // Objects merge key by key, where a null deletes; lists and plain values are replaced
            // whole.
            object[key].merge_patch(value);
        } else {
            if (!object.contains(key)) object[key] = Json::object();
            for (const auto& [name, child] : value.get_ref<const Json::object_t&>()) {
                try {
                    // Children are matched by name: a known one is changed, a new one starts from
                    // null, and a null description removes one.
                    child.is_null() ? static_cast<void>(object[key].erase(name)) : Overlay(object[key][name], child);
                } catch (const std::exception& error) {
                    Fail("{}: {}", name, error.what());
                }
            }
        }
    }
    // Comes last, so that it moves the final position, whether inherited or written here.
    if (description.contains("step")) ApplyStep(object, description["step"]);
}

// An argument that the file does not declare fails, and a null default makes the argument
// required. Parameters are settled one after another, so a default can use those already in
// `scope`: once size is 4, a later default of "$size" gives 4.
Json Scope(const Json& parameters, const Json& arguments) {
    for (const auto& [name, value] : arguments.get_ref<const Json::object_t&>()) Parameter(parameters, name);
    Json scope = Json::object();
    for (const auto& [name, fallback] : parameters.get_ref<const Json::object_t&>()) {
        if (fallback.is_null() && !arguments.contains(name)) Fail("the parameter \"{}\" needs a value", name);
        scope[name] = arguments.contains(name) ? arguments[name] : Fill(fallback, scope);
    }
    return scope;
}

}  // namespace

std::string Locate(std::string_view name) {
    const Library& library = EngineLocal<Library>();
    if (const auto found = library.byName.find(name); found != library.byName.end())
        return library.files[found->second];
    // Scenes are not in the index, so their names pass through unchecked, and a missing one shows
    // only when it is read.
    return name.starts_with("scenes/") ? std::string(name) : std::string();
}

size_t HeldCount() {
    return EngineLocal<Library>().flattened.size();
}

void Forget(const std::string& file) {
    Library& library = EngineLocal<Library>();
    if (!library.open.empty()) return;
    library.flattened.erase(file + Json::object().dump());
    library.read.erase(file);
}

void ForgetExtended() {
    Library& library = EngineLocal<Library>();
    if (!library.open.empty()) return;
    const std::string plain = Json::object().dump();
    std::erase_if(library.flattened, [&](const auto& entry) {
        const std::string_view key = entry.first;
        // A tree stays only if it has no arguments, which Flatten writes as {} at the end of the
        // key, and if its file went through Read.
        return !key.ends_with(plain) || !library.read.contains(key.substr(0, key.size() - plain.size()));
    });
}

const Json& Read(const std::string& file) {
    const Json& tree = Flatten(file);
    // Marked after Flatten, which throws on a fault. The mark keeps the tree through
    // ForgetExtended.
    EngineLocal<Library>().read[file] = true;
    return tree;
}

const Json& Source(const std::string& file) {
    StringMap<Json>& sources = EngineLocal<Library>().sources;
    if (const auto found = sources.find(file); found != sources.end()) return found->second;
    return sources.emplace(file, ParseAsset(file)).first->second;
}

void ForgetSources() {
    Library& library = EngineLocal<Library>();
    if (library.open.empty()) library.sources.clear();
}

const std::vector<std::string>& AllFiles() {
    return EngineLocal<Library>().files;
}

const Json& Flatten(const std::string& file, const Json& arguments) {
    Library& library = EngineLocal<Library>();
    const std::string key = file + arguments.dump();
    if (const auto found = library.flattened.find(key); found != library.flattened.end()) return found->second;
    // Compares the file alone, so a template cannot extend itself even with other arguments.
    if (std::find(library.open.begin(), library.open.end(), file) != library.open.end()) {
        Fail("{}.json extends itself", file);
    }

    // A copy, because params and abstract are cut from it while the held source stays as written.
    Json source = Source(file);
    Json object;
    library.open.push_back(file);
    try {
        const Json scope = Scope(source.value("params", Json::object()), arguments);
        source.erase("params");
        source.erase("abstract");
        Overlay(object, Fill(source, scope));
    } catch (const std::exception& error) {
        // Without this a failed file would stay in the chain, seem to extend itself the next time,
        // and block the Forget functions.
        library.open.pop_back();
        Fail("{}.json: {}", file, error.what());
    }
    library.open.pop_back();
    return library.flattened.emplace(key, std::move(object)).first->second;
}

}  // namespace q7::TemplateSource
