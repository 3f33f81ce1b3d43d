/// Gives materials their textures at run time, one a frame, and serves the worlds' backgrounds.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace q7 {

using TaskCompleteDelegate = Callback;

class TextureStreamManager : public Component {
public:
    static Ref<TextureStreamManager> Instance();
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// An empty list completes at once.
    void LoadFirstSceneMaterials(TaskCompleteDelegate onComplete = {});
    void LoadPermanentMaterial(TaskCompleteDelegate onComplete = {});
    void LoadIngameTexture(TaskCompleteDelegate onComplete = {});
    void ReleaseIngameTexture(TaskCompleteDelegate onComplete = {});

    /// "BG1" for world 1; none for a world without one.
    Ref<Material> GetBackgroundMaterial(int map) const;
    /// Makes sure that the material has a texture, a plain one if need be. Ignored while another request runs.
    void LoadBackgroundMaterialByName(int map);
    /// Asks until the world's background is there. A world without one needs no wait.
    Routine WaitForBackground(int map);

    /// A PNG file named "PATH.bytes", under "Textures/" or "Mine/", named after the last segment of PATH. Empty if it
    /// is missing or broken.
    static Sprite LoadTextureFromBytesFile(std::string_view path);
    static Sprite LoadBackgroundTextureFromBytesFile(std::string_view path);

private:
    using Materials = std::vector<Ref<Material>>;
    using Paths = std::vector<std::string>;

    Routine Stream(Materials materials, Paths paths, std::string folder, TaskCompleteDelegate onComplete);
    Routine Release(TaskCompleteDelegate onComplete);
    Routine LoadBackground(Ref<Material> material);

    Materials m_FirstSceneMaterials, m_PermanentMaterials, m_IngameMatList, m_BackgroundMaterials;
    Paths m_FirstSceneTexturePath, m_PermanentTexturePath, m_IngameTexturePath, m_BackgroundTexturePath;
    bool isLoadingBGMat = false;
};

}  // namespace q7
