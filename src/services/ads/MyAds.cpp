/*
 * Loads a '*'-separated list of records into MyAdsClass, fetches their pictures and then turns
 * them through the slots. InitAds starts LoadList, which starts a LoadImage for each record.
 * OnFrame drives the rest with one timer: it asks again for an empty list, then repeats missing
 * pictures, then rotates. Rows, slots and running downloads refer to records by index, so the
 * records must not be reordered while those are in use.
 */
#include "services/ads/MyAds.h"

#include "core/ui/MyTipView.h"
#include "data/GameText.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Downloads.h"
#include "services/Widgets.h"
#include "services/ads/AdsAll.h"
#include "services/ads/PackageUtils.h"

namespace q7 {
namespace {

constexpr float kListRetrySeconds = 60;
constexpr float kImageRetrySeconds = 10;
constexpr float kRotationSeconds = 15;
constexpr float kShowDelaySeconds = 1;
constexpr float kWarningSeconds = 5;
constexpr int kTextConnect = 510;

Ref<MyAds> instance;

}  // namespace

Ref<MyAds> MyAds::GetInstance() {
    return instance;
}

void MyAds::Describe(Fields& fields) {
    fields("_WERE_APP_APPEAR", _WERE_APP_APPEAR);
    fields("_warning", _warning);
    fields("_ListGame", _ListGame);
    fields("m_ListContent", m_ListContent);
    fields("m_ListItem", m_ListItem);
    fields.Method("ClickMyads", this, &MyAds::ClickMyads);
    fields.Method("ClickMyadsBanner", this, &MyAds::ClickMyadsBanner);
    fields.Method("HideListGame", this, &MyAds::HideListGame);
}

void MyAds::OnCreate() {
    instance = this;
}

void MyAds::OnFrame() {
    _timeRefesh += Time::Delta();
    if (MyAdsClass.empty()) {
        if (_timeRefesh < kListRetrySeconds) return;
        InitAds();
    } else if (m_HasAllImages) {
        if (_timeRefesh < kRotationSeconds) return;
        FillSlots(_indexAds + 1);
    } else {
        // Returning here leaves the timer running, so a pass held back by a running load or a lost
        // network starts on the first frame that allows it.
        if (_timeRefesh < kImageRetrySeconds || !IsFinishInitAdsFirstinit || !Platform::Http().IsReachable()) return;
        Start(ReloadImages());
        // Counts only the pictures that have arrived by now. A download still running counts at a
        // later pass, and until none is missing the rotation does not begin.
        m_HasAllImages = checkAdsLoaded();
        if (m_HasAllImages) FillSlots(0);
    }
    _timeRefesh = 0;
}

void MyAds::InitAds() {
    // Ends the routines of an earlier load, which would otherwise go on adding records to the same
    // vector.
    StopAllRoutines();
    Start(LoadList());
}

Routine MyAds::LoadList() {
    IsFinishInitAdsFirstinit = m_HasAllImages = false;
    co_await WaitFrame();
    MyAdsClass.clear();

    std::string list;
    const auto keep = [&list](const std::optional<std::string>& text) { list = text.value_or(""); };
    auto download = DownloadTxt(Platform::Service("houseAdsUrl"), {this, keep});
    co_await download;

    // What comes before the first '*' is a heading. The list ends at its first bad record, and after as many records as
    // there are pictures worth keeping.
    const std::vector<std::string> pieces = Split(list, '*');
    for (size_t i = 1; i < pieces.size() && i <= kMaxKeptPictures; ++i) {
        std::optional<ClassMyAds> record = ClassMyAds::Parse(pieces[i]);
        if (!record) break;
        record->LoadState();
        // Count() is still the index that this record is about to get. After push_back it is one
        // higher, hence the - 1 below.
        ApplySpacing(Count(), record->Bonus);
        MyAdsClass.push_back(std::move(*record));
        Start(LoadImage(Count() - 1));
        co_await WaitFrame();
    }
    FillListGame();
    IsFinishInitAdsFirstinit = true;
}

// The first two records double as settings: a Bonus of 30 in record 0 sets the first delay to 30
// seconds, and one of 45 in record 1 sets the delay between interstitials to 45. Later records
// change neither.
void MyAds::ApplySpacing(int index, int seconds) {
    if (index == 0) AdsAll::Instance()->firstDelayBetweenInterstitial = static_cast<float>(seconds);
    if (index == 1) AdsAll::Instance()->delayBetweenInterstitial = static_cast<float>(seconds);
}

Routine MyAds::LoadImage(int index) {
    if (MyAdsClass[index].image) co_return;
    const auto keep = [this, index](const Sprite& image) {
        if (!image) return;
        MyAdsClass[index].image = image;
        for (int slot = 0; index == 0 && slot < kSlotCount; ++slot) SetSlotImage(slot, image);
        // A picture can arrive before FillListGame has built its row. The row then takes it from
        // the record.
        if (index < static_cast<int>(m_ListRows.size()))
            m_ListRows[index]->Child(0)->GetComponent<Image>()->sprite = image;
    };
    auto download = DownloadSprite(MyAdsClass[index]._LinkImage, {this, keep});
    co_await download;
    co_await WaitFrame();

    // Looked up only after the last co_await, because LoadList may have added records meanwhile,
    // and a growing vector moves its elements.
    ClassMyAds& record = MyAdsClass[index];
    if (record.isAppInstall.has_value()) co_return;
    record.isAppInstall = PackageUtils::CheckInstalled(record._PackName);
    if (*record.isAppInstall) Platform::Analytics().LogEvent("Myads", "CheckMyAds", "OK" + record._dbName);
}

Routine MyAds::ReloadImages() {
    IsFinishInitAdsFirstinit = false;
    for (int i = 0; i < Count(); ++i) {
        Start(LoadImage(i));
        co_await WaitFrame();
    }
    IsFinishInitAdsFirstinit = true;
}

bool MyAds::checkAdsLoaded() const {
    return std::ranges::all_of(MyAdsClass, [](const ClassMyAds& record) { return bool(record.image); });
}

// A record whose device answer is still open counts as not installed. With four records, of which
// 1 and 3 are installed, a first of 1 gives 2, while a first of 3 or 4 starts over and gives 0. An
// empty list gives 0 too, so callers must make sure that there are records before they use the
// result as an index.
int MyAds::IndexShowAdsAfterCheckInstall(int first) const {
    const auto isInstalled = [this](int index) { return MyAdsClass[index].isAppInstall.value_or(false); };
    if (first < 0 || first >= Count() || (first == Count() - 1 && isInstalled(first))) first = 0;
    for (int i = first; i < Count(); ++i) {
        if (!isInstalled(i)) return i;
    }
    return 0;
}

// Needs at least one record. With three records, none installed, a first of 1 puts record 1 in the
// middle slots and record 2 in the banner. The next turn puts 2 and 0 there.
void MyAds::FillSlots(int first) {
    _indexAds = IndexShowAdsAfterCheckInstall(first);
    idadsbanner = IndexShowAdsAfterCheckInstall(_indexAds + 1);
    // The top slot keeps the first record's image.
    for (int slot = _SHOW_MIDLE_RIGHT; slot < kSlotCount; ++slot) {
        const ClassMyAds& record = MyAdsClass[slot == _SHOW_Banner ? idadsbanner : _indexAds];
        SetSlotImage(slot, record.image);
        ChildLabel(_WERE_APP_APPEAR[slot], 1).SetText(record._Name);
    }
}

void MyAds::SetSlotImage(int slot, const Sprite& image) {
    _WERE_APP_APPEAR[slot]->Child(0)->GetComponent<Image>()->sprite = image;
    // The slot's frame is off until now, so that an empty slot is neither seen nor touched.
    _WERE_APP_APPEAR[slot]->GetComponent<Image>()->SetEnabled(true);
}

void MyAds::SetSlotVisible(int slot, bool visible) {
    // Other numbers are ignored, so Show(-1) hides the squares and shows nothing.
    if (slot >= 0 && slot < kSlotCount) _WERE_APP_APPEAR[slot]->SetActive(visible);
}

void MyAds::Show(int slot) {
    HideAll();
    SetSlotVisible(slot, true);
}

void MyAds::ShowDelay(int slot) {
    CallAfter(kShowDelaySeconds, {this, [this, slot] { Show(slot); }});
}

void MyAds::HideAll() {
    // Stops short of the banner, which is switched by ShowBanner and HideBanner alone.
    for (int slot = 0; slot < _SHOW_Banner; ++slot) Hide(slot);
}

void MyAds::HideWarningNetwork() {
    CallAfter(kWarningSeconds, {this, [this] { AppearWarningNetwork(false); }});
}

void MyAds::Click(int index, std::string_view parameter) {
    if (!Platform::Http().IsReachable()) {
        MyTipView::ShowTips(GameText(kTextConnect), 2);
    } else if (index < Count()) {
        Platform::Analytics().LogEvent("Myads", parameter, MyAdsClass[index]._dbName);
        Platform::ThisDevice().OpenAddress(MyAdsClass[index]._link);
    }
}

void MyAds::FillListGame() {
    DestroyChildren(m_ListContent);
    m_ListRows.clear();
    for (int i = 0; i < Count(); ++i) {
        const ClassMyAds& record = MyAdsClass[i];
        const Ref<SceneObject> row = m_ListRows.emplace_back(m_ListItem.Instantiate(m_ListContent));
        row->SetName(std::to_string(i));
        if (record.image) row->Child(0)->GetComponent<Image>()->sprite = record.image;
        ChildLabel(row, 1).SetText(record._Name);
        ChildLabel(row, 2).SetText(record._des);
        row->GetComponent<Button>()->clicked.Add({this, [this, i] { ClickListGame(i); }});
    }
}

void MyAds::ClickListGame(int index) {
    // Rows of the previous list stay up until FillListGame runs again, so a click can name a
    // record that LoadList has already cleared.
    if (index >= Count()) return;
    // Asks the device anew, because isAppInstall keeps its first answer. This comes before the
    // network test, so that an installed application can be launched offline.
    if (PackageUtils::CheckInstalled(MyAdsClass[index]._PackName)) {
        CheckAppInstall(index);
    } else if (!Platform::Http().IsReachable()) {
        MyTipView::ShowTips(GameText(kTextConnect), 2);
    } else {
        Platform::ThisDevice().OpenAddress(MyAdsClass[index]._link);
    }
}

void MyAds::CheckAppInstall(int index) {
    if (index < 0 || index >= Count()) return;
    ClassMyAds& record = MyAdsClass[index];
    if (!PackageUtils::CheckInstalled(record._PackName)) return;
    record.SaveState(1);
    Platform::ThisDevice().LaunchApp(record._PackName);
}

}  // namespace q7
