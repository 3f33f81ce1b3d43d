/*
 * Looks up templates and sprites for combat and passes pool requests on to SimplePool. Bullet
 * templates are gathered into a map by name when the component is created, which keeps them apart
 * from all other templates: general lookups refuse their names. Spawning relies on that split, as
 * it builds a missing pool only for names the general lookup accepts.
 */
#include "core/assets/SpriteManager.h"

#include "core/framework/SimplePool.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

Ref<SpriteManager> instance;

/// The entry for a number that counts from 1.
template <class T>
T ForWorld(const std::vector<T>& list, int world) {
    // World 1 reads index 0; world 0, a negative one or one past the end gives an empty value.
    return world >= 1 && world <= std::ssize(list) ? list[world - 1] : T();
}

}  // namespace

Ref<SpriteManager> SpriteManager::Instance() {
    return instance;
}

void SpriteManager::Describe(Fields& fields) {
    fields("m_BulletFolder", m_BulletFolder);
    fields("m_BattleAssets", m_BattleAssets);
    fields("m_EndlessAssets", m_EndlessAssets);
    fields("m_MapPrefabs", m_MapPrefabs);
    fields("m_CloudTextures", m_CloudTextures);
    fields("m_RainEffectPrefab", m_RainEffectPrefab);
    fields("m_SuperBoomPrefab", m_SuperBoomPrefab);
    fields("m_MagnetSkeletonPrefab", m_MagnetSkeletonPrefab);
}

void SpriteManager::OnCreate() {
    instance = this;
    Self().MakePersistent();
    // The folder name must be filled in before this runs. If two templates share a name, emplace
    // keeps the first.
    for (const Template& bullet : Template::InFolder(m_BulletFolder)) m_BulletPrefabs.emplace(bullet.Name(), bullet);
}

Template SpriteManager::GetPrefabByName(std::string_view name) const {
    // A bullet's name gives an empty template here, so SpawnPool cannot build a bullet pool by
    // itself; GetBulletPrefab is the way to those.
    return m_BulletPrefabs.contains(name) ? Template() : Template::Find(name);
}

Template SpriteManager::GetBulletPrefab(std::string_view name) const {
    const auto found = m_BulletPrefabs.find(name);
    return found == m_BulletPrefabs.end() ? Template() : found->second;
}

Sprite SpriteManager::GetCloudTexture(int world) const {
    return ForWorld(m_CloudTextures, world);
}

Template SpriteManager::GetMapPrefab(int world) const {
    return ForWorld(m_MapPrefabs, world);
}

bool SpriteManager::HasPool(std::string_view name) const {
    return SimplePool::IsHasPool(name);
}

void SpriteManager::CreatePool(std::string_view name, Template prefab, int amount) {
    SimplePool::Preload(prefab, amount, name);
}

Ref<SceneObject> SpriteManager::SpawnPool(std::string_view name) {
    if (const Ref<SceneObject> object = SimplePool::Spawn(name)) return object;
    // The new pool starts with one object, which the second Spawn hands out.
    CreatePool(name, GetPrefabByName(name), 1);
    return SimplePool::Spawn(name);
}

void SpriteManager::DespawnPool(ObjectArg object) {
    SimplePool::Despawn(object);
}

void SpriteManager::ReleasePools(std::string_view name) {
    SimplePool::Release(name);
}

void SpriteManager::ClearPools() {
    SimplePool::Release();
}

Ref<SceneObject> SpriteManager::GetNormalBullet(Vec3 position, ObjectArg parent) {
    const Ref<SceneObject> bullet = SpawnPool("Bullet_1");
    if (!bullet) return nullptr;
    // The parent is set first because the local rotation and scale below are measured against it.
    // Resetting them matters for a pooled object, which may still carry the values of its last
    // use.
    if (parent.Object()) bullet->SetParent(parent);
    bullet->SetPosition(position);
    bullet->SetLocalRotation(0);
    bullet->SetLocalScale(kOne);
    return bullet;
}

void SpriteManager::AssetFolders::Describe(Fields& fields) {
    fields("templates", templates);
}

void SpriteManager::AssetFolders::Preload() const {
    for (const std::string& folder : templates) {
        for (const Template& prefab : Template::InFolder(folder)) {
            // Abstract templates are passed over.
            if (!prefab.IsAbstract()) prefab.Preload(false);
        }
    }
}

}  // namespace q7
