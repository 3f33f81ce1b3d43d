/// Finds the art and templates that combat asks for by name, and is the door to and from the object pools. A name that
/// nothing has gives an empty handle.
#pragma once

#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace q7 {

class SpriteManager : public Component {
public:
    static Ref<SpriteManager> Instance();
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Sprite GetSpriteByName(std::string_view name) const { return Sprite::Find(name); }
    Sprite GetBulletSpriteByName(std::string_view name) const { return Sprite::Find(name); }
    Sprite GetLaserTextureByName(std::string_view name) const { return Sprite::Find(name); }
    /// Any template but a bullet's.
    Template GetPrefabByName(std::string_view name) const;
    Template GetBulletPrefab(std::string_view name) const;
    Template GetWingPrefabByName(std::string_view name) const { return GetPrefabByName(name); }
    /// Worlds count from 1.
    Sprite GetCloudTexture(int world) const;
    Template GetMapPrefab(int world) const;

    bool HasPool(std::string_view name) const;
    void CreatePool(std::string_view name, Template prefab, int amount);
    /// An active object at the origin. A missing pool is created, unless it is a bullet's: those give none until
    /// CreatePool.
    Ref<SceneObject> SpawnPool(std::string_view name);
    /// The spawned object's component.
    template <class T>
    Ref<T> SpawnPool(std::string_view name) {
        const Ref<SceneObject> object = SpawnPool(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    void DespawnPool(ObjectArg object);
    void ReleasePools(std::string_view name);
    void ClearPools();
    Ref<SceneObject> GetNormalBullet(Vec3 position, ObjectArg parent = nullptr);

    /// Loads the templates and sounds that any fight may ask for by name, so that none is parsed or read in the middle
    /// of one. Pictures are decoded when they are first drawn.
    void PreloadBattle() const { m_BattleAssets.Preload(); }
    /// In addition, for the modes that may bring any wave, world or boss.
    void PreloadEndless() const { m_EndlessAssets.Preload(); }

    Template m_RainEffectPrefab;
    Template m_SuperBoomPrefab;
    Template m_MagnetSkeletonPrefab;

private:
    struct AssetFolders {
        void Describe(Fields& fields);
        void Preload() const;

        std::vector<std::string> templates;
    };

    std::vector<Template> m_MapPrefabs;
    std::vector<Sprite> m_CloudTextures;
    std::string m_BulletFolder;
    AssetFolders m_BattleAssets, m_EndlessAssets;
    StringMap<Template> m_BulletPrefabs;
};

}  // namespace q7
