/*
 * Keeps the current phase and its start time in the settings and works out from the clock how much
 * of it is left. Nothing here ends a phase by itself: a caller has to see that SecondsLeft has run
 * out and pass NextPhase to Begin.
 */
#include "services/offers/OfferPhase.h"

#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "engine/platform/Platform.h"

namespace q7 {
namespace {

constexpr std::string_view kPhaseKey = "IsCheckTimeOpenPack";
constexpr std::string_view kStartKey = "TimeOpenPack";

int DaysOf(OfferPhase phase) {
    switch (phase) {
        case OfferPhase::FirstStarter: return 3;
        case OfferPhase::Starter: return 1;
        case OfferPhase::FirstSale:
        case OfferPhase::Sale: return 5;
        default: return 0;
    }
}

}  // namespace

OfferRotation OfferRotation::Load() {
    const auto phase = static_cast<OfferPhase>(Platform::Settings().GetInt(kPhaseKey));
    if (phase == OfferPhase::NotStarted) return Begin(OfferPhase::FirstStarter);
    const std::optional<DateTime> start = DateTime::Parse(Platform::Settings().GetString(kStartKey));
    return start ? OfferRotation{phase, *start} : Begin(phase);
}

OfferRotation OfferRotation::Begin(OfferPhase phase) {
    const DateTime now = Platform::Now();
    Platform::Settings().SetInt(kPhaseKey, static_cast<int>(phase));
    Platform::Settings().SetString(kStartKey, now.ToText());
    return {phase, now};
}

OfferPhase OfferRotation::NextPhase() const {
    if (IsSale()) return OfferPhase::Starter;
    return phase == OfferPhase::FirstStarter ? OfferPhase::FirstSale : OfferPhase::Sale;
}

double OfferRotation::ElapsedSeconds() const {
    return Platform::Now().SecondsSince(start);
}

// A one-day Starter begun 90000 seconds ago gives 86400 - 90000 = -3600. Time spent outside the
// game counts too, as only the stored start matters.
double OfferRotation::SecondsLeft() const {
    return DaysOf(phase) * DateTime::kSecondsPerDay - ElapsedSeconds();
}

const IAPPackage* CurrentStarterPack() {
    const std::vector<IAPPackage*>& packs = Catalogue().GetStarterPackages();
    // Pack numbers start at 1, so number 2 reads packs[1]. With nothing stored the first pack is
    // meant; a stored -1 fails the range check, as does a number beyond the list.
    const int number = Platform::Settings().GetInt(kStarterIndexKey, 1);
    if (number < 1 || number > std::ssize(packs)) return nullptr;
    return Profile().IsBoughtProduct(packs[number - 1]->productID) ? nullptr : packs[number - 1];
}

}  // namespace q7
