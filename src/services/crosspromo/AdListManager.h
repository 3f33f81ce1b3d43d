/// A scrolling list of all promoted applications, installed or not.
#pragma once

#include "engine/scene/Template.h"
#include "services/crosspromo/CrossAdsConfig.h"

namespace q7 {

class Image;
class Text;

class CrossAdsItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without its icon, the row keeps the template's.
    void Setup(const AdsItem& item, bool withIcon);
    void OnItemClick();

private:
    Ref<Image> icon;
    Ref<Text> title, description;
    std::string m_Link;
};

class AdListManager : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowCrossAdsList(const std::vector<AdsItem>& adsList);
    void Hide() { SetActive(false); }

private:
    Template adItemPrefab;
    Ref<SceneObject> scrollViewContent;
};

}  // namespace q7
