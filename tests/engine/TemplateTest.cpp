/*
 * Builds objects from templates that each test defines as JSON, and checks the way from file to
 * flattened tree to live component. The first test follows inheritance, parameters and repetition
 * through to the finished objects. The second counts the trees that TemplateSource holds after
 * each step of loading, building and forgetting, so its steps depend on their order. The last two
 * feed in faulty templates and broken images, which must end in one clear error or in an empty
 * result.
 */
#include "engine/SceneTest.h"
#include "engine/scene/TemplateSource.h"

namespace q7 {
namespace {

using testing::ElementsAre;
using Templates = SceneTest;

TEST_F(Templates, ExtendRepeatAndTakeParameters) {
    // "count" is null, which means that whoever extends this must supply it; until then the
    // template is abstract. "word" has a default, so "${word}_{1..2}" unfolds to item_1 and item_2
    // without any argument.
    Define("test/Base", R"json({
        "params": {"count": null, "word": "item"},
        "components": {"Witness": {"number": 1, "mood": "Angry", "names": ["${word}_{1..2}", "last"], "others": "@Row/*"}},
        "children": {
            "Gone": {},
            "Row": {"children": {"Cell${n}": {"repeat": "$count", "position": [1, 0], "step": {"position": [2, 0]},
                                              "components": {"Witness": {"number": "$i", "call": "@^Derived:SetNumber(7)"}}}}}
        }})json");
    // A child set to null is removed. Fields that are not mentioned, such as the mood, keep the
    // values of the base.
    Define("Derived", R"({ // States only what differs.
        "extends": "Base", "with": {"count": 3}, "components": {"Witness": {"number": 2}}, "children": {"Gone": null}})");
    Define("Shorter", R"({"extends": "Base", "with": {"count": 2}})");

    EXPECT_TRUE(Template::Get("test/Base").IsAbstract());
    const auto made = Template::Get("Derived").Instantiate<Witness>();
    EXPECT_EQ(made->number, 2);
    EXPECT_EQ(made->mood, Witness::Mood::Angry);
    EXPECT_THAT(made->names, ElementsAre("item_1", "item_2", "last"));
    EXPECT_FALSE(made->Self().Find("Gone"));
    ASSERT_EQ(made->others.size(), 3U);
    EXPECT_EQ(made->others[2]->Self().Name(), "Cell3");
    // ${n} in a name counts from one but $i from zero, so Cell3 has the number 2. Its x is the
    // position plus two steps: 1 + 2 * 2 = 5.
    EXPECT_EQ(made->others[2]->number, 2);
    EXPECT_EQ(made->others[2]->Position().x, 5);
    // The call was written inside a cell, but "@^Derived" leads up to the root, whose number
    // changes from 2 to 7.
    made->others[0]->call();
    EXPECT_EQ(made->number, 7);

    // Once a scene is built, what was flattened with arguments is dropped; what extends it again flattens it afresh,
    // and what is already read stays.
    TemplateSource::ForgetExtended();
    // Shorter asks for two cells where Derived had three, so a tree left over from the other
    // arguments would show here.
    EXPECT_EQ(TemplateSource::Flatten(TemplateSource::Locate("Shorter"))["children"]["Row"]["children"].size(), 2U);
    EXPECT_EQ(Template::Get("Derived").Instantiate<Witness>()->others.size(), 3U);
}

TEST_F(Templates, LoadingAheadForSoundsKeepsOnlyTheTreesThatAreBuilt) {
    Define("test/Enemy", R"({"components": {"Witness": {"number": 4}}})");
    Define("test/Wave", R"({"extends": "Enemy", "components": {"Witness": {"mood": "Angry"}}})");
    Define("test/Built", R"({"components": {"Witness": {"number": 5}}})");
    Define("test/Raider", R"({"extends": "Enemy"})");
    ASSERT_EQ(Template::Get("Built").Instantiate<Witness>()->number, 5);
    // Taken after Built has been instantiated, so its tree is already in this number, and the
    // later counts speak of Enemy and Wave alone.
    const size_t held = TemplateSource::HeldCount();

    // The base that the wave extends stays, so that the wave flattens again quickly; the wave's own tree goes, and what
    // was built before stays.
    for (const char* name : {"Wave", "Built"}) Template::Get(name).Preload(false);
    // The one more is Enemy.
    EXPECT_EQ(TemplateSource::HeldCount(), held + 1);
    // As when a scene has started: the files read go too, and the wave reads its own again.
    TemplateSource::ForgetSources();
    const auto wave = Template::Get("Wave").Instantiate<Witness>();
    EXPECT_EQ(wave->number, 4);
    EXPECT_EQ(wave->mood, Witness::Mood::Angry);
    EXPECT_EQ(Template::Get("Built").Instantiate<Witness>()->number, 5);
    // Enemy and Wave: building the wave keeps its own tree, which loading ahead did not.
    EXPECT_EQ(TemplateSource::HeldCount(), held + 2);

    // Once a scene has started, the base that is only extended goes as well; what extends it later flattens it anew.
    TemplateSource::ForgetExtended();
    // Enemy is gone and Wave stays. Raider below needs Enemy once more and still gets its number
    // 4.
    EXPECT_EQ(TemplateSource::HeldCount(), held + 1);
    EXPECT_EQ(Template::Get("Wave").Instantiate<Witness>()->mood, Witness::Mood::Angry);
    EXPECT_EQ(Template::Get("Raider").Instantiate<Witness>()->number, 4);
}

TEST_F(Templates, EveryFaultIsOneErrorThatNamesTheFileAndThePlace) {
    // The place in this list is part of the file name, and the second and third entries rely on
    // it: they mention Faulty1 and Faulty2. New faults therefore belong at the end.
    const std::pair<const char*, const char*> faults[] = {
        {"{\n\"tag\": ", "line 2"},
        {"[1]", "Faulty1.json"},
        {R"({"extends": "Faulty2"})", "extends itself"},
        {R"({"children": {"Arm": {"extends": "Nothing"}}})", "Arm: unknown template"},
        {R"({"tag": "$missing"})", "unknown parameter \"missing\""},
        {R"({"colour": 1})", "colour: unknown key"},
        {R"({"layer": "Nowhere"})", "unknown contact layer"},
        {R"({"components": {"Ghost": {}}})", "unknown component \"Ghost\""},
        {R"({"children": {"Arm": {"components": {"Witness": {"numbr": 1}}}}})",
         "Arm: Witness: unknown field \"numbr\""},
        {R"({"components": {"Witness": {"number": "one"}}})", "number: expected a whole number"},
        {R"({"components": {"Witness": {"mood": "Sad"}}})", "mood: unknown choice"},
        {R"({"components": {"Witness": {"picture": "no_such_art"}}})", "picture: unknown sprite"},
        {R"({"components": {"Witness": {"others": ["@Nobody"]}}})", "others: unknown reference"},
        {R"({"components": {"Witness": {"others": ["@Arm"]}}, "children": {"Arm": {}}})", "Arm has no Witness"},
        {R"({"components": {"Witness": {"call": "Dance"}}})", "call: unknown method"},
    };
    for (size_t i = 0; i < std::size(faults); ++i) Define(fmt::format("Faulty{}", i), faults[i].first);
    for (size_t i = 0; i < std::size(faults); ++i) {
        Template::Get(fmt::format("Faulty{}", i)).Instantiate();
        // ElementsAre with one matcher also fails on a second error, so a fault must not set off
        // others. The message has to name both the file and the cause.
        EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::AllOf(testing::HasSubstr(fmt::format("Faulty{}.json", i)),
                                                                  testing::HasSubstr(faults[i].second))));
    }
}

TEST_F(Templates, ABrokenImageDecodesToNothing) {
    // These literals become string views by their length up to the first null character, so a
    // sample with a zero byte inside would be cut short there.
    for (const std::string_view bytes :
         {"", "GIF89a", "\x89PNG\r\n\x1a\n", "\xFF\xD8\xFF\xC0\x01\x11\x08\x01\x01\x01\x01"}) {
        EXPECT_FALSE(Sprite::Decode(bytes));
    }
}

}  // namespace
}  // namespace q7
