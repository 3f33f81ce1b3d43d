/// The stored rotation between starter offers and daily sales, which the profile, the main menu and the shop follow.
#pragma once

#include <string_view>

#include "engine/platform/DateTime.h"

namespace q7 {

/// Three days of starter offers; then five-day sales alternate with one-day starter offers. The numbers are stored.
enum class OfferPhase { NotStarted, FirstStarter, FirstSale, Starter, Sale };

/// The sale that doubles every gem pack. It is no product of its own.
inline constexpr int kDoubleGemSale = 19;

struct OfferRotation {
    /// Begins the first phase if there is none, and the stored one afresh if its start cannot be read.
    static OfferRotation Load();
    /// Stores the phase as starting now.
    static OfferRotation Begin(OfferPhase phase);

    bool IsStarter() const { return phase == OfferPhase::FirstStarter || phase == OfferPhase::Starter; }
    bool IsSale() const { return phase == OfferPhase::FirstSale || phase == OfferPhase::Sale; }
    OfferPhase NextPhase() const;
    double ElapsedSeconds() const;
    /// 0 or less once the phase has run out.
    double SecondsLeft() const;

    OfferPhase phase = OfferPhase::NotStarted;
    DateTime start;
};

struct IAPPackage;

/// The starter pack on offer, from 1; -1 for none.
inline constexpr std::string_view kStarterIndexKey = "IndexStarterPack";
/// Null if there is none or it has been bought.
const IAPPackage* CurrentStarterPack();

}  // namespace q7
