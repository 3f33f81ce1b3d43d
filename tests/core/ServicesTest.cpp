/*
 * Covers the services behind the game: the network date, sound, sprite and prefab lookups, pools
 * and background textures. The date test runs a real HTTP client against a local server and polls
 * it by hand until the answer is in. The sound test opens the mixer on a silent driver, so
 * playback state and volume can be read without hardware. The other tests boot the game and query
 * the manager singletons directly.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <set>
#include <thread>

#include "core/assets/SpriteManager.h"
#include "core/assets/TextureStreamManager.h"
#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/CurlHttpClient.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace q7 {
namespace {

using CoreServices = GameTest;

/// The real client, which lets the test see when the answer is in.
class WatchedClient : public CurlHttpClient {
public:
    using CurlHttpClient::Get;
    // Keeps a handle to the request that the game started, so the test can poll until that very
    // request is done.
    std::shared_ptr<const HttpRequest> Get(std::string_view address, size_t maxBytes) override {
        return last = CurlHttpClient::Get(address, maxBytes);
    }

    std::shared_ptr<const HttpRequest> last;
};

TEST_F(CoreServices, TheDateComesFromAServerOrElseFromTheDevice) {
    LoopbackServer server;
    const auto client = std::make_shared<WatchedClient>();
    // The addresses are read once a start: a new one needs a new start.
    std::optional<std::string> started;
    const auto dateFrom = [&](const std::string& address) {
        if (address != started) {
            fakes.files->Write("/services.json", R"({"networkTimeUrl": ")" + address + R"("})");
            Restart();
            // Set after the restart, so that the freshly started game sends its request through
            // the watched client.
            Platform::Services().http = client;
            started = address;
        }
        // The order matters: this call starts the request, the loop pumps it to its end, and the
        // two frames after it let the game take over the answer.
        GameManager::Instance()->LoadTimeCurrent();
        for (const auto request = client->last; !request->isDone; client->Poll())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step(2);
        return GameManager::Instance()->dCurrent;
    };
    const auto serve = [&](const std::string& header) {
        // The body is empty, as the date is read from the header alone.
        return server.ServeRaw("/", "HTTP/1.1 200 OK\r\n" + header + "\r\nContent-Length: 0\r\n\r\n");
    };

    const DateTime served = DateTime::FromCivil(2024, 2, 5, 13, 4, 5);
    EXPECT_EQ(dateFrom(serve("Date: Mon, 05 Feb 2024 13:04:05 GMT")), served);
    // No date, no readable date, no time of day, and a zone other than GMT: each is refused, and
    // the last good date stays.
    for (const char* header :
         {"Server: none", "Date: soon", "Date: Tue, 06 Feb 2024", "Date: Tue, 06 Feb 2024 13:04:05 CET"}) {
        EXPECT_EQ(dateFrom(serve(header)), served) << header;
    }
    // Without an address the date comes from the device clock; a second of slack covers the time
    // the test takes.
    EXPECT_NEAR(dateFrom("").SecondsSince(Platform::Now()), 0, 1);
}

/// With a sound card that plays to nobody.
class Listening : public GameTest {
protected:
    Listening() {
        // SDL picks its driver when audio is opened, so the variable must be set before
        // Mixer::Open().
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Mixer::Open();
    }
    ~Listening() override { Mixer::Close(); }
};

TEST_F(Listening, MusicAndEffectsFollowTheirOwnStoredSwitch) {
    Boot();
    // -1 switches off and 1 switches on. The restart shows that the choice was stored.
    GameManager::Instance()->SetMusicState(-1);
    Restart();
    SoundManager& sound = *SoundManager::Instance();
    sound.PlayIngameBG();
    EXPECT_TRUE(sound.m_IngameBG->IsPlaying());
    // Muted music keeps playing at volume zero, so switching it on makes it heard at once.
    // Effects, in contrast, are not even started while off.
    EXPECT_EQ(sound.m_IngameBG->Volume(), 0);

    GameManager::Instance()->SetMusicState(1);
    GameManager::Instance()->SetSoundState(-1);
    sound.PlayBossWarning();
    EXPECT_EQ(sound.m_IngameBG->Volume(), 0.5f);
    EXPECT_FALSE(sound.m_Effects->IsPlaying());

    GameManager::Instance()->SetSoundState(1);
    sound.PlayBossWarning();
    EXPECT_TRUE(sound.m_Effects->IsPlaying());
}

TEST_F(CoreServices, EachShipHasAShotSoundOfItsOwn) {
    Boot();
    std::set<std::string> names;
    for (int ship = 1; ship <= 5; ++ship) {
        const SoundClip clip = SoundManager::Instance()->GetShootingSoundByFighterID(ship);
        ASSERT_TRUE(clip) << ship;
        names.insert(clip.Name());
    }
    // A set drops duplicates, so two ships sharing a clip would leave fewer than five names.
    EXPECT_EQ(names.size(), 5U);
}

TEST_F(CoreServices, LookUpsOutOfRangeGiveNothing) {
    Boot();
    // Zero is out of range too, as the numbering starts at 1.
    for (const int number : {-1, 0, 99}) {
        EXPECT_FALSE(SpriteManager::Instance()->GetMapPrefab(number));
        EXPECT_FALSE(SpriteManager::Instance()->GetCloudTexture(number));
        EXPECT_FALSE(SoundManager::Instance()->GetShootingSoundByFighterID(number));
        EXPECT_FALSE(SoundManager::Instance()->GetExplosionFx(number));
    }
    EXPECT_FALSE(GameManager::Instance()->GetItemSpriteByID(static_cast<Item>(99)));
    EXPECT_EQ(GameManager::Instance()->GetPieceSprite(3, Item::CORE_PIECE).Name(), "core_3_1");
}

TEST_F(CoreServices, OnlyBulletsNeedTheirPoolMadeFirst) {
    Boot();
    SpriteManager& sprites = *SpriteManager::Instance();
    EXPECT_TRUE(sprites.SpawnPool("Explosion_1"));
    EXPECT_FALSE(sprites.SpawnPool("NoSuchThing"));
    // A bullet without a pool gives nothing, though "Explosion_1" got one on demand. Once the
    // enemy's bullets are set up, the same call succeeds.
    EXPECT_FALSE(sprites.SpawnPool("Bullet_2"));
    GameManager::Instance()->InitBulletByEnemyID(113, 1);
    EXPECT_TRUE(sprites.SpawnPool("Bullet_2"));
}

TEST_F(CoreServices, ABackgroundWithoutAPictureDoesNotHoldUpTheGame) {
    Boot();
    Play("menu");
    const Ref<Material> sky = TextureStreamManager::Instance()->GetBackgroundMaterial(1);
    // Empties the material to stand for a picture that is not loaded; starting the level must fill
    // it again and still get going.
    sky->texture = {};
    Play("level 1");
    EXPECT_TRUE(sky->texture);
}

}  // namespace
}  // namespace q7
