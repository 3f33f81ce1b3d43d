// The saved JSON documents. One list of keys for each record serves writing, reading and the bounds of reading; its
// order is the format.

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <span>

#include "data/DevicePiecePackage.h"
#include "data/profile/Bounds.h"
#include "data/profile/PlayerProfile.h"
#include "engine/base/BoundedJson.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "progression/quests/BaseQuest.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/MainQuestManager.h"

namespace q7 {
namespace {

using Document = nlohmann::ordered_json;
using Scores = std::array<double, 3>;

/// A number that is saved as a text.
template <class Number>
struct AsText {
    // A reference, so that reading through the temporary wrapper reaches the record's own field.
    Number& value;
};

// Lets the key lists write AsText{field} and have the number type deduced.
template <class Number>
AsText(Number&) -> AsText<Number>;

/// A date that may be absent, and the text that then stands for it.
struct DateOr {
    std::optional<DateTime>& value;
    // Used for writing only. The reader hands any text to DateTime::Parse, so this must be one
    // that Parse turns down.
    const char* none;
};

/// Written as it always was, and never read back.
struct WrittenOnly {
    const std::string& value;
};

/// A value that a document is read for no further than this: the first `entries` of a list, and of a text, or of each
/// text in a list, the start that is written in `bytes`. The rest is dropped while the document is parsed.
template <class T>
struct ReadAtMost {
    T& value;
    size_t entries = kMostListEntries;
    size_t bytes = kMostTextBytes;
};

// The zero is a filler: a single text has no entries, and Shaper passes on only the bytes for it.
template <class T>
ReadAtMost<T> Named(T& text) {
    return {text, 0, kMostNameBytes};
}

template <class T>
ReadAtMost<T> Listed(T& list, size_t entries, size_t bytes = kMostTextBytes) {
    return {list, entries, bytes};
}

// The visitor decides what a key means: Writer stores the value, Reader looks it up and Shaper
// notes its bounds. A field added to such a list is therefore handled by all three.
template <class Visitor>
void VisitKeys(TimeRefillUnit& r, Visitor& key) {
    key("m_TimeForRefill", r.m_TimeForRefill);
    // The spelling is part of the saved format. Renaming the key would make existing saves fall
    // back to the default for this value.
    key("m_MaxVlue", r.m_MaxVlue);
    key("m_CurrentValue", r.m_CurrentValue);
    key("m_DefaultValue", r.m_DefaultValue);
    key("m_LastTimeChange", r.m_LastTimeChange);
    key("m_TimeToNextAdd", r.m_TimeToNextAdd);
    // The names of the unit's settings are its own: read back, an edited file could make it overwrite any setting.
    key("m_KeyValue", WrittenOnly{r.m_KeyValue});
    key("m_KeyTime", WrittenOnly{r.m_KeyTime});
}

template <class Visitor>
void VisitKeys(MachinePart& r, Visitor& key) {
    key("id", r.id);
    key("level", r.level);
    key("maxLevel", r.maxLevel);
    key("piece", r.piece);
    key("rank", r.rank);
    key("partType", r.partType);
}

template <class Visitor>
void VisitKeys(Skill& r, Visitor& key) {
    key("id", r.id);
    key("level", r.level);
}

template <class Visitor>
void VisitKeys(Card& r, Visitor& key) {
    key("id", r.id);
    key("level", r.level);
}

template <class Visitor>
void VisitKeys(ItemPackage& r, Visitor& key) {
    key("item", r.item);
    key("amount", r.amount);
    key("id2", r.id2);
    key("id3", r.id3);
    key("isDice", r.isDice);
    key("isRandomAmount", r.isRandomAmount);
    key("isEffectByK", r.isEffectByK);
}

template <class Visitor>
void VisitKeys(BaseQuest& r, Visitor& key) {
    key("targetID", r.targetID);
    key("targetNumber", r.targetNumber);
    key("collected", r.collected);
    key("descriptionID", r.descriptionID);
    key("isSuccess", r.isSuccess);
    key("isSuccessLast", r.isSuccessLast);
    key("isClaimed", r.isClaimed);
    key("rewards", r.rewards);
    key("subID", r.subID);
    key("level", r.level);
    key("isMainQuest", r.isMainQuest);
    key("inUserID", r.inUserID);
    key("id", r.id);
    key("rank", r.rank);
    // A plain list would get the general bound kMostListEntries; this one has its own.
    key("subParameters", Listed(r.subParameters, kMostQuestParameters));
    key("title", r.title);
}

template <class Visitor>
void VisitKeys(DevicePiecePackage& r, Visitor& key) {
    key("id", r.id);
    key("partType", r.partType);
    key("currency", r.currency);
    key("amount", r.amount);
    key("price", r.price);
    key("isBought", r.isBought);
}

template <class Visitor>
void VisitKeys(PlayerProfile& p, Visitor& key) {
    // The visitors need a variable they can write to. What is read lands in this local copy and is
    // dropped, so a save cannot change the path.
    std::string path = PlayerProfile::PLAYER_INFO_PATH;
    key("IsNewPlayer", p.IsNewPlayer);
    key("PLAYER_INFO_PATH", path);
    key("m_FacebookID", Named(p.m_FacebookID));
    key("m_FacebookName", Named(p.m_FacebookName));
    key("m_Gold", p.m_Gold);
    key("m_Diamond", p.m_Diamond);
    key("m_SelectedLevel", p.m_SelectedLevel);
    key("m_OnceMainWeaponLevel", p.m_OnceMainWeaponLevel);
    key("m_OnceSubShipLevel", p.m_OnceSubShipLevel);
    key("m_OnceShieldLevel", p.m_OnceShieldLevel);
    key("m_SelectedControlMode", p.m_SelectedControlMode);
    key("m_IndexLevelPass", p.m_IndexLevelPass);
    key("m_DoubleGoldState", p.m_DoubleGoldState);
    key("m_UsingThisReplaceTime", p.m_UsingThisReplaceTime);
    key("m_HasRemoveAds", p.m_HasRemoveAds);
    key("m_ReselectFreeTime", p.m_ReselectFreeTime);
    key("m_ReviveFreeTime", p.m_ReviveFreeTime);
    key("m_CurrentDailyGift", p.m_CurrentDailyGift);
    key("m_PermanentReselect", p.m_PermanentReselect);
    key("m_DailyGiftIndex", p.m_DailyGiftIndex);
    key("m_EndlessLevel", p.m_EndlessLevel);
    key("m_MaxCarriableSuperShield", p.m_MaxCarriableSuperShield);
    key("m_MaxCarriableSuperBoom", p.m_MaxCarriableSuperBoom);
    key("m_MaxDailyQuestAmount", p.m_MaxDailyQuestAmount);
    key("m_MaxReviveTime", p.m_MaxReviveTime);
    key("m_PvPRank", p.m_PvPRank);
    key("m_VipPoint", p.m_VipPoint);
    key("m_VipRank", p.m_VipRank);
    key("m_RemainingSpinTime", p.m_RemainingSpinTime);
    key("m_OwnerSpinTime", p.m_OwnerSpinTime);
    key("m_FreeSpinReloadTime", p.m_FreeSpinReloadTime);
    key("m_TotalBoughtGem", p.m_TotalBoughtGem);
    key("m_TotalStorageNormalBox", p.m_TotalStorageNormalBox);
    key("m_TotalStorageEpicBox", p.m_TotalStorageEpicBox);
    key("m_OffsetStar", p.m_OffsetStar);
    key("m_CheckCoolDownDoubleFirstGem", p.m_CheckCoolDownDoubleFirstGem);
    key("m_TotalDefaultGame", p.m_TotalDefaultGame);
    key("m_TotalGotPremiumGift", p.m_TotalGotPremiumGift);
    key("m_pvp_level", p.m_pvp_level);
    key("m_pvp_point", p.m_pvp_point);
    key("m_rank_icon_id", p.m_rank_icon_id);
    key("m_UpgradeDiscountPer", p.m_UpgradeDiscountPer);
    key("m_MainQuestLevel", p.m_MainQuestLevel);
    key("m_MainQuestExperience", p.m_MainQuestExperience);
    key("m_pvp_name", Named(p.m_pvp_name));
    // These numbers are saved as JSON texts, so 12 wins become "12". A bare number under such a
    // key throws in the reader.
    key("m_win_rate_string", AsText{p.m_win_rate});
    key("m_pvp_lose_string", AsText{p.m_pvp_lose});
    key("m_pvp_win_string", AsText{p.m_pvp_win});
    key("m_LinkedFacebook", Named(p.m_LinkedFacebook));
    key("m_sDailyGiftTime", p.m_DailyGiftTime);
    key("m_sCurrentCountingOnlineDate", p.m_CurrentCountingOnlineDate);
    key("m_sCurrentOnlineTime", AsText{p.m_CurrentOnlineTime});
    // "-1" is written while no daily quest has been accepted; the subscription date below uses an
    // empty text for the same purpose.
    key("m_sLastTimeAcceptDailyQuest", DateOr{p.m_LastTimeAcceptDailyQuest, "-1"});
    key("m_sPremiumSub1ExpiryDateTime", DateOr{p.m_PremiumSub1ExpiryDateTime, ""});
    key("m_sDoubleFirstGemBegin", p.m_DoubleFirstGemBegin);
    key("m_sTotalPlayTime", AsText{p.m_TotalPlayTime});
    key("m_IsDoubleFirstGem", p.m_IsDoubleFirstGem);
    key("m_IsActivePremiumSub1", p.m_IsActivePremiumSub1);
    key("m_LifeRefill", p.m_LifeRefill);
    key("m_FreeSpinRefill", p.m_FreeSpinRefill);
    key("m_AdsSpinRefill", p.m_AdsSpinRefill);
    key("m_FreeNormalBoxRefill", p.m_FreeNormalBoxRefill);
    key("m_AdsNormalBoxRefill", p.m_AdsNormalBoxRefill);
    key("m_MainShips", p.m_MainShips);
    key("m_CorePowers", p.m_CorePowers);
    key("m_SubShips", p.m_SubShips);
    key("m_CurrentUsingParts", p.m_CurrentUsingParts);
    key("m_DefaultUsingParts", p.m_DefaultUsingParts);
    key("m_Achievements", p.m_Achievements);
    key("m_CompletedAchievements", p.m_CompletedAchievements);
    key("m_PreBoosters", p.m_PreBoosters);
    key("m_SuperPreBooster", p.m_SuperPreBooster);
    key("m_SelectedGameModeList", p.m_SelectedGameModeList);
    // One bound for three lists that belong together: m_ExecutedPack holds places in m_BoughtPack,
    // and m_BoughtProducts runs parallel to it. Different bounds could cut one list shorter than
    // the others.
    const size_t purchases = PlayerProfile::MostPurchases();
    key("m_BoughtPack", Listed(p.m_BoughtPack, purchases));
    key("m_ExecutedPack", Listed(p.m_ExecutedPack, purchases));
    key("m_BoughtProducts", Listed(p.m_BoughtProducts, purchases, kMostProductBytes));
    key("m_ClaimedOnlineReward", p.m_ClaimedOnlineReward);
    key("m_ClaimedVip", p.m_ClaimedVip);
    // Each level is a single text with the scores of its three modes, such as "1.5,0.5,2.5", not a
    // nested array.
    key("m_ScoresByLevelStrings", p.m_ScoresByLevel);
    key("m_StarByLevelStrings", p.m_LevelStars);
    key("m_Skills", p.m_Skills);
    key("m_Cards", p.m_Cards);
    // Bounded by the slots of the quest manager, so surplus quests in a document are dropped
    // during parsing.
    key("m_DailyQuests", Listed(p.m_DailyQuests, DailyQuestManager::kSlots));
    key("m_MainQuests", Listed(p.m_MainQuests, MainQuestManager::kSlots));
    key("_SaleIDCurrent", p._SaleIDCurrent);
    key("_SpecialOfferTimeBegin", p._SpecialOfferTimeBegin);
    key("m_TotalDestroyedEnemy", p.m_TotalDestroyedEnemy);
    key("m_TotalKilledBoss", p.m_TotalKilledBoss);
    key("m_TotalPlayedGame", p.m_TotalPlayedGame);
    key("m_TotalWonPvPGame", p.m_TotalWonPvPGame);
    key("m_TotalDestroyedEnemyEndlessMode", p.m_TotalDestroyedEnemyEndlessMode);
    key("m_EndlessHighestScores", p.m_EndlessHighestScores);
    key("IsCheckFixBoughtLastUpdate", p.IsCheckFixBoughtLastUpdate);
    key("IsSavedDataToCloud", p.IsSavedDataToCloud);
    key("m_SaveCount", p.m_SaveCount);
}

// The types that the JSON library converts by itself. Everything else is taken as a list, a record
// or a type with its own overload.
template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

// Asks for exactly what Reader needs: appending a default element and then filling it. A
// std::array cannot grow, so Scores does not match and has its own overloads.
template <class T>
concept List = requires(T list) {
    list.emplace_back();
};

class Writer {
public:
    template <class T>
    void operator()(const char* key, T&& value) {
        // An ordered document keeps the order of insertion, so keys come out as VisitKeys lists
        // them. Naming the parameter makes it an lvalue, which lets temporaries such as
        // Listed(...) bind to the reference overloads of Write.
        m_Object[key] = Write(value);
    }

    // The fallback for types without an overload of their own; the more specific ones in the
    // private part win for wrappers, dates, stars, scores and quests.
    template <class T>
    static Document Write(T& value) {
        if constexpr (Plain<T>) {
            return value;
        } else if constexpr (List<T>) {
            Document list = Document::array();
            for (auto& element : value) list.push_back(Write(element));
            return list;
        } else {
            Writer writer;
            VisitKeys(value, writer);
            // The explicit move is needed because m_Object is a member of the local writer, and a
            // member is not moved implicitly on return.
            return std::move(writer.m_Object);
        }
    }

private:
    template <class Number>
    static Document Write(AsText<Number>& number) {
        // The default format gives the shortest text that reads back as the same number, so
        // repeated saving does not make fractions drift.
        return fmt::format("{}", number.value);
    }
    template <class T>
    static Document Write(ReadAtMost<T>& bounded) {
        return Write(bounded.value);
    }
    static Document Write(WrittenOnly& text) { return text.value; }
    static Document Write(DateTime& date) { return date.ToText(); }
    static Document Write(DateOr& date) { return date.value ? date.value->ToText() : date.none; }
    static Document Write(LevelStars& stars) { return stars.ToText(); }
    static Document Write(Scores& scores) { return fmt::format("{},{},{}", scores[0], scores[1], scores[2]); }
    // Writes the quest itself as a record. The pointer is followed without a test, so a list must
    // not hold null quests.
    static Document Write(std::shared_ptr<BaseQuest>& quest) { return Write(*quest); }

    Document m_Object = Document::object();
};

// The whole text has to be one finite number. "12x", " 12", an empty text, "inf" and a value too
// large for the type all give 0. from_chars also ignores the locale, so the decimal point is the
// same on each device.
template <class Number>
Number ParseOrZero(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number) ? number : 0;
}

/// Throws on a value of the wrong JSON type. An absent key, a null, or a text that does not parse leaves the value
/// that the record was created with.
class Reader {
public:
    template <class T>
    void operator()(const char* key, T&& value) {
        const auto found = m_Object.find(key);
        if (found == m_Object.end()) return;
        // Counted before the null test: a key with a null value still shows that the object is a
        // record of this kind, which FromText relies on when it tests for zero.
        ++m_KeysFound;
        if (!found->is_null()) Read(*found, value);
    }

    /// Returns how many of the record's keys the object has.
    template <class T>
    static int ReadRecord(const Document& object, T& record) {
        Require(object.is_object(), object);
        Reader reader(object);
        VisitKeys(record, reader);
        return reader.m_KeysFound;
    }

private:
    explicit Reader(const Document& object) : m_Object(object) {}

    // The exception abandons the whole document, not just one field; FromText catches it and
    // reports failure.
    static void Require(bool isRightType, const Document& node) {
        if (!isRightType) throw std::runtime_error(fmt::format("unexpected {}", node.type_name()));
    }

    template <class T>
    static void Read(const Document& node, T& value) {
        if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
            // The range is checked on 64 bits before narrowing: 3000000000 is a valid JSON integer
            // but does not fit an int, so it throws instead of wrapping. Fractions such as 1.5 and
            // booleans are refused as well.
            Require(node.is_number_integer() && std::in_range<int>(node.get<int64_t>()), node);
            value = static_cast<T>(node.get<int>());
        } else if constexpr (Plain<T>) {
            value = node.get<T>();
        } else if constexpr (List<T>) {
            Require(node.is_array(), node);
            // Removes the entries that the constructor put in, so the list ends up with the saved
            // ones alone.
            value.clear();
            // Null is tolerated only as the value of a key. As an element of a list it reaches
            // Read directly and throws.
            for (const Document& element : node) Read(element, value.emplace_back());
        } else {
            ReadRecord(node, value);
        }
    }

    template <class Number>
    static void Read(const Document& node, AsText<Number>& number) {
        // A text that is no number sets the field to 0, whatever the record was created with.
        number.value = ParseOrZero<Number>(node.get<std::string>());
    }
    template <class T>
    static void Read(const Document& node, ReadAtMost<T>& bounded) {
        Read(node, bounded.value);
    }
    static void Read(const Document& /*node*/, WrittenOnly& /*text*/) {}
    static void Read(const Document& node, DateTime& date) {
        const auto text = node.get<std::string>();
        // An empty text means the current time, while a text that cannot be parsed keeps the date
        // already in the record.
        date = text.empty() ? Platform::Now() : DateTime::Parse(text).value_or(date);
    }
    // Here a text that cannot be parsed clears the date, unlike the plain DateTime above.
    static void Read(const Document& node, DateOr& date) { date.value = DateTime::Parse(node.get<std::string>()); }
    static void Read(const Document& node, LevelStars& stars) { stars = LevelStars(node.get<std::string>()); }
    static void Read(const Document& node, Scores& scores) {
        // The loop indexes the scores by piece, so there may be no more than three. With fewer,
        // the rest keep their zeros: "1.5,2" reads as 1.5, 2 and 0.
        const auto pieces = FirstPieces(node.get_ref<const std::string&>(), ',', scores.size());
        for (size_t i = 0; i < pieces.size(); ++i) scores[i] = ParseOrZero<double>(pieces[i]);
    }
    static void Read(const Document& node, std::shared_ptr<BaseQuest>& quest) {
        // An element fresh from emplace_back holds a null pointer, so the quest has to be created
        // before its keys can be read.
        quest = std::make_shared<BaseQuest>();
        ReadRecord(node, *quest);
    }

    const Document& m_Object;
    int m_KeysFound = 0;
};

/// What a document is read for: the keys of each record, and the bounds of its lists and texts.
class Shaper {
public:
    template <class T>
    void operator()(const char* key, T&& value) {
        // Only the type of the value and the limits of its wrapper matter here; the content of the
        // field is not looked at.
        m_Keys.emplace_back(key, Of(value));
    }

    template <class T>
    static JsonShape Of(T& value, size_t entries = kMostListEntries, size_t bytes = kMostTextBytes) {
        if constexpr (Plain<T>) {
            return JsonShape::Value(bytes);
        } else if constexpr (List<T>) {
            // The list may be empty, so a default element supplies the type from which the shape
            // of the entries is built.
            typename T::value_type element{};
            // The byte limit is handed down to the elements but the entry limit is not: for
            // m_BoughtProducts, each text is held to kMostProductBytes, while a list within a list
            // gets the general bound.
            return JsonShape::List(entries, Of(element, kMostListEntries, bytes));
        } else {
            Shaper shaper;
            VisitKeys(value, shaper);
            return JsonShape::Record(std::move(shaper.m_Keys));
        }
    }

private:
    // The wrapper's own limits replace the ones passed in. The unused parameters let the list
    // branch call each overload with the same three arguments.
    template <class T>
    static JsonShape Of(ReadAtMost<T>& bounded, size_t /*entries*/ = 0, size_t /*bytes*/ = 0) {
        return Of(bounded.value, bounded.entries, bounded.bytes);
    }
    static JsonShape Of(std::shared_ptr<BaseQuest>& /*quest*/, size_t /*entries*/ = 0, size_t /*bytes*/ = 0) {
        // The pointer in a default element is null, so a temporary quest provides the keys.
        BaseQuest quest;
        return Of(quest);
    }
    // Read from texts, and written afresh.
    template <class Number>
    static JsonShape Of(AsText<Number>& /*number*/, size_t /*entries*/ = 0, size_t /*bytes*/ = 0) {
        return JsonShape::Value(kMostTextBytes);
    }
    static JsonShape Of(WrittenOnly& /*text*/, size_t /*entries*/ = 0, size_t /*bytes*/ = 0) {
        return JsonShape::Value(kMostTextBytes);
    }
    static JsonShape Of(DateTime& /*date*/, size_t /*entries*/ = 0, size_t /*bytes*/ = 0) {
        return JsonShape::Value(kMostTextBytes);
    }
    static JsonShape Of(DateOr& /*date*/, size_t /*entries*/ = 0, size_t /*bytes*/ = 0) {
        return JsonShape::Value(kMostTextBytes);
    }
    static JsonShape Of(LevelStars& /*stars*/, size_t /*entries*/ = 0, size_t /*bytes*/ = 0) {
        return JsonShape::Value(kMostTextBytes);
    }
    static JsonShape Of(Scores& /*scores*/, size_t /*entries*/ = 0, size_t /*bytes*/ = 0) {
        return JsonShape::Value(kMostTextBytes);
    }

    std::vector<std::pair<std::string, JsonShape>> m_Keys;
};

/// Compact and pure ASCII, with upper-case digits in the escapes.
template <class T>
std::string ToText(const T& record) {
    // The key lists take mutable records so that the reader can share them; the writer changes nothing.
    std::string text = Writer::Write(const_cast<T&>(record)).dump(-1, ' ', true, Document::error_handler_t::replace);
    for (size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 2)) {
        if (text[at + 1] == 'u') text.replace(at + 2, 4, ToUpper(text.substr(at + 2, 4)));
    }
    return text;
}

/// The keys that every saved profile has written. Without them a document is no profile, however well it parses: read
/// as one, it would start the player over.
constexpr std::array<const char*, 7> kCoreProfileKeys{
    "m_Gold", "m_Diamond", "m_IndexLevelPass", "m_MainShips", "m_SubShips", "m_CorePowers", "m_StarByLevelStrings"};

// On failure the record may be partly filled, so callers must discard it.
template <class T>
bool FromText(const std::string& text, T& record, std::span<const char* const> required = {}) {
    try {
        Document document;
        // The bounds are built from the record's own key list and applied during parsing, before
        // any value reaches the record.
        if (!ParseBounded(text, Shaper::Of(record), kMostNesting, document)) {
            throw std::runtime_error(fmt::format("no JSON nested at most {} deep", kMostNesting));
        }
        // Valid JSON with none of the record's keys is rejected here without a log entry.
        if (Reader::ReadRecord(document, record) == 0) return false;
        // ReadRecord accepts absent and null keys silently, so the ones that must be there are
        // checked separately against the document.
        for (const char* key : required) {
            const auto found = document.find(key);
            if (found == document.end() || found->is_null()) throw std::runtime_error(fmt::format("no {}", key));
        }
        return true;
    } catch (const std::exception& fault) {
        Log::Debug("A saved {} cannot be read: {}", TypeName<T>(), fault.what());
        return false;
    }
}

}  // namespace

std::string PlayerProfile::ToJsonString() const {
    return ToText(*this);
}

std::unique_ptr<PlayerProfile> PlayerProfile::FromJsonString(const std::string& text) {
    auto profile = std::make_unique<PlayerProfile>();
    // Null tells the caller that nothing usable was read; the partly filled profile is destroyed
    // here. The move is explicit because a local inside a conditional expression is not moved by
    // itself.
    return FromText(text, *profile, kCoreProfileKeys) ? std::move(profile) : nullptr;
}

// Assigns a whole new value, so fields not named, such as isBought, go back to their defaults when
// an offer is reused.
void DevicePiecePackage::init(int partID, int pieces, int wholePrice, PartType type, CURRENCY_UNIT unit) {
    *this = {.id = partID, .partType = type, .currency = unit, .amount = pieces, .price = wholePrice};
}

std::string DevicePiecePackage::ToJsonString() const {
    return ToText(*this);
}

std::optional<DevicePiecePackage> DevicePiecePackage::FromJsonString(const std::string& text) {
    DevicePiecePackage offer;
    // An empty text counts as no offer and skips the log entry of a failed parse. No key is
    // required, so one known key is enough and the other fields keep their defaults.
    if (text.empty() || !FromText(text, offer)) return std::nullopt;
    return offer;
}

}  // namespace q7
