/// A small cell with a reward and its amount, for boxes, packs and VIP gifts.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Image;
class Text;

class UIItemPack : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(std::string_view text);
    void Setup(std::string_view text, Color color);
    void Setup(Sprite sprite, std::string_view text);
    void Setup(Sprite sprite, std::string_view text, Color color);
    void SetupPiece(Sprite sprite, std::string_view text);
    void SetScaleImage(Vec3 scale);
    void SetImagePivot(Vec2 pivot);

    Ref<Image> m_Image;

private:
    void ShowAsPiece(bool isPiece);

    Ref<Image> m_ImageBackground;
    Ref<Text> m_Description;
    /// May be absent.
    Ref<SceneObject> m_ImagePiece;
    /// Normal, piece; may be empty.
    std::vector<Sprite> m_BackgroundSprites;
};

}  // namespace q7
