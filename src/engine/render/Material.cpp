/*
 * Builds a material from its declaration when it is first asked for and hands out that same one
 * afterwards, so a changed tint or offset reaches whatever shares it.
 */
#include "engine/render/Material.h"

#include "engine/base/EngineLocal.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Project.h"

namespace q7 {

Ref<Material> Material::Find(std::string_view name) {
    auto& materials = EngineLocal<StringMap<Material>>();
    if (const auto found = materials.find(name); found != materials.end()) return found->second;
    // Checked before the map is indexed, which would add an empty material under an unknown name.
    const DataNode declared = Project::Get().materials[name];
    if (!declared) return nullptr;

    Material& material = materials[std::string(name)];
    material.name = name;
    if (declared["texture"]) material.texture = Sprite::Get(declared["texture"].AsString());
    if (declared["tint"]) material.tint = Fields::ParseColor(declared["tint"]);
    return material;
}

}  // namespace q7
