/// Puts a shipped picture, named by a path, on a sprite renderer, an image or a material. Loaders of one path share it.
#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace q7 {

enum class LoaderType { SPRITE, IMAGE, MATERIAL };

class MyImageLoader : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override { Refresh(); }
    void OnDestroy() override { Release(); }

    /// Lets go of the picture it has and loads m_Path.
    void Refresh();
    void Reload() { Refresh(); }
    /// Empties the sprite renderer or the image.
    void Clear();

    /// How many loaders hold the picture of that path.
    static int UseCount(std::string_view path);

    LoaderType m_Type = LoaderType::SPRITE;
    /// Its last part is the name of the art.
    std::string m_Path;
    Ref<Material> m_Mat;
    bool m_NativeSize = false;

private:
    void Release();
    void Apply(const Sprite& texture);

    /// The cache entry that this loader counts in, which m_Path may no longer name.
    std::optional<std::string> m_HeldPath;
};

}  // namespace q7
