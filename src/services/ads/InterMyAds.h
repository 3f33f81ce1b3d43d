/// The full-screen house ad, shown when the network has no interstitial. The game stands still behind it.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Image;
class Text;

class InterMyAds : public Component {
public:
    static Ref<InterMyAds> GetInstance();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    bool CheckInsterstitialAvailable() const;
    /// Moves on to the next record. False if that has no image, and so nothing opened.
    bool ShowInterstitial();

    void ClickAds();
    void CloseAds();
    /// Leads to the gem packs, any of which removes the ads.
    void ClickRemoveAds();

private:
    void Dismiss();

    Ref<Image> _iConGame;
    Ref<Text> _name, _des, _BtClose;
    Ref<SceneObject> _removeAds, _popUpAds;

    int _indexAds = 0;
    std::string m_ShownLink;
    /// Unscaled seconds until it can be closed.
    float _timeClose = 0;
    bool _isOkToClose = false;
};

}  // namespace q7
