/// A card that lists the items of a bundle, and leads to the popup that sells it.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace q7 {

class Button;
class Image;
class ItemPackage;
class Text;
struct IAPPackage;

/// The picture of a product.
struct PackInfo {
    void Describe(Fields& fields);

    std::string androidProductID;
    Sprite sprite;
};

/// The picture of a ship or core power.
struct PartItemInfo {
    void Describe(Fields& fields);

    int id = 0;
    Sprite sprite;
};

class UIIAPPackage : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void SetView(const IAPPackage& pack, bool hasCountdown);
    void SetOpenCallback(Callback open) { m_OnOpenCallback = std::move(open); }
    /// While the offer is not open, the countdown is red and there is no button.
    void UpdateTextCoolDown(std::string_view text, bool isOpen);

private:
    void OnIAP() { m_OnOpenCallback(); }
    Sprite SpriteOf(const ItemPackage& item) const;

    Ref<Text> _txtTitle, _txtDes, _txtVipPoint, _txtCoolDown;
    /// Its child 0 is the percentage.
    Ref<SceneObject> _saleView;
    Ref<Button> _btBuy;
    Ref<Image> m_PackImage;
    Ref<SceneObject> m_RemoveAdsImage, m_PackContent;
    Template m_ItemPrefab;
    std::vector<PackInfo> m_PackInfo;
    std::vector<PartItemInfo> m_MainPartSprites, m_SubPartSprites, m_CorePartSprites;

    Callback m_OnOpenCallback;
};

}  // namespace q7
