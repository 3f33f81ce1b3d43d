/// House ads: downloads the list of the maker's other applications and their images, and rotates those that are not
/// installed through three square slots and a banner slot.
#pragma once

#include "engine/scene/Template.h"
#include "services/ads/ClassMyAds.h"

namespace q7 {

class MyAds : public Component {
public:
    enum Slot { _SHOW_TOP_RIGHT, _SHOW_MIDLE_RIGHT, _SHOW_MIDLE_MAIN, _SHOW_Banner, kSlotCount };

    static Ref<MyAds> GetInstance();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override { InitAds(); }
    void OnFrame() override;

    /// Starts loading the list afresh.
    void InitAds();
    const std::vector<ClassMyAds>& Records() const { return MyAdsClass; }
    /// The first record from `first` on that is not installed; failing that record 0, installed or not.
    int IndexShowAdsAfterCheckInstall(int first) const;
    /// Launches a record's application if it is installed, and remembers that.
    void CheckAppInstall(int index);

    void ShowBanner() { SetSlotVisible(_SHOW_Banner, true); }
    void HideBanner() { SetSlotVisible(_SHOW_Banner, false); }
    /// Shows one square slot in place of the others.
    void Show(int slot);
    void ShowDelay(int slot);
    void Hide(int slot) { SetSlotVisible(slot, false); }
    void HideAll();
    void AppearWarningNetwork(bool shown) { _warning->SetActive(shown); }
    void HideWarningNetwork();

    void ClickMyads() { Click(_indexAds, "CLickSquare"); }
    void ClickMyadsBanner() { Click(idadsbanner, "CLickBanner"); }

    /// The panel of all promoted applications, installed or not. It is filled with each list; no game path opens it.
    void ShowListGame() { _ListGame->SetActive(true); }
    void HideListGame() { _ListGame->SetActive(false); }

private:
    Routine LoadList();
    Routine LoadImage(int index);
    Routine ReloadImages();
    void ApplySpacing(int index, int seconds);
    bool checkAdsLoaded() const;
    void FillSlots(int first);
    void SetSlotImage(int slot, const Sprite& image);
    void SetSlotVisible(int slot, bool visible);
    void Click(int index, std::string_view parameter);
    void FillListGame();
    /// Launches an installed application, and shows the store page of any other.
    void ClickListGame(int index);
    int Count() const { return static_cast<int>(MyAdsClass.size()); }

    /// Each has its image as child 0 and its title as child 1.
    std::array<Ref<SceneObject>, kSlotCount> _WERE_APP_APPEAR;
    Ref<SceneObject> _warning;
    Ref<SceneObject> _ListGame, m_ListContent;
    Template m_ListItem;
    /// A row for each record, in order, with its picture as child 0.
    std::vector<Ref<SceneObject>> m_ListRows;

    std::vector<ClassMyAds> MyAdsClass;
    /// The records in the square slots and in the banner slot.
    int _indexAds = 0;
    int idadsbanner = 0;
    /// The one timer of list retries, image retries and the rotation.
    float _timeRefesh = 0;
    /// No list load or image pass is under way.
    bool IsFinishInitAdsFirstinit = false;
    bool m_HasAllImages = false;
};

}  // namespace q7
