#include <gmock/gmock.h>

#include "core/entities/BezierSpline.h"
#include "core/entities/CharacterStates.h"
#include "core/entities/IngameEntityManager.h"
#include "core/entities/MessageDispatcher.h"
#include "core/entities/PartSprite.h"
#include "core/flow/GameManager.h"
#include "data/profile/PlayerProfile.h"
#include "enemies/Enemy.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Path.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

using testing::ElementsAre;

class Characters : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot();
    }

    static Ref<SceneObject> Marker(Vec3 position) {
        const Ref<SceneObject> marker = SceneObject::Create("Marker");
        marker->SetPosition(position);
        return marker;
    }

    static Ref<Character> Spawn(Vec3 position = kZero, int hp = 1000, float speed = 6) {
        const Ref<Character> character = Marker(position)->AddComponent<Character>();
        character->m_IngameType = IngameType::ENEMY;
        character->IsInSideCamera = true;
        character->RegisterInScene();
        character->InitSpecification(hp, 0, speed, speed, 0, 1);
        return character;
    }

    static BuffInfo Buff(BuffTypeID type, float value, int owner) {
        BuffInfo buff;
        buff.Init(type, value, false);
        buff.SetOwnerID(owner);
        return buff;
    }

    /// The indices that a patrol aims at, one for each arrival.
    std::vector<int> Patrol(Character& character, int arrivals) {
        character.SetConstantSpeed(1000);
        character.ChangeState(CharacterMovePathState::Instance());
        std::vector<int> indices;
        for (int i = 0; i < arrivals; ++i) {
            Step(1);
            indices.push_back(character.IndexInPath);
        }
        return indices;
    }

    static IngameEntityManager& Registry() { return *IngameEntityManager::Instance(); }
};

TEST_F(Characters, TheRegistryReusesOnlyTheNewestID) {
    const auto first = Spawn();
    const auto second = Spawn();
    const int id = second->ID();
    EXPECT_EQ(id, first->ID() + 1);
    first->UnregisterInScene();
    second->UnregisterInScene();
    const auto third = Spawn();
    EXPECT_EQ(third->ID(), id);

    // As a weapon part does, whose m_ID is a catalogue id.
    first->m_ID = id;
    first->UnregisterInScene();
    EXPECT_EQ(Registry().GetEntityFromID(id), Ref<IngameObject>(third));
}

TEST_F(Characters, TargetQueriesFilterAndBreakTies) {
    const auto finder = Marker(kZero);
    const auto hidden = Spawn(kUp);
    const auto offScreen = Spawn(kDown);
    const auto early = Spawn(kRight * 2.0f);
    const auto late = Spawn(kRight * 3.0f);
    Spawn(kZero)->Dead();
    hidden->IsHideOnRadar = true;
    offScreen->IsInSideCamera = false;
    hidden->SetHp(1);
    offScreen->SetHp(1);

    EXPECT_EQ(Registry().GetNearestObject(finder, IngameType::ENEMY).Get(), hidden.Get());
    EXPECT_EQ(Registry().GetRandomObjectInRanger(finder, IngameType::ENEMY, 1).Get(), offScreen.Get());
    EXPECT_EQ(Registry().GetRandomWeakestObjectInRanger(finder, IngameType::ENEMY, 3).Get(), late.Get());
    const std::vector<Ref<IngameObject>> excepts{late};
    EXPECT_EQ(Registry().GetRandomWeakestObjectInRanger(finder, IngameType::ENEMY, 3, excepts).Get(), early.Get());
    EXPECT_FALSE(Registry().GetNearestObject(finder, IngameType::PET));
}

TEST_F(Characters, DelayedTelegramsArriveInOrderAndPauseStopsOnlyTheStates) {
    const auto character = Spawn();
    MessageDispatcher& post = *MessageDispatcher::Instance();
    character->ChangeState(CharacterMoveState::Instance());
    GameManager::Instance()->IsPause = true;
    post.DispatchMessage(0.2f, -1, character->ID(), MessageTypes::Msg_MoveToTarget, {}, kRight);
    post.DispatchMessage(0.1f, -1, character->ID(), MessageTypes::Msg_MoveToTarget, {}, kLeft);
    Wait(0.15f);
    EXPECT_EQ(character->m_MovingTargetPos, kLeft);
    Wait(0.15f);
    EXPECT_EQ(character->Position(), kZero);

    GameManager::Instance()->IsPause = false;
    Wait(0.5f);
    EXPECT_TRUE(Near(character->Position(), kRight));
}

TEST_F(Characters, DiesOnceWithTheExtraDamageCounted) {
    const auto character = Spawn(kZero, 10);
    int deaths = 0;
    character->SetDeadCallback({character, [&] { ++deaths; }});
    character->AddTakenDamage(50);
    character->Damaged(-4);
    EXPECT_EQ(character->GetHP(), 10);
    character->Damaged(7);
    character->Damaged(7);
    EXPECT_TRUE(character->IsDead());
    EXPECT_EQ(deaths, 1);
}

TEST_F(Characters, RegeneratesOnceASecond) {
    const auto character = Spawn();
    character->SetHp(880);
    character->AddRegen(5);
    Wait(1.5f);
    EXPECT_EQ(character->GetHP(), 980);
    Wait(1);
    EXPECT_EQ(character->GetHP(), 1000);
}

TEST_F(Characters, BuffsStackByOwnerAndKeepTheShareOfHp) {
    const auto character = Spawn();
    character->SetHp(500);
    const int id = character->AddBuff(Buff(BuffTypeID::HP, 20, 1));
    EXPECT_EQ(character->AddBuff(Buff(BuffTypeID::HP, 90, 1)), id);
    EXPECT_EQ(std::pair(character->GetHP(), character->GetMaxHp()), std::pair(600, 1200));
    character->AddBuff(Buff(BuffTypeID::HP, 10, 2));
    EXPECT_EQ(character->GetMaxHp(), 1300);
    character->RemoveBuff(id);
    character->ReExecuteAllBuff();
    EXPECT_EQ(character->GetMaxHp(), 1100);
}

TEST_F(Characters, BuffsNeverRoundTheLastHitPointAway) {
    for (int maxHp = 1; maxHp <= 300; ++maxHp) {
        const auto character = Spawn(kZero, maxHp);
        character->SetHp(1);
        character->AddBuff(Buff(BuffTypeID::HP, 0, 1));
        ASSERT_EQ(character->GetHP(), 1) << maxHp;
    }
    EXPECT_EQ(Spawn(kZero, 0)->GetCurrentHpPercentage(), 0);
}

TEST_F(Characters, BoostersGainedInSuperModeAreKeptForLater) {
    const auto character = Spawn();
    const auto levels = [&] { return std::pair(character->GetCurrentBooster(), character->GetPreviousBooster()); };
    character->AddBooster(3);
    character->ChangeToSuper();
    character->AddBooster(1);
    EXPECT_EQ(levels(), std::pair(7, 4));
    character->SubtractBooster(2);
    character->AddBooster(3);
    character->AddBooster(1);
    EXPECT_EQ(levels(), std::pair(6, 5));
}

TEST_F(Characters, PatrolsTurnWrapOrStayAtTheirEnds) {
    const std::vector<Vec3> three{kLeft, kUp, kRight};
    const auto character = Spawn();
    const auto start = [&](const std::vector<Vec3>& points, bool follow, bool closed) {
        character->OnMovePathSetup(0, points, follow);
        character->IsClosePath = closed;
        character->IndexInPath = 0;
        character->_SpeedCurrent = character->_MaxSpeedCurrent = 1000;
    };
    start(three, false, false);
    EXPECT_THAT(Patrol(*character, 7), ElementsAre(1, 2, 1, 0, 0, 1, 2));
    start(three, false, true);
    EXPECT_THAT(Patrol(*character, 4), ElementsAre(1, 2, 0, 1));
    start(three, true, false);
    EXPECT_THAT(Patrol(*character, 4), ElementsAre(1, 2, 2, 2));
    start({kUp}, false, false);
    EXPECT_THAT(Patrol(*character, 3), ElementsAre(0, 0, 0));
}

TEST_F(Characters, FlightsCarryTheirStepRoundCornersAndReportTheEnd) {
    const auto character = Spawn(kZero, 1, 60);
    int landings = 0;
    const Callback landed{character, [&] { ++landings; }};
    character->MoveByOrbits({Marker({0, 0.25f, 0}), Marker({3, 0.25f, 0})}, landed);
    Step(1);
    EXPECT_TRUE(Near(character->Position(), {0.75f, 0.25f, 0}));
    EXPECT_NEAR(character->Self().Rotation(), 270, 0.01);
    Step(10);
    EXPECT_EQ(landings, 1);

    const Ref<Path> path = Marker(kZero)->AddComponent<Path>();
    path->SetPoints({kZero, kDown * 4.0f});
    character->MoveBySplineOrbit(path, landed);
    Step(10);
    EXPECT_EQ(landings, 2);
    EXPECT_TRUE(Near(character->Position(), kDown * 4.0f));
    EXPECT_NEAR(character->Self().Rotation(), 180, 1);
}

TEST_F(Characters, AFollowerBrakesNearItsPlaceButNeverBelowItsBaseSpeed) {
    const auto leader = Marker(kZero);
    const auto follower = Spawn({0, -5, 0}, 1000, 2);
    follower->m_MaxSpeed = 10;
    follower->m_Acceleration = 20;
    follower->FollowTarget(leader, kDown);
    Step(10);
    EXPECT_GT(follower->GetSpeed(), 2);
    Wait(2);
    EXPECT_TRUE(Near(follower->Position(), kDown));
    EXPECT_EQ(follower->accelDirection, -1);
    EXPECT_EQ(follower->GetSpeed(), 2);
}

TEST_F(Characters, ATowerLeftFarBehindNoLongerHoldsUpTheWin) {
    const auto tower = Marker({0, -3.5f, 0})->AddComponent<Enemy>();
    tower->m_EnemyType = EnemyType::TOWER;
    tower->m_IngameType = IngameType::ENEMY;
    tower->RegisterInScene();
    tower->InitSpecification(10, 0, 0, 0, 0, 1);
    EXPECT_FALSE(Registry().HasAnyEnemyLive());
    tower->Self().SetPosition({0, -2.5f, 0});
    EXPECT_TRUE(Registry().HasAnyEnemyLive());
    tower->m_EnemyType = EnemyType::SMALL;
    tower->Self().SetPosition({0, -30, 0});
    EXPECT_TRUE(Registry().HasAnyEnemyLive());
}

TEST_F(Characters, GoldGrowsWithTheDifficultyWithinATenthEitherWay) {
    const auto character = Spawn();
    Profile().SetCurrentGameMode(GameMode::HARD);
    for (int i = 0; i < 50; ++i) {
        character->m_BaseGoldEarn = 10;
        const int gold = character->GetEarningGold();
        ASSERT_GE(gold, 18);
        ASSERT_LE(gold, 22);
        character->m_BaseGoldEarn = 0;
        ASSERT_EQ(character->GetEarningGold(), 0);
    }
}

TEST_F(Characters, EntersHoldingFireAndHoversEvenWithoutRoom) {
    const auto character = Spawn({0, 12, 0});
    character->m_HoverOffsetX = 0.1f;
    character->ChangeState(CharacterAppearState::Instance());
    Wait(0.5f);
    EXPECT_TRUE(character->IsHoldingFire);
    Wait(10);
    EXPECT_FALSE(character->IsHoldingFire);
    EXPECT_TRUE(character->GetFSM().isInState(CharacterHoverState::Instance()));
}

TEST_F(Characters, ATurnNeverCrossesStraightUp) {
    const auto character = Spawn();
    character->Self().SetRotation(-350);
    character->RotateSameTime(10);
    Wait(0.5f);
    EXPECT_NEAR(character->Self().Rotation(), 190, 7);
    Wait(1);
    EXPECT_NEAR(character->Self().Rotation(), 350, 0.01);
}

TEST_F(Characters, AFlashCutShortLeavesNoTraceAndCanStartAgain) {
    const auto object = Marker(kZero);
    const auto image = object->AddComponent<PartSprite>();
    image->m_SpriteRenderer = object->AddComponent<SpriteRenderer>();
    for (int life = 0; life < 2; ++life) {
        image->Init();
        image->Flash();
        EXPECT_GT(object->Flash(), 0);
        image->Reset();
        EXPECT_EQ(object->Flash(), 0);
    }
    image->Init();
    image->Flash();
    Wait(0.15f);
    EXPECT_EQ(object->Flash(), 0);
}

TEST_F(Characters, AFlashFadesFromItsFirstStepAtOnceAndAHiddenOneWaitsForItsReset) {
    const auto object = Marker(kZero);
    const auto image = object->AddComponent<PartSprite>();
    image->m_SpriteRenderer = object->AddComponent<SpriteRenderer>();
    image->Init();
    image->Flash();
    // The flash runs from 0.5, which is drawn wholly white, down to nothing.
    const float step = Time::Delta() / 0.15f;
    EXPECT_NEAR(object->Flash(), (0.5f - step) / 0.5f, 1e-5f);
    image->Flash();
    Step(1);
    EXPECT_NEAR(object->Flash(), (0.5f - 2 * step) / 0.5f, 1e-5f) << "a second hit does not restart the fade";

    const auto hidden = Marker(kZero);
    hidden->SetParent(object);
    image->m_SpriteRenderer = hidden->AddComponent<SpriteRenderer>();
    hidden->SetActive(false);
    image->Init();
    image->Flash();
    Wait(0.5f);
    EXPECT_EQ(hidden->Flash(), 1);
    image->Reset();
    EXPECT_EQ(hidden->Flash(), 0);
}

TEST_F(Characters, AHitDrawsEveryKindOfPictureOfAPartAsWhiteAsItsFlash) {
    struct Case {
        const char* name;
        /// How white the part is drawn.
        float (*white)(PartSprite& image);
    };
    const Case cases[] = {
        {"the picture itself", [](PartSprite& image) { return image.GetImageObj()->Flash(); }},
        {"a silhouette over it",
         [](PartSprite& image) {
             return image.m_FlashSpriteRenderer->Self().IsActive() ? image.m_FlashSpriteRenderer->color.a : 0.0f;
         }},
        {"a casing beside it", [](PartSprite& image) { return image.m_CaseSpriteRenders[0]->Self().Flash(); }},
    };
    const float firstStep = 1 - Time::Delta() / 0.15f / 0.5f;
    for (size_t kind = 0; kind < std::size(cases); ++kind) {
        SCOPED_TRACE(cases[kind].name);
        const auto object = Marker(kZero);
        const auto image = object->AddComponent<PartSprite>();
        image->m_SpriteRenderer = object->AddComponent<SpriteRenderer>();
        if (kind == 1) {
            const auto silhouette = Marker(kZero);
            silhouette->SetParent(object);
            image->m_FlashSpriteRenderer = silhouette->AddComponent<SpriteRenderer>();
        }
        if (kind == 2) {
            const auto casing = Marker(kZero);
            casing->SetParent(object);
            image->m_CaseSpriteRenders = {casing->AddComponent<SpriteRenderer>()};
        }
        image->Init();
        image->Flash();
        EXPECT_NEAR(cases[kind].white(*image), firstStep, 1e-5f) << "about four fifths white in the frame of the hit";
        Wait(0.1f);
        EXPECT_EQ(cases[kind].white(*image), 0);
        image->SetFlashAmount(0.5f);
        EXPECT_EQ(cases[kind].white(*image), 1);
        image->SetFlashAmount(0.25f);
        EXPECT_EQ(cases[kind].white(*image), 0.5f);
    }
}

TEST_F(Characters, AShipRigIsReplacedOnlyByAnotherOne) {
    const auto image = Marker(kZero)->AddComponent<PartSprite>();
    image->SetSkeleton("Ship_1", SkeletonKind::SKELETON_ANIMATOR);
    const Ref<SceneObject> first = image->GetImageObj();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "Ship_1");
    image->SetSkeleton("Ship_1", SkeletonKind::SKELETON_ANIMATOR);
    EXPECT_EQ(image->GetImageObj(), first);

    image->SetSkeleton("Ship_2", SkeletonKind::SKELETON_ANIMATOR);
    Step(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(image->GetImageObj());
    EXPECT_EQ(image->GetImageObj()->Name(), "Ship_2");
    EXPECT_EQ(image->GetImageObj()->LocalPosition(), kZero);
}

TEST_F(Characters, ABezierSplineIsSampledByLengthAndMirrorsItsHandles) {
    const auto spline = Marker(kUp)->AddComponent<BezierSpline>();
    spline->AddCurve();
    EXPECT_FLOAT_EQ(spline->Length(), 6);
    EXPECT_TRUE(Near(spline->GetPointRuntime(0.5f), {4, 1, 0}));
    EXPECT_TRUE(Near(spline->GetPointRuntime(1), {7, 1, 0}));

    spline->SetControlPointMode(3, BezierControlPointMode::Mirrored);
    spline->SetControlPoint(2, {3, 2, 0});
    EXPECT_TRUE(Near(spline->GetControlPoint(4), {5, -2, 0}));
}

}  // namespace
}  // namespace q7
