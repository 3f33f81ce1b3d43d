#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/assets/TextureStreamManager.h"
#include "core/dev/TextureTools.h"
#include "engine/Engine.h"
#include "engine/render/SpriteData.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

namespace fs = std::filesystem;

/// With a scratch folder, and a picture of 2 by 1 pixels in it.
class DevTools : public GameTest {
protected:
    DevTools() {
        fs::create_directories(folder / "Textures/Skeletons");
        EXPECT_TRUE((Pixels{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}}.SaveRgb(picture)));
        png = Assets::ReadFile(picture).value_or("");
    }
    ~DevTools() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / fmt::format("q7-textures-{}", getpid());
    const fs::path picture = folder / "Textures/Skeletons/hull.png";
    std::string png;
};

TEST_F(DevTools, PicturesBecomeStreamedFilesAndBack) {
    Engine::Options().assetFolder = folder;
    TextureTools::Test();
    EXPECT_FALSE(fs::exists(picture));
    EXPECT_EQ(TextureStreamManager::LoadTextureFromBytesFile("Skeletons/hull").Size(), Vec2(2, 1));

    OverrideAsset("PngTextures/ships/wing.bytes", png);
    EXPECT_TRUE(TextureTools::TransBytesImageToPNG("ships/wing"));
    EXPECT_EQ(Assets::ReadFile(folder / "Textures/wing.png"), png);
    EXPECT_FALSE(TextureTools::TransBytesImageToPNG("missing"));
}

TEST_F(DevTools, TheStreamerFillsTheMaterialsThatHaveAPath) {
    OverrideAsset("Textures/sky.bytes", png);
    OverrideAsset("Mine/sky.bytes", png);
    OverrideAsset("templates/Streamer.json", R"({"components": {"TextureStreamManager": {
        "m_PermanentMaterials": ["BG1", "BG2"], "m_PermanentTexturePath": ["sky"],
        "m_BackgroundMaterials": ["BG3"], "m_BackgroundTexturePath": ["sky"]}}})");
    const auto streamer = Template::Get("Streamer").Instantiate<TextureStreamManager>();
    for (const char* name : {"BG1", "BG2", "BG3"}) Material::Find(name)->texture = {};
    bool isDone = false;
    streamer->LoadPermanentMaterial({streamer, [&] { isDone = true; }});
    streamer->LoadBackgroundMaterialByName(3);
    Step(3);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(Material::Find("BG1")->texture.Size(), Vec2(2, 1));
    EXPECT_FALSE(Material::Find("BG2")->texture);
    EXPECT_EQ(Material::Find("BG3")->texture.Size(), Vec2(2, 1));
}

TEST_F(DevTools, AStreamedTextureIsNamedAfterTheLastSegmentOfItsPath) {
    using Loader = Sprite (*)(std::string_view);
    const struct {
        std::string file, path;
        Loader load;
        std::string name;
    } cases[] = {
        {"Textures/sky.bytes", "sky", TextureStreamManager::LoadTextureFromBytesFile, "sky"},
        {"Textures/Skeletons/ships/hull.bytes", "Skeletons/ships/hull", TextureStreamManager::LoadTextureFromBytesFile,
         "hull"},
        {"Mine/worlds/dust.bytes", "worlds/dust", TextureStreamManager::LoadBackgroundTextureFromBytesFile, "dust"},
    };
    for (const auto& [file, path, load, name] : cases) {
        OverrideAsset(file, png);
        EXPECT_EQ(load(path).Name(), name) << path;
    }

    OverrideAsset("templates/Streamer.json", R"({"components": {"TextureStreamManager": {
        "m_PermanentMaterials": ["BG1"], "m_PermanentTexturePath": ["Skeletons/ships/hull"]}}})");
    Template::Get("Streamer").Instantiate<TextureStreamManager>()->LoadPermanentMaterial();
    EXPECT_EQ(Material::Find("BG1")->texture.Name(), "hull");
}

TEST_F(DevTools, TheProbesRunInAScene) {
    fakes.http->replies["http://pictures.test/me"].body = png;
    OverrideAsset("templates/Probes.json", R"({
        "components": {
            "Test": {"M1": "@Right", "M2": "@Left"},
            "Test1": {"m_ImageAvatar": "@Avatar", "m_Address": "http://pictures.test/me"},
            "TestChance": {}, "Castest": {}, "UserDataEditor": {"m_UserDataText": "Data/Pet"},
            "Line": {"p1": [1, 1]}, "BezierSpline": {"points": [[0, 0], [0, 1], [0, 2], [0, 3]]}
        },
        "children": {
            "Right": {}, "Left": {}, "Goal": {"position": [0, -9]},
            "Avatar": {"rect": {"size": [9, 9]}, "components": {"Image": {}}},
            "Chaser": {"components": {"Test2": {"m_Target": "@^Goal"}}},
            "Rider": {"components": {"TestMove": {"m_BS": "@..", "m_Duration": 3}}}
        }})");
    const Ref<SceneObject> probes = Template::Get("Probes").Instantiate();
    Wait(1);
    for (const auto& [name, place] :
         {std::pair{"Right", Vec3(2, 0, 0)}, {"Left", {-2, 0, 0}}, {"Chaser", {0, -2, 0}}, {"Rider", {0, 1, 0}}}) {
        EXPECT_LT(Distance(probes->Find(name)->Position(), place), 0.1f) << name;
    }
    EXPECT_EQ(probes->GetComponentInChildren<Image>()->sprite.Size(), Vec2(2, 1));
    EXPECT_EQ(fakes.files->files["/cache/asd.png"], png);
}

}  // namespace
}  // namespace q7
