/*
 * Fills a scrolling panel with one row for each promoted application. ShowCrossAdsList creates the
 * rows from a template and hands each its item through Setup; from then on a row answers its own
 * clicks.
 */
#include "services/crosspromo/AdListManager.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Downloads.h"
#include "services/Widgets.h"

namespace q7 {

void CrossAdsItem::Describe(Fields& fields) {
    fields("icon", icon);
    fields("title", title);
    fields("description", description);
    fields.Method("OnItemClick", this, &CrossAdsItem::OnItemClick);
}

void CrossAdsItem::Setup(const AdsItem& item, bool withIcon) {
    title->SetText(item.adsTitle);
    description->SetText(item.adsDescription);
    // The row keeps its own copy of the link, so a click does not depend on the list that was
    // passed in.
    m_Link = item.adsUrl;
    if (withIcon) Start(DownloadImage(item.adsIconUrl, icon));
}

void CrossAdsItem::OnItemClick() {
    Platform::ThisDevice().OpenAddress(m_Link);
}

void AdListManager::Describe(Fields& fields) {
    fields("adItemPrefab", adItemPrefab);
    fields("scrollViewContent", scrollViewContent);
    fields.Method("Hide", this, &AdListManager::Hide);
}

void AdListManager::ShowCrossAdsList(const std::vector<AdsItem>& adsList) {
    SetActive(true);
    // Rows of an earlier showing go first, or they would pile up. An empty list leaves an empty
    // panel.
    DestroyChildren(scrollViewContent);
    for (size_t i = 0; i < adsList.size(); ++i) {
        const Ref<CrossAdsItem> row = adItemPrefab.Instantiate<CrossAdsItem>(scrollViewContent);
        row->Self().SetName(std::to_string(i));
        // Every application is listed, but only the first few icons are kept.
        row->Setup(adsList[i], i < kMaxKeptPictures);
    }
}

}  // namespace q7
