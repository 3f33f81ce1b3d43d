/// Everything under assets/ loads, and every name and number in it stands for something.
#include <gmock/gmock.h>

#include <set>

#include "core/widgets/UIGameText.h"
#include "data/catalogue/GameData.h"
#include "engine/base/Strings.h"
#include "engine/render/Font.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Project.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateBuilder.h"
#include "game/Content.h"

namespace q7 {
namespace {

// The table is read again on each call, and the rows come back in file order. HasRow goes through
// here too, so a check that calls it for a cell searches the target table anew for that cell.
std::vector<DataNode> Rows(const std::string& table) {
    const DataNode file = Assets::ReadData("Data/" + table);
    std::vector<DataNode> rows;
    for (size_t i = 0; i < file.Size(); ++i) rows.push_back(file.At(i));
    return rows;
}

bool HasRow(const std::string& table, int id) {
    return std::ranges::any_of(Rows(table), [id](DataNode row) { return row["ID"].AsInt() == id; });
}

/// Calls `check` with every filled cell of the table's columns. At least one must be filled.
void ForEachCell(const std::string& table, std::initializer_list<const char*> columns,
                 const std::function<void(DataNode)>& check) {
    for (const char* column : columns) {
        int cells = 0;
        for (const DataNode row : Rows(table)) {
            const DataNode cell = row[column];
            // An absent cell or an empty text means that the row refers to nothing there, so it is
            // neither checked nor counted.
            if (!cell || (cell.IsString() && cell.AsString().empty())) continue;
            SCOPED_TRACE(fmt::format("{} of {} {}", column, table, row["ID"].AsInt()));
            check(cell);
            ++cells;
        }
        // Without this count a misspelt column would pass: its cells would be skipped one by one
        // and `check` would never run.
        EXPECT_GT(cells, 0) << table << " has no " << column;
    }
}

std::map<int, std::string> TextsOf(const std::string& language) {
    std::map<int, std::string> texts;
    for (const DataNode row : Rows(language)) {
        const int id = row["ID"].AsInt();
        EXPECT_TRUE(texts.emplace(id, row["Text"].AsString()).second) << language << " has " << id << " twice";
    }
    return texts;
}

// Takes three characters from each brace, which is "{0}" whole. A multiset ignores order but keeps
// counts: "{0} of {1}" equals "{1}: {0}", while "{0} {0}" differs from "{0}". An index of two
// digits would be cut, "{10}" to "{10".
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        found.insert(text.substr(at, 3));
    return found;
}

/// Adds the bare names of the templates that the source extends, directly or through a parameter.
void CollectBases(DataNode source, std::set<std::string>& names) {
    // A text counts as a use under whatever key it stands, as soon as a template can be found by
    // it; that is how names passed as parameters are caught.
    if (source.IsString()) {
        if (const Template named = Template::Find(source.AsString())) names.insert(named.Name());
    }
    for (size_t i = 0; i < source.Size(); ++i) CollectBases(source.At(i), names);
}

void ExpectKnownTexts(const SceneObject& root) {
    for (const Ref<UIGameText>& label : root.GetComponentsInChildren<UIGameText>(true)) {
        // An id of 0 stands for a label without a table text. English alone is enough here,
        // because EveryLanguageHasEveryTextAndPlaceholder holds the other tables to the same IDs.
        EXPECT_TRUE(label->id == 0 || HasRow("EN", label->id)) << label->Self().FullName() << ": " << label->id;
    }
}

using Content = GameTest;

TEST_F(Content, EveryTemplateAndSceneLoadsAndNamesOnlyKnownTexts) {
    Boot();
    const Ref<SceneObject> shelf = InactiveShelf();
    for (const Template& source : Template::InFolder("")) {
        if (source.IsAbstract()) continue;
        EXPECT_TRUE(source.Instantiate(shelf)) << source.Name();
    }
    ExpectKnownTexts(*shelf);

    // A scene's references start from the roots, so each is built with no other beside it.
    for (const std::string& scene : Assets::List("scenes", ".json")) {
        if (Assets::ReadData("scenes/" + scene)["abstract"]) continue;
        ResetEngine();
        for (SceneObject* root : TemplateBuilder("scenes/" + scene).BuildRoots(TemplateBuilder::ReadScene(scene)))
            ExpectKnownTexts(*root);
    }
}

TEST_F(Content, EveryAbstractTemplateIsUsed) {
    std::set<std::string> used;
    for (const std::string folder : {"templates", "scenes"}) {
        for (const std::string& file : Assets::List(folder, ".json")) {
            std::set<std::string> bases;
            CollectBases(Assets::ReadData(fmt::format("{}/{}", folder, file)), bases);
            // A template that names itself does not thereby count as used, which is why the names
            // are gathered for one file before they join `used`. The folder is cut off: "a/B"
            // becomes "B", and for a plain "B" `rfind` gives npos, which wraps to 0 with the 1
            // added and keeps the whole name.
            bases.erase(file.substr(file.rfind('/') + 1));
            used.merge(bases);
        }
    }
    for (const Template& source : Template::InFolder(""))
        EXPECT_TRUE(!source.IsAbstract() || used.contains(source.Name())) << source.Name();
}

TEST_F(Content, TablesReferToRowsThatExist) {
    const auto rowOf = [](const char* table) {
        return [table](DataNode id) { EXPECT_TRUE(HasRow(table, id.AsInt())) << table << " lacks " << id.AsInt(); };
    };
    for (const char* table : {"Fighter", "SubFighter", "Enemy"}) {
        ForEachCell(table, {"Weapons"}, [](DataNode list) {
            // The cell is a list such as "1,x". An entry that is no number becomes -1 and is then
            // looked up like an ID, so it fails unless the table has a row -1.
            for (const std::string& id : Split(list.AsString(), ','))
                EXPECT_TRUE(HasRow("Main", ParseInt(id).value_or(-1))) << id;
        });
    }
    ForEachCell("Sub", {"SubFighterID"}, rowOf("SubFighter"));
    for (const char* table : {"Sub", "Shield"}) ForEachCell(table, {"SkillID"}, rowOf("SkillInfo"));
    ForEachCell("SkillInfo", {"ID"}, rowOf("SkillPrice"));
    ForEachCell("SkillInfo", {"MainRequiredID"}, rowOf("Fighter"));
    ForEachCell("SkillInfo", {"SubRequiredID"}, rowOf("Sub"));
    ForEachCell("SkillInfo", {"CorePowerRequiredID"}, rowOf("Shield"));
    ForEachCell("CardInfo", {"ID"}, rowOf("CardPrice"));

    ForEachCell("Achievement", {"TextID"}, rowOf("EN"));
    ForEachCell("Fighter", {"NameTextID", "DescriptionID"}, rowOf("EN"));
    for (const char* table : {"SubFighter", "Shield"}) ForEachCell(table, {"NameID", "DescriptionID"}, rowOf("EN"));
    for (const char* table : {"SkillInfo", "CardInfo"}) ForEachCell(table, {"TitleID", "DescriptionID"}, rowOf("EN"));
}

TEST_F(Content, TablesReferToTemplatesAndSpritesThatExist) {
    ForEachCell("Main", {"BulletPrefabName", "EndEffectName"}, [](DataNode name) {
        const Template found = Template::Find(name.AsString());
        EXPECT_TRUE(found && !found.IsAbstract()) << name.AsString();
    });
    // Art that changes with tier and level is numbered from 1.
    const auto hasArt = [](DataNode cell) {
        const std::string& name = cell.AsString();
        const auto exists = [&name](const char* suffix) { return static_cast<bool>(Sprite::Find(name + suffix)); };
        // For "Ship" this looks for "Ship", "Ship_1", "Ship.1" and "Ship_1_1", and one of them is
        // enough. Art for higher tiers and levels is not looked for.
        EXPECT_TRUE(std::ranges::any_of(std::array{"", "_1", ".1", "_1_1"}, exists)) << name;
    };
    ForEachCell("Main", {"BulletAssetName"}, hasArt);
    for (const char* table : {"Fighter", "SubFighter", "Enemy"}) ForEachCell(table, {"AssetName"}, hasArt);
}

TEST_F(Content, EveryLanguageHasEveryTextAndPlaceholder) {
    const std::map<int, std::string> english = TextsOf("EN");
    for (const char* language : kLanguages) {
        std::map<int, std::string> texts = TextsOf(language);
        for (const auto& [id, source] : english) {
            // `texts[id]` adds an empty text for an ID that the language lacks, so an absent text
            // and an empty one fail alike. That is also why the map is not const.
            EXPECT_NE(texts[id], "") << language << " lacks " << id;
            EXPECT_EQ(Placeholders(texts[id]), Placeholders(source)) << language << " " << id;
            texts.erase(id);
        }
        EXPECT_THAT(texts, testing::IsEmpty()) << language << " has texts that English lacks";
    }
}

TEST_F(Content, EveryFontHasEveryGlyphOfEveryLanguage) {
    Boot();
    std::string all;
    for (const LanguageInfo& language : Catalogue().GetLanguageInfos()) {
        all += language.name;
        for (const auto& [id, text] : TextsOf(language.fileName)) all += text;
    }
    // The fonts must also have the capitals of letters that the tables hold only in lower case.
    const std::u32string letters = DecodeUtf8(all + ToUpper(all));
    // The set leaves each letter to be checked once per font. It needs the parentheses: in braces
    // the two iterators would become its elements.
    for (const char32_t letter : std::set(letters.begin(), letters.end())) {
        for (const Project::Font& font : Project::Get().fonts)
            EXPECT_TRUE(Font::Named(font.name).HasGlyph(letter)) << font.name << " lacks " << EncodeUtf8({&letter, 1});
    }
}

}  // namespace
}  // namespace q7
