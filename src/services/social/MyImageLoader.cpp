/*
 * Shares pictures through a cache keyed by the full path, which counts the loaders that hold each
 * entry. Refresh gives up the held entry before it takes another, and the last holder to let go
 * erases the entry.
 */
#include "services/social/MyImageLoader.h"

#include "engine/base/EngineLocal.h"
#include "engine/base/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace q7 {
namespace {

struct ExternalTexture {
    Sprite texture;
    int refCount = 0;
};

StringMap<ExternalTexture>& Cache() {
    return EngineLocal<StringMap<ExternalTexture>>();
}

}  // namespace

void MyImageLoader::Describe(Fields& fields) {
    fields("m_Type", m_Type);
    fields("m_Path", m_Path);
    fields("m_Mat", m_Mat);
    fields("m_NativeSize", m_NativeSize);
}

void MyImageLoader::Refresh() {
    Release();
    // "a/b/ship" gives "ship". Without a slash, rfind returns npos, npos + 1 wraps to 0 and the
    // whole path is the name.
    const Sprite texture = Sprite::Find(m_Path.substr(m_Path.rfind('/') + 1));
    if (!texture) return;
    // An existing entry is kept with its count; a new one starts at 0 and becomes 1 on the next
    // line.
    ExternalTexture& entry = Cache().try_emplace(m_Path, ExternalTexture{texture}).first->second;
    ++entry.refCount;
    m_HeldPath = m_Path;
    Apply(entry.texture);
}

void MyImageLoader::Release() {
    if (!m_HeldPath) return;
    if (--Cache()[*m_HeldPath].refCount < 1) Cache().erase(*m_HeldPath);
    m_HeldPath.reset();
}

void MyImageLoader::Apply(const Sprite& texture) {
    switch (m_Type) {
        case LoaderType::SPRITE: GetComponent<SpriteRenderer>()->sprite = texture; break;
        case LoaderType::IMAGE:
            GetComponent<Image>()->sprite = texture;
            if (m_NativeSize && texture) GetComponent<Image>()->SetNativeSize();
            break;
        case LoaderType::MATERIAL: m_Mat->texture = texture; break;
    }
}

void MyImageLoader::Clear() {
    // The loader still counts as a holder afterwards, since only the display is emptied.
    if (m_Type != LoaderType::MATERIAL) Apply({});
}

int MyImageLoader::UseCount(std::string_view path) {
    const auto entry = Cache().find(path);
    return entry == Cache().end() ? 0 : entry->second.refCount;
}

}  // namespace q7
