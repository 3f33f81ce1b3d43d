/// A component that writes its hooks into a diary, and a way to build objects from JSON in a test.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/EngineLocal.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace q7 {

// Describe lists what a template may set, and a JSON field that it does not name is an error.
// touched is left out of it, so a test has to set that one from code.
class Witness : public Component {
public:
    enum class Mood { Calm, Angry };

    static std::vector<std::string>& Diary() { return EngineLocal<std::vector<std::string>>(); }

    void Describe(Fields& fields) override {
        fields("hides", hides);
        fields("number", number);
        fields("mood", mood);
        fields("names", names);
        fields("others", others);
        fields("picture", picture);
        fields("call", call);
        fields.Method("SetNumber", this, &Witness::SetNumber);
    }
    // The note comes before SetActive(false), so that "create" stands in the diary ahead of
    // anything that hiding brings about.
    void OnCreate() override {
        Note("create");
        if (hides) SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppQuit() override { Platform::Settings().SetInt("objects at quit", Scenes::ObjectCount()); }
    void OnContactEnter(Collider&) override { touched(); }

    void SetNumber(int value) { number = value; }
    void Note(const std::string& what) const { Diary().push_back(Self().Name() + " " + what); }

    bool hides = false;
    int number = 0;
    Mood mood = Mood::Calm;
    std::vector<std::string> names;
    std::vector<Ref<Witness>> others;
    Sprite picture;
    Callback call;
    Callback touched;
};

class SceneTest : public GameTest {
protected:
    // The base class is set up first. Without the registration, "Witness" in a template would be
    // an unknown component.
    void SetUp() override {
        GameTest::SetUp();
        Engine::Components().Add<Witness>();
    }

    void Define(const std::string& name, const std::string& json) {
        OverrideAsset("templates/" + name + ".json", json);
    }

    /// What has been written since the last call, as one line.
    static std::string TakeDiary() {
        std::string line;
        // std::exchange empties the diary as it is read, so no entry is reported twice. The
        // entries "A create" and "A enable" come back as "A create, A enable".
        for (const std::string& entry : std::exchange(Witness::Diary(), {})) line += (line.empty() ? "" : ", ") + entry;
        return line;
    }
};

}  // namespace q7
