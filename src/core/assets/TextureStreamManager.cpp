/*
 * Loads and drops the pictures of materials while the game runs, spreading the work over frames so
 * that one frame does not carry it all. Material and path lists are matched by index, so their
 * order must agree. Lists for the first scene, the permanent set and the fight go through one
 * shared routine, while backgrounds are loaded singly by map number, one at a time. A material
 * with an empty texture counts as not loaded, and both releasing and background loading depend on
 * that.
 */
#include "core/assets/TextureStreamManager.h"

#include "core/framework/Yielders.h"
#include "engine/render/SpriteData.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

Ref<TextureStreamManager> instance;

constexpr Color kEmptySky = Color::Hex(0x060818);

/// Named after the last segment of its path.
Sprite LoadBytes(std::string_view folder, std::string_view path) {
    // The folder and path are joined as they are, so the folder brings its own slash: "Textures/"
    // and "Skeletons/ship" read "Textures/Skeletons/ship.bytes", and the picture is then named
    // "ship".
    const std::optional<std::string> bytes = Assets::ReadText(fmt::format("{}{}.bytes", folder, path));
    Sprite texture = bytes ? Sprite::Decode(*bytes) : Sprite();
    // A missing or undecodable file leaves the sprite empty, and then there is no data to name.
    if (const size_t slash = path.rfind('/'); texture) {
        texture.Data()->name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    }
    return texture;
}

}  // namespace

Ref<TextureStreamManager> TextureStreamManager::Instance() {
    return instance;
}

void TextureStreamManager::Describe(Fields& fields) {
    fields("m_FirstSceneMaterials", m_FirstSceneMaterials);
    fields("m_FirstSceneTexturePath", m_FirstSceneTexturePath);
    fields("m_PermanentMaterials", m_PermanentMaterials);
    fields("m_PermanentTexturePath", m_PermanentTexturePath);
    fields("m_IngameMatList", m_IngameMatList);
    fields("m_IngameTexturePath", m_IngameTexturePath);
    fields("m_BackgroundMaterials", m_BackgroundMaterials);
    fields("m_BackgroundTexturePath", m_BackgroundTexturePath);
}

void TextureStreamManager::OnCreate() {
    instance = this;
    Self().MakePersistent();
}

Sprite TextureStreamManager::LoadTextureFromBytesFile(std::string_view path) {
    return LoadBytes("Textures/", path);
}

Sprite TextureStreamManager::LoadBackgroundTextureFromBytesFile(std::string_view path) {
    return LoadBytes("Mine/", path);
}

void TextureStreamManager::LoadFirstSceneMaterials(TaskCompleteDelegate onComplete) {
    Start(Stream(m_FirstSceneMaterials, m_FirstSceneTexturePath, "", std::move(onComplete)));
}

void TextureStreamManager::LoadPermanentMaterial(TaskCompleteDelegate onComplete) {
    Start(Stream(m_PermanentMaterials, m_PermanentTexturePath, "", std::move(onComplete)));
}

void TextureStreamManager::LoadIngameTexture(TaskCompleteDelegate onComplete) {
    Start(Stream(m_IngameMatList, m_IngameTexturePath, "Skeletons/", std::move(onComplete)));
}

void TextureStreamManager::ReleaseIngameTexture(TaskCompleteDelegate onComplete) {
    Start(Release(std::move(onComplete)));
}

// The folder is taken by value because the routine goes on running after its caller has returned.
Routine TextureStreamManager::Stream(Materials materials, Paths paths, std::string folder,
                                     TaskCompleteDelegate onComplete) {
    // Stops at the end of the shorter list, so a material without a path is left alone. An empty
    // material entry still uses up its frame, and onComplete runs after the last one, even when
    // the lists are empty.
    for (size_t i = 0; i < std::min(materials.size(), paths.size()); ++i) {
        if (materials[i]) materials[i]->texture = LoadTextureFromBytesFile(folder + paths[i]);
        co_await Yielders::EndOfFrame();
    }
    onComplete();
}

Routine TextureStreamManager::Release(TaskCompleteDelegate onComplete) {
    for (const Ref<Material>& material : m_IngameMatList) {
        // Entries with nothing to release are skipped without waiting a frame.
        if (!material || !material->texture) continue;
        material->texture = {};
        co_await Yielders::EndOfFrame();
    }
    onComplete();
}

Ref<Material> TextureStreamManager::GetBackgroundMaterial(int map) const {
    // Map 7 looks for the material named "BG7"; a map without one gives an empty handle.
    const std::string name = fmt::format("BG{}", map);
    for (const Ref<Material>& material : m_BackgroundMaterials) {
        if (material && material->name == name) return material;
    }
    return nullptr;
}

void TextureStreamManager::LoadBackgroundMaterialByName(int map) {
    const Ref<Material> material = GetBackgroundMaterial(map);
    // A request made during another load is dropped, not queued, so a caller that needs the
    // picture has to ask again, as WaitForBackground does.
    if (!isLoadingBGMat && material && !material->texture) Start(LoadBackground(material));
}

Routine TextureStreamManager::LoadBackground(Ref<Material> material) {
    isLoadingBGMat = true;
    // The position in the material list is also the position of its path. The material comes from
    // that same list, so it is found.
    const auto index = std::ranges::find(m_BackgroundMaterials, material) - m_BackgroundMaterials.begin();
    if (index < std::ssize(m_BackgroundTexturePath))
        material->texture = LoadBackgroundTextureFromBytesFile(m_BackgroundTexturePath[index]);
    if (!material->texture) {
        Log::Warning("no picture for the background {}", material->name);
        material->texture = Sprite::Get("white");
        material->tint = kEmptySky;
    }
    co_await Yielders::EndOfFrame();
    // Cleared only after the frame has ended, which keeps two backgrounds from being read in the
    // same frame.
    isLoadingBGMat = false;
}

Routine TextureStreamManager::WaitForBackground(int map) {
    const Ref<Material> material = GetBackgroundMaterial(map);
    // Asks again each frame, because an earlier request may have been dropped while another
    // background was loading. For a map without a material the routine ends at once.
    while (material && !material->texture) {
        LoadBackgroundMaterialByName(map);
        co_await Yielders::EndOfFrame();
    }
}

}  // namespace q7
