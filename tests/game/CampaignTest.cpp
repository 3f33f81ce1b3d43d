/// Plays the levels and waves with the autopilot. The lines that it prints are the figures of docs/content.md.
#include <gmock/gmock.h>

#include <map>
#include <ranges>
#include <set>

#include "battle/spawners/MapGroup.h"
#include "battle/waves/EndlessSpawner.h"
#include "combat/ship/Fighter.h"
#include "core/flow/GameManager.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "enemies/Enemy.h"
#include "engine/scene/Scenes.h"
#include "game/Endurance.h"
#include "progression/quests/QuestManager.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

constexpr int kLevelsPerWorld = 5;
// Levels are numbered through from 1, so with five to a world, world 2 has the levels 6 to 10.
constexpr int kWorlds = PlayerProfile::LevelMax / kLevelsPerWorld;
constexpr std::array kPartTypes{PartType::MAIN, PartType::SUB, PartType::COREPOWER};
/// A new player owns two parts of each type, and every game deals one of them at random.
constexpr std::array kStartingParts{1, 2};
/// An obstacle: destroying it counts as no kill.
constexpr int kFence = 119;

GameManager& Game() {
    return *GameManager::Instance();
}

// Taken from whether the game may be paused, so any state that forbids a pause counts as over.
// Both Fly and the endless waves wait on this.
bool IsOver() {
    return !Game().IsGoodToPause();
}

// The catalogue has only two figures for a level: sub ships have their own, and core powers go by
// that of the main ship.
int RecommendedLevel(int level, PartType type = PartType::MAIN) {
    const LevelCondition& condition = *Catalogue().GetLevelCondition(level);
    return type == PartType::SUB ? condition.subShipLevel : condition.mainShipLevel;
}

/// What became of one game. It ends at the ship's first death.
struct Flight {
    bool won = false;
    int seconds = 0;
    /// In percent of the ship's HP. Repairs are not taken off.
    int damage = 0;
};

/// Notes, frame by frame, the enemies that go without being destroyed.
class EscapeWatch {
public:
    // Compares the enemies of this frame with those of the last. Each kill since then accounts for
    // one that has vanished, and the rest are noted as escaped: if three are gone and the total
    // rose by 2, one has escaped. Which of the three gets noted depends on the order of the map,
    // so the ids are a hint and the number is what counts.
    void Look() {
        Roll present;
        for (const Ref<Enemy>& enemy : Scenes::FindComponents<Enemy>()) {
            // Enemies without a record have no id to note, and bosses and their parts are not
            // watched.
            if (!enemy->m_CharacterInfo || enemy->IsBossPart || enemy->m_EnemyType == EnemyType::BOSS) continue;
            if (enemy->m_CharacterInfo->id != kFence) present.emplace(enemy.Get(), enemy->m_CharacterInfo->id);
        }
        int kills = Profile().GetTotalDestroyedEnemy() - m_Kills;
        m_Kills += kills;
        for (const auto& [enemy, id] : m_Present) {
            if (!present.contains(enemy) && kills-- <= 0) m_Escaped.push_back(id);
        }
        m_Present = std::move(present);
    }

    /// The records of those that have escaped or are still there.
    std::vector<int> Survivors() const {
        std::vector<int> ids = m_Escaped;
        for (const auto& [enemy, id] : m_Present) ids.push_back(id);
        return ids;
    }

private:
    using Roll = std::map<const Enemy*, int>;

    Roll m_Present;
    std::vector<int> m_Escaped;
    // Starts from the profile's present total, so that earlier kills do not excuse an escape. A
    // watch must therefore be made after StartAsNewPlayer, which begins a new profile.
    int m_Kills = Profile().GetTotalDestroyedEnemy();
};

class Campaign : public GameTest {
protected:
    // The order matters. The old game quits before its platform is replaced, so whatever it stored
    // is thrown away with it, and the seed is in place before the new game starts. The autopilot
    // is on afterwards.
    void StartAsNewPlayer(uint64_t gameSeed) {
        Quit();
        fakes = FakePlatform();
        seed = gameSeed;
        Restart();
        Play("menu\nautopilot on");
    }

    /// Flies starting parts number `part`. The others get the same level, as pick-ups swap parts in flight.
    void Equip(int level, int part = 1) {
        // `part` must be 1 or 2, as 3 - part gives the other one. The wanted parts come second
        // because the last loadout is the one that is flown: for part 2 at level 5 this plays
        // "loadout 1 1 1 5" and then "loadout 2 2 2 5".
        Play(fmt::format("loadout {0} {0} {0} {2}\nloadout {1} {1} {1} {2}", 3 - part, part, level));
    }

    // The starting parts are raised as well, since a pick-up in flight may swap them in.
    void EquipTheBest() {
        Equip(MachinePart::kMaxRankedLevel);
        Play(fmt::format("loadout 5 4 3 {}", MachinePart::kMaxRankedLevel));
    }

    // `start` is a script that must begin a game. The flight lasts until IsOver, for at most
    // kPatience seconds; if it runs out of time the test fails, but the figures so far are still
    // returned.
    Flight Fly(const std::string& start) {
        constexpr float kPatience = 600;
        Play(start);
        float hp = 100;
        float damage = 0;
        // Does its counting as a side effect of the condition that WaitUntil checks. Only losses
        // are added up: 100, 80, 90, 70 makes 20 + 20 = 40, so repairs can bring the sum above
        // 100.
        const auto noteDamage = [&] {
            const float before = std::exchange(hp, Game().GetFighter()->GetCurrentHpPercentage());
            damage += std::max(before - hp, 0.0f);
            return IsOver();
        };
        EXPECT_TRUE(WaitUntil(noteDamage, kPatience)) << start << " does not end";
        return {Game().IsWon, static_cast<int>(Game().m_InStageTime), RoundToInt(damage)};
    }

    Flight Fly(int level, GameMode mode = GameMode::NORMAL) {
        return Fly(fmt::format("level {} {}", level, EnumName(mode)));
    }
};

class CampaignWorld : public Campaign, public testing::WithParamInterface<int> {
protected:
    static std::vector<int> Levels() {
        std::vector<int> levels;
        // World 3 gives (3 - 1) * 5 + 1 to 5, which is 11 to 15.
        for (int i = 1; i <= kLevelsPerWorld; ++i) levels.push_back((GetParam() - 1) * kLevelsPerWorld + i);
        return levels;
    }
};

TEST_P(CampaignWorld, IsWonWithTheRecommendedShipsInOneToThreeMinutesALevel) {
    for (const int level : Levels()) {
        for (int round = 1; round <= ShortOrLong(1, 4); ++round) {
            // The round doubles as the seed, so a failure that names level and round can be played
            // again.
            StartAsNewPlayer(round);
            // Switches between the two starting parts from level to level and from round to round:
            // level 1 in round 1 flies part 1, level 2 flies part 2.
            Equip(RecommendedLevel(level), 1 + (level + round) % 2);
            const Flight flight = Fly(level);
            fmt::print("Recommended, level {}: {} s, {} % damage, {} of {} destroyed, {} gold\n", level, flight.seconds,
                       flight.damage, Profile().GetTotalDestroyedEnemy(), Game().m_MapGroup->GetTotalEnemy(),
                       Profile().GetInStageGoldEarn());
            EXPECT_TRUE(flight.won) << "level " << level << ", round " << round;
            EXPECT_THAT(flight.seconds, testing::AllOf(testing::Ge(60), testing::Le(180))) << "level " << level;
        }
    }
}

TEST_P(CampaignWorld, HasNoEnemyThatCannotBeDestroyed) {
    constexpr int kTries = 5;
    for (const int level : Levels()) {
        std::vector<int> survivors;
        int tries = 0;
        // An enemy may slip away by chance, so a level gets up to five flights with different
        // seeds and passes once a flight leaves none. An enemy that cannot be destroyed survives
        // all five.
        do {
            StartAsNewPlayer(++tries);
            EquipTheBest();
            EscapeWatch watch;
            playtest->afterFrame = [&] { watch.Look(); };
            const Flight flight = Fly(level);
            // The hook holds a reference to `watch`, which ends with this round of the loop, so it
            // has to be taken off first.
            playtest->afterFrame = nullptr;
            survivors = watch.Survivors();
            fmt::print("Best, level {} NORMAL: {} s, {} % damage, {} survivors\n", level, flight.seconds, flight.damage,
                       survivors.size());
            EXPECT_TRUE(flight.won) << "level " << level;
        } while (!survivors.empty() && tries < kTries);
        EXPECT_THAT(survivors, testing::IsEmpty()) << "level " << level;
        // Speaks of the last flight, the one that left no survivors: the game's own quest has to
        // agree with the watch.
        EXPECT_TRUE(ProfileManager::Instance()->questManager->m_DestroyAllQuest.IsCompleted()) << "level " << level;
    }
}

TEST_P(CampaignWorld, IsWonOnHardAndCrazyWithTheBestShips) {
    // One player flies all of these levels, so the profile carries over from one flight to the
    // next.
    StartAsNewPlayer(1);
    EquipTheBest();
    // Where a short run drops 5 - 2 = 3 levels, the last two of the world remain; a long run drops
    // none.
    for (const int level : Levels() | std::views::drop(ShortOrLong(kLevelsPerWorld - 2, 0))) {
        for (const GameMode mode : {GameMode::HARD, GameMode::CRAZY}) {
            const Flight flight = Fly(level, mode);
            fmt::print("Best, level {} {}: {} s, {} % damage\n", level, EnumName(mode), flight.seconds, flight.damage);
            EXPECT_TRUE(flight.won) << "level " << level << " " << EnumName(mode);
        }
    }
}

// Range leaves out its end, hence the + 1 to include the last world.
INSTANTIATE_TEST_SUITE_P(Worlds, CampaignWorld, testing::Range(1, kWorlds + 1));

TEST_F(Campaign, DestroysAStartingShipThatHoldsStillFromLevel10On) {
    StartAsNewPlayer(1);
    Play("autopilot off");
    for (int level = 10; level <= PlayerProfile::LevelMax; level += ShortOrLong(4, 1)) {
        for (const int part : kStartingParts) {
            Equip(1, part);
            // The finger goes down as the level starts and stays there, which holds the ship in
            // place without the autopilot.
            const Flight flight = Fly(fmt::format("level {}\ndown 540 400", level));
            // Lifts the finger, so that the next flight can begin with a new press.
            Play("up");
            fmt::print("Still, level {}: {} s\n", level, flight.seconds);
            EXPECT_FALSE(flight.won) << "level " << level;
        }
    }
}

TEST_F(Campaign, Level40IsTooMuchForAStartingShip) {
    for (int round = 1; round <= ShortOrLong(2, 10); ++round) {
        StartAsNewPlayer(round);
        // The first round flies part 2 and the second part 1, so even two rounds try both.
        Equip(1, 1 + round % 2);
        const Flight flight = Fly(40);
        fmt::print("Starting ship, level 40: {} s\n", flight.seconds);
        EXPECT_FALSE(flight.won) << "round " << round;
    }
}

TEST_F(Campaign, ShowsEveryEnemyAndEndsEachWorldWithItsBoss) {
    // The endless modes' own boss, and the second stage that Boss7 brings along.
    std::set<int> placed{11, 154};
    StartAsNewPlayer(1);
    for (int level = 1; level <= PlayerProfile::LevelMax; ++level) {
        // The level only has to be loaded for its map to be read; nobody flies it.
        Play(fmt::format("level {}", level));
        const MapGroup& map = *Game().m_MapGroup;
        for (const auto& [id, count] : map.GetEnemyBoard()) placed.insert(id);
        // Asks something only of the last level of a world, where the boss has the number of the
        // world: level 10 must have enemy 2.
        EXPECT_TRUE(level % kLevelsPerWorld != 0 || map.IsHasEnemy(level / kLevelsPerWorld)) << "level " << level;
    }
    for (const CharacterInfo& enemy : Catalogue().m_EnemyInfoList) EXPECT_TRUE(placed.contains(enemy.id)) << enemy.id;
}

/// A new player who claims no gift or quest, and keeps all six starting parts at the recommended level.
class Career : public Campaign {
protected:
    /// Buys what the gold and the stars allow. True if that was enough.
    static bool UpgradeFor(int level) {
        for (const PartType type : kPartTypes) {
            for (const int id : kStartingParts) {
                while (Profile().GetPartLevelByID(id, type) < RecommendedLevel(level, type)) {
                    if (!BuyUpgrade(id, type)) return false;
                }
            }
        }
        return true;
    }

    // Buys one level for one part. Both conditions are checked before anything is spent, so a
    // refusal leaves the profile as it was. Stars are only a threshold and are not used up, while
    // the gold is.
    static bool BuyUpgrade(int id, PartType type) {
        constexpr int kTier = 10;
        PlayerProfile& profile = Profile();
        const int level = profile.GetPartLevelByID(id, type);
        const UnlockCondition* gates = type == PartType::MAIN  ? profile.GetUnlockMainCoditionById(id)
                                       : type == PartType::SUB ? profile.GetUnlockSubCoditionById(id)
                                                               : profile.GetUnlockCorePowerCoditionById(id);
        // Stars are asked for only when leaving a full tier: level 10 reads entry 0, level 20
        // entry 1, and level 13 needs none. The part must be at level 1 or above, as level 0 would
        // ask for entry -1.
        const int stars = level % kTier == 0 ? gates->starUpgrade.at(level / kTier - 1) : 0;
        const int price = Game().GetUpgradePrice(id, level, type);
        if (!profile.IsEnoughStar(stars) || !profile.IsEnoughGold(price)) return false;
        profile.ConsumeGold(price);
        ProfileManager::Instance()->UpgradePart(id, type);
        return true;
    }

    /// The first level not yet passed on HARD, if its enemies are no stronger than those already beaten.
    /// Otherwise the last level again, for its coins.
    void Replay() {
        constexpr int kHardOffset = 12;
        int level = 1;
        while (Profile().IsPassedLevel(level, GameMode::HARD)) ++level;
        const int passed = Profile().GetLevelPass();
        // With 15 levels passed, levels 1 to 3 may be flown on HARD, since 3 + 12 = 15. For level
        // 4 the last level, 15, is flown on NORMAL instead. Whether the flight is won does not
        // matter here.
        FlyDealtParts(level + kHardOffset <= passed ? level : passed,
                      level + kHardOffset <= passed ? GameMode::HARD : GameMode::NORMAL);
    }

    bool FlyDealtParts(int level, GameMode mode) {
        // Deals the parts anew before each flight, as every game does.
        Profile().Reroll();
        return Fly(level, mode).won;
    }

    void PlayThrough(int lastLevel) {
        int replays = 0;
        for (int level = 1; level <= lastLevel; ++level) {
            // The level is flown only once the upgrades are paid for. A lost flight leads back
            // here as well, so a further attempt at the same level counts as a replay too.
            while (!UpgradeFor(level) || !FlyDealtParts(level, GameMode::NORMAL)) {
                // The allowance is for the whole career so far and not for this level alone: up to
                // level 3 there may be 6 replays, and easy levels leave some over for hard ones.
                // The assertion leaves only this function, which is why the tests do nothing after
                // calling it.
                ASSERT_LE(++replays, 2 * level) << "on the way to level " << level;
                // After a defeat with everything bought, the level is simply tried again; Replay
                // is for when gold or stars are short.
                if (!UpgradeFor(level)) Replay();
            }
            if (level % kLevelsPerWorld != 0) continue;
            fmt::print("Career, level {}: {} replays, {} stars, {} gold left\n", level, replays,
                       Profile().GetTotalStar(), Profile().GetGold());
        }
    }
};

TEST_F(Career, PaysForItselfWithAtMostTwoReplaysALevel) {
    StartAsNewPlayer(1);
    PlayThrough(ShortOrLong(15, PlayerProfile::LevelMax));
}

TEST_F(Career, DoesSoWithoutAnyStarForStayingUndamaged) {
    StartAsNewPlayer(1);
    // Cleared after every frame, so that the quest never counts as fulfilled when a level ends.
    // The hook captures nothing and can stay in place for the whole career.
    playtest->afterFrame = [] { ProfileManager::Instance()->questManager->m_UnDamageQuest.isSuccess = false; };
    PlayThrough(ShortOrLong(15, PlayerProfile::LevelMax));
}

using Waves = Campaign;

TEST_F(Waves, GoThroughAllEightWorldsWithoutStalling) {
    constexpr float kLongestWave = 60;
    // The last lap is all crazy waves.
    const int turns = EndlessSpawner::kWorlds * ShortOrLong(1, 3);
    for (int round = 1; round <= ShortOrLong(1, 3); ++round) {
        StartAsNewPlayer(round);
        EquipTheBest();
        Play("mode ENDLESS");
        // The spawner's own count of generated maps ends the loop, so it goes on until one more
        // than `turns` has been made.
        while (Game().m_EndlessSpawner->m_TotalGenerateMap <= turns) {
            const int passed = Game().GetTotalPassedWave();
            // The limit applies to a single wave, not to the whole game. The wait also ends when
            // the game is over, so that a lost ship is reported by the next check and not as a
            // stall.
            ASSERT_TRUE(WaitUntil([&] { return IsOver() || Game().GetTotalPassedWave() > passed; }, kLongestWave))
                << "a stall in world " << Game().m_EndlessSpawner->m_CurrentWorld;
            ASSERT_FALSE(IsOver()) << "after " << passed << " waves";
        }
        fmt::print("Endless: {} turns, {} waves, {:.0f} s\n", turns, Game().GetTotalPassedWave(), Game().m_InStageTime);
    }
}

TEST_F(Waves, OfTheDesignerListAllEnd) {
    StartAsNewPlayer(1);
    Equip(5);
    Play("mode ENDLESS_EDITOR");
    const int waves = static_cast<int>(Scenes::FindComponents<EndlessWave>().size());
    // With no waves at all, the wait below would be met at once by 0 == 0.
    EXPECT_GT(waves, 0);
    EXPECT_TRUE(WaitUntil([&] { return Game().GetTotalPassedWave() == waves; }, 120));
}

TEST_F(Waves, OfTheBossEventSoonLeadToABossThatScores) {
    for (int round = 1; round <= ShortOrLong(1, 8); ++round) {
        StartAsNewPlayer(round);
        // Every level is marked as passed before the event is started, without flying any of them.
        for (int level = 1; level <= PlayerProfile::LevelMax; ++level) Profile().PassedLevel(level);
        Play("mode BOSS_EVENT");
        // The first points are the sign that the boss has appeared and can be hit; the fight is
        // not played to its end.
        EXPECT_TRUE(WaitUntil([] { return Game().m_bossEventPointTemp > 0; }, 60)) << "round " << round;
        fmt::print("Boss event: first points after {:.0f} s\n", Game().m_InStageTime);
    }
}

TEST_F(Waves, OfTheTrialAreWonByANewPlayer) {
    StartAsNewPlayer(1);
    EXPECT_TRUE(Fly("mode TRIAL").won);
}

}  // namespace
}  // namespace q7
