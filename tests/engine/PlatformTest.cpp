/*
 * Checks the platform layer mostly against the real thing: temporary folders on disk, forked
 * processes, SDL and a loopback web server, with in-memory fakes where a full disk or a planted
 * document is needed. Tests on `DataFolder` each get a fresh directory and usually open a second
 * store on it, so what they compare has passed through the file and not through the first store's
 * memory. Memory costs are measured by running the work in a child with a capped address space,
 * and folder locking by a child that holds the lock until it is killed. Values read once per start
 * need an engine reset between a change to their file and the next look.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/base/EngineLocal.h"
#include "engine/platform/Addresses.h"
#include "engine/platform/Application.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/platform/Fakes.h"
#include "engine/platform/FileSettingsStore.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/SaveFolderLock.h"
#include "support/DiskGameTest.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace q7 {
namespace {

TEST(DateTime, CountsAcrossLeapDaysAndSurvivesItsTextForm) {
    const DateTime evening = DateTime::FromCivil(2024, 2, 28, 23, 59, 30);
    // 2024 is a leap year, so 45 seconds after 23:59:30 on 28 February is 00:00:15 on the 29th and
    // not on 1 March.
    EXPECT_EQ(evening.AddSeconds(45).ToText(), "02/29/2024 00:00:15");
    EXPECT_EQ(evening.NextMidnight().SecondsSince(evening), 30);
    EXPECT_EQ(DateTime::FromUnixSeconds(1e9).ToText(), "09/09/2001 01:46:40");
    // The text form must round-trip at the extremes too: the default value, a day before it, and a
    // billion days ahead, which is some 2.7 million years and far past a four-digit year.
    for (const DateTime time : {evening, DateTime(), DateTime().AddDays(-1), evening.AddDays(1e9).Date()}) {
        EXPECT_EQ(DateTime::Parse(time.ToText()), time) << time.ToText();
    }
    // Each text breaks one thing: no date at all, day-first order with dots, a day or month the
    // calendar lacks, year 0, hour 24, and a valid time with something trailing. Parsing must take
    // the whole text or nothing.
    for (const char* text : {"", "-1", "28.02.2024 10:00:00", "02/30/2024 10:00:00", "13/01/2024 10:00:00",
                             "01/01/0000 10:00:00", "01/01/2024 24:00:00", "01/01/2024 10:00:00 PM"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

// Looking for a device that rumbles loads the system's device library, so it waits for the first buzz, and a window
// drawn off screen never looks.
TEST(Vibration, LooksForADeviceOnlyAtTheFirstBuzzOfAWindowThatAllowsIt) {
    // No window has allowed vibration yet, so this buzz must leave the haptic subsystem
    // uninitialised.
    Application::Vibrate();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_HAPTIC), 0u);
    detail::ReleaseEngineLocals();

    Application::AllowVibration(true);
    // Permission alone must not start the subsystem; the next call to `Vibrate` does.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_HAPTIC), 0u);
    Application::Vibrate();
    EXPECT_NE(SDL_WasInit(SDL_INIT_HAPTIC), 0u);
    // SDL's subsystems belong to the whole process, so permission and haptics are put back before
    // the next test, which would otherwise find the subsystem running.
    Application::AllowVibration(false);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    detail::ReleaseEngineLocals();
}

TEST(Addresses, OnlyWebAndStoreAddressesOpen) {
    // The scheme is matched without regard to case, and the store scheme counts beside the two web
    // ones.
    for (const char* good : {"http://a.test", "HTTPS://a.test/?x=1", "market://details?id=a.b"}) {
        EXPECT_TRUE(IsOpenableAddress(good)) << good;
    }
    // A scheme with nothing after it fails as well as a local path, another scheme, something
    // shaped like a command-line option, a bare host, and an address with a blank in it.
    for (const char* bad : {"", "http://", "/bin/sh", "file:///etc/passwd", "--help", "a.test", "http://a.test b"}) {
        EXPECT_FALSE(IsOpenableAddress(bad)) << bad;
    }
    EXPECT_TRUE(IsPackageId("com.maker.game_2"));
    for (const char* bad : {"", "../x", "a b", "-x", "a;b"}) EXPECT_FALSE(IsPackageId(bad)) << bad;
    // Whatever could end or split the segment is percent-encoded byte by byte: `/` becomes %2F,
    // and the two UTF-8 bytes of é become %C3%A9. Dots within a longer segment stay as they are.
    EXPECT_EQ(EncodePathSegment("a/../b?c@\xC3\xA9"), "a%2F..%2Fb%3Fc%40%C3%A9");
    // Dots are not encoded, so a segment that is nothing but `..` would still climb a level in the
    // address; it yields an empty text instead.
    EXPECT_EQ(EncodePathSegment(".."), "");
}

// Gives each test its own new directory and deletes it with all its content afterwards, so tests
// can plant links, pipes and huge files without meeting each other's.
class DataFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "quellan-XXXXXX";
        // `mkdtemp` replaces the six X's in the buffer it is given, so the pattern has to be a
        // writable string and not a literal.
        root = mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

/// Whether `holds` answers true in a child process that may take only `bytes` more address space than it had: what
/// a tree of the whole file would cost fails there. Under the address sanitizer, which reserves its own, with no limit.
bool HoldsWithin([[maybe_unused]] size_t bytes, const std::function<bool()>& holds) {
    // The limit is set in a child because it holds for a whole process and would otherwise bind
    // the rest of the test run. Changes `holds` makes in memory are lost with the child; what it
    // writes to disk stays.
    const pid_t child = fork();
    if (child == 0) {
        bool isHeld = false;
        try {
#if !defined(__SANITIZE_ADDRESS__)
            // The kernel reports the current size as a line such as `VmSize:  200000 kB`. The
            // label is 7 characters long, and `stoul` skips the blanks after it.
            std::ifstream status("/proc/self/status");
            std::string line;
            size_t kilobytes = 0;
            while (std::getline(status, line)) {
                if (line.starts_with("VmSize:")) kilobytes = std::stoul(line.substr(7));
            }
            // The limit counts from what the child already occupies: at 200000 kB and 100 MiB on
            // top it is 204,800,000 + 104,857,600 = 309,657,600 bytes.
            const rlimit limit{.rlim_cur = kilobytes * 1024 + bytes, .rlim_max = RLIM_INFINITY};
            // Without a known starting size or a working limit the measurement means nothing, so
            // the child ends with a code that the parent counts as a failure.
            if (kilobytes == 0 || setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
#endif
            // An allocation refused under the limit throws `std::bad_alloc`, which the handler
            // below swallows, leaving `isHeld` false.
            isHeld = holds();
        } catch (...) {
        }
        // `_exit` skips destructors and exit handlers, so the child neither deletes the fixture's
        // folder nor flushes output buffers it inherited from the parent.
        _exit(isHeld ? 0 : 1);
    }
    int status = 0;
    // A child killed by a signal, as after a stack overflow, did not exit normally and so counts
    // as false too.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// What a normal start may take on top for reading one local document, whatever it holds.
constexpr size_t kMostForADocument = size_t{100} << 20;

// `WriteFault` answers with an empty text when a file can be written and with a readable reason
// otherwise.
TEST_F(DataFolder, AWriteIsTriedToTellWhetherTheFolderTakesFiles) {
    namespace fs = std::filesystem;
    DiskFileStore files(root);
    EXPECT_EQ(files.WriteFault(), "");
    // The probe leaves nothing behind, and clears away what stands under its name as a write does.
    fs::create_directories(root / "write-test.new");
    EXPECT_EQ(files.WriteFault(), "");
    EXPECT_TRUE(fs::is_empty(root));
    // Gone from under the store, the folder takes no file, and the fault names it.
    fs::remove_all(root);
    EXPECT_EQ(files.WriteFault(), root.string() + ": No such file or directory");
    fs::create_directories(root);
    // A store opened on a folder that does not exist yet is no fault as long as it can be made.
    // The case above differs in that the folder vanished after the store was opened.
    EXPECT_EQ(DiskFileStore(root / "file").WriteFault(), "");
    std::ofstream(root / "file2") << "x";
    const DiskFileStore atFile(root / "file2");
    // A regular file stands where the folder should be. The test asks for some fault but does not
    // fix its wording.
    EXPECT_NE(atFile.WriteFault(), "");
}

// Breaks are sought in order of preference: a blank, which the break replaces, then just after a
// slash, which stays on its line, then the last column that fits.
TEST(MessageBox, WrapsAtBlanksThenSlashesThenAnywhere) {
    struct Case {
        std::string_view text;
        size_t columns;
        std::string_view wrapped;
    };
    for (const Case& test : {
             // At 9 columns `one two` takes 7, and ` three` would make 13, so the line breaks. At
             // 16, `in: /home/` takes 10 and `player/` would make 17, so it breaks after the
             // slash. At 8, `abcdefghij/` fits on no line and is cut after 8 characters. Line
             // breaks in the text are kept, while runs of blanks shrink to one.
             Case{"short enough", 20, "short enough"},
             Case{"one two three four", 9, "one two\nthree\nfour"},
             Case{"kept\nbreaks  and  blanks", 40, "kept\nbreaks and blanks"},
             Case{"in: /home/player/saves/quellan7: gone", 16, "in: /home/\nplayer/saves/\nquellan7: gone"},
             Case{"at /abcdefghij/klm", 8, "at /\nabcdefgh\nij/klm"},
             Case{"no-slash-in-this-word", 8, "no-slash\n-in-this\n-word"},
             // Characters, not bytes: a path may hold any.
             Case{"/dossier/été/ü", 8, "/\ndossier/\nété/ü"},
         }) {
        EXPECT_EQ(MessageBox::Wrap(test.text, test.columns), test.wrapped) << test.text;
    }
}

TEST_F(DataFolder, AFailedWriteLeavesTheOldFile) {
    DiskFileStore files(root);
    // The length is given because the text holds a zero byte; without it the string would end
    // after `a`, and the test would not show that bytes past a zero survive.
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(files.Write("/save", bytes));
    // A folder that is not empty cannot be cleared away; an empty one can.
    std::filesystem::create_directories(root / "save.new" / "inside");
    // New content goes to `save.new` beside the file first. With that name blocked the write
    // reports failure, and the old bytes, zero included, are still there.
    EXPECT_FALSE(files.Write("/save", "newer"));
    EXPECT_EQ(files.Read("/save"), bytes);
    std::filesystem::remove(root / "save.new" / "inside");
    EXPECT_TRUE(files.Write("/save", "newer"));
    EXPECT_EQ(files.Read("/save"), "newer");
    // What could not be read back is not written at all, on disk as in the fake.
    const std::string tooBig(FileStore::kMaxFileBytes + 1, 'x');
    EXPECT_FALSE(files.Write("/save", tooBig));
    EXPECT_EQ(files.Read("/save"), "newer");
    // One byte less is exactly `kMaxFileBytes`, so the bound itself is still accepted.
    EXPECT_TRUE(files.Write("/save", tooBig.substr(1)));
    FakeFileStore fake;
    // The fake keeps the same bound, so a test that runs on it cannot store what the disk would
    // refuse.
    EXPECT_FALSE(fake.Write("/save", tooBig));
    EXPECT_FALSE(fake.Exists("/save"));
}

// A write goes through a neighbouring name ending in `.new`. Whatever already stands there must be
// removed and not opened, since opening a link, or a second name of the same file, would change a
// file outside the store.
TEST_F(DataFolder, WhatStandsBesideAFileIsClearedAndNeverWrittenThrough) {
    namespace fs = std::filesystem;
    const fs::path outside = root / "outside";
    // Each entry pairs a description for failure messages with a function that plants the obstacle
    // at the path it is given.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> planted{
        {"a link to a file outside", [&](const fs::path& at) { fs::create_symlink(outside, at); }},
        {"a second name of a file outside", [&](const fs::path& at) { fs::create_hard_link(outside, at); }},
        {"a link to nothing", [&](const fs::path& at) { fs::create_symlink(root / "gone", at); }},
        {"a file left over", [&](const fs::path& at) { std::ofstream(at) << "stale"; }},
        {"an empty folder", [&](const fs::path& at) { fs::create_directory(at); }},
    };
    for (const auto& [what, plant] : planted) {
        fs::create_directory(root / "data");
        // Written anew in each round, so damage done in one case is not carried over into the
        // next.
        std::ofstream(outside) << "theirs";
        DiskFileStore files(root / "data");
        ASSERT_TRUE(files.Write("/pi4.txt", "old"));
        plant(root / "data" / "pi4.txt.new");

        EXPECT_TRUE(files.Write("/pi4.txt", "mine")) << what;
        EXPECT_EQ(files.Read("/pi4.txt"), "mine") << what;
        // `symlink_status` looks at the link itself. A plain `exists` follows it and would answer
        // false for a link to nothing that was still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(root / "data" / "pi4.txt.new"))) << what;
        // The outside file is read through a store opened one level up, where it is an ordinary
        // entry. Its old content shows that neither kind of link was written through.
        EXPECT_EQ(DiskFileStore(root).Read("/outside"), "theirs") << what;
        fs::remove_all(root / "data");
    }
}

// Keeps apart two answers a caller might confuse: `Exists` tells that something stands under the
// name, `Read` whether it gives content within the size bound.
TEST_F(DataFolder, AnEntryThatIsNoFileOrTooBigIsThereButCannotBeRead) {
    namespace fs = std::filesystem;
    DiskFileStore files(root);
    std::ofstream(root / "real") << "kept";
    fs::create_symlink(root / "real", root / "link");
    fs::create_symlink(root / "gone", root / "dangling");
    fs::create_directory(root / "folder");
    // Opening a pipe for reading normally blocks until a writer comes, so a store that opened it
    // like a plain file would hang here and not fail.
    ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0600), 0);
    std::ofstream(root / "largest").close();
    // Setting the size makes a file of exactly the bound without building its content in memory;
    // `huge` is one byte longer.
    fs::resize_file(root / "largest", FileStore::kMaxFileBytes);
    std::ofstream(root / "huge").close();
    fs::resize_file(root / "huge", FileStore::kMaxFileBytes + 1);

    EXPECT_EQ(files.Read("/link"), "kept");
    EXPECT_EQ(files.Read("/largest").value_or("").size(), FileStore::kMaxFileBytes);
    for (const char* path : {"/dangling", "/folder", "/pipe", "/huge"}) {
        EXPECT_TRUE(files.Exists(path)) << path;
        EXPECT_FALSE(files.Read(path)) << path;
    }
    // Nothing stands under these names. `/real/deeper` goes through a regular file as if it were a
    // folder, which must answer false and not raise an error.
    for (const char* path : {"/absent", "/absent/deeper", "/real/deeper", "../real"}) {
        EXPECT_FALSE(files.Exists(path)) << path;
    }
}

TEST_F(DataFolder, PathsStayInside) {
    std::ofstream(root / "secret") << "outside";
    // The store opens one level below `secret`, so the climbing paths lead to a file that really
    // exists and the refusal cannot be put down to an absent one.
    DiskFileStore files(root / "data");
    ASSERT_TRUE(files.CreateFolder("/cache"));
    EXPECT_FALSE(files.Read("/cache"));
    // Taken literally this is data/cache, up two levels, then `secret`. That `/cache` exists makes
    // the path resolvable, so the store has to refuse it by its form.
    EXPECT_FALSE(files.Read("/cache/../../secret"));
    EXPECT_FALSE(files.Write("../secret", "changed"));
}

TEST_F(DataFolder, SettingsAndTheDeviceIdOutliveTheProgram) {
    const PlatformServices first = PlatformServices::Real(root);
    first.settings->SetInt("count", -3);
    // A whole number may look like an integer in the file, so it is read back as a float to show
    // that the kind of number does not matter.
    first.settings->SetFloat("whole", 2);
    first.settings->SetString("text", "Tiếng \"Việt\"\n");
    // Neither this key nor its value is valid UTF-8. They must not make the flush fail and take
    // the good settings with them.
    first.settings->SetString("broken \xFF", "\xC3");
    first.settings->Flush();

    const PlatformServices second = PlatformServices::Real(root);
    EXPECT_EQ(second.settings->GetInt("count"), -3);
    EXPECT_EQ(second.settings->GetFloat("whole"), 2);
    EXPECT_EQ(second.settings->GetString("text"), "Tiếng \"Việt\"\n");
    // A setting of another type answers with the caller's default, as an absent one does.
    EXPECT_EQ(second.settings->GetInt("text", 7), 7);
    EXPECT_EQ(second.device->Id(), first.device->Id());
}

/// A game in another process that holds the folder until it is killed.
class OtherGame {
public:
    explicit OtherGame(const std::filesystem::path& folder) {
        // The pipe tells the parent when the child has tried for the lock, so the constructor does
        // not return before the outcome is known.
        int ready[2];
        // Without a pipe nothing is started: `m_Process` stays -1 and `IsHolding` answers false.
        if (pipe(ready) != 0) return;
        m_Process = fork();
        if (m_Process == 0) {
            // The child reports `y` or `n` and then sleeps for good. It never leaves this block,
            // so it neither runs on into the test nor gives the lock back by a destructor.
            const SaveFolderLock held(folder);
            const char taken = held.IsInUse() ? 'n' : 'y';
            (void)!write(ready[1], &taken, 1);
            for (;;) pause();
        }
        char taken = 0;
        m_IsHolding = m_Process > 0 && read(ready[0], &taken, 1) == 1 && taken == 'y';
        close(ready[0]);
        close(ready[1]);
    }
    /// Killed, as a game can be, with no chance to give anything back.
    ~OtherGame() {
        // The guard matters: `kill` with -1 signals every process the user may signal, and with 0
        // the whole process group, the test itself included.
        if (m_Process <= 0) return;
        kill(m_Process, SIGKILL);
        // Waiting reaps the child, so it has really ended when the destructor returns. The tests
        // look at the lock right after the scope closes.
        waitpid(m_Process, nullptr, 0);
    }
    // A copy would kill and reap the same process a second time, when its number may already
    // belong to another.
    OtherGame(const OtherGame&) = delete;
    OtherGame& operator=(const OtherGame&) = delete;

    bool IsHolding() const { return m_IsHolding; }

private:
    pid_t m_Process = -1;
    bool m_IsHolding = false;
};

TEST_F(DataFolder, OneGameAtATimeHoldsTheFolderUntilItEnds) {
    {
        const SaveFolderLock first(root);
        EXPECT_FALSE(first.IsInUse());
        // The temporary is refused and destroyed at once; being refused must not release the lock
        // that `first` holds.
        EXPECT_TRUE(SaveFolderLock(root).IsInUse()) << "also within one process";
        EXPECT_FALSE(SaveFolderLock(root / "other").IsInUse());
    }
    EXPECT_FALSE(SaveFolderLock(root).IsInUse()) << "given back when the game ends";

    // A game killed while it holds the folder leaves no lock behind.
    {
        const OtherGame killed(root);
        EXPECT_TRUE(killed.IsHolding());
        EXPECT_TRUE(SaveFolderLock(root).IsInUse());
    }
    EXPECT_FALSE(SaveFolderLock(root).IsInUse());
}

// Each case prepares something at the name `lock` or disturbs it while it is held. The first game
// must still get the folder and a second must still be told it is in use.
TEST_F(DataFolder, NothingAtTheLockFileOrDoneToItLetsTwoGamesShareTheFolder) {
    // This file stands beside the folder and not in it, since the folder is emptied before each
    // case. The fixture does not remove it, so the test does so at its end.
    const std::filesystem::path theirs = std::filesystem::path(root) += "-theirs";
    std::ofstream(theirs) << "theirs";
    struct Case {
        const char* name;
        std::function<void()> before;
        // Left empty where nothing happens during the hold, hence the check before it is called.
        std::function<void()> whileHeld;
    };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directories(root / "lock" / "inside"); }, {}},
        {"a link to a file elsewhere", [&] { std::filesystem::create_symlink(theirs, root / "lock"); }, {}},
        {"a link to nothing", [&] { std::filesystem::create_symlink(root / "nowhere", root / "lock"); }, {}},
        {"a file deleted while the first game holds the folder", [&] { std::ofstream(root / "lock"); },
         [&] { std::filesystem::remove(root / "lock"); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        for (const auto& entry : std::filesystem::directory_iterator(root)) std::filesystem::remove_all(entry.path());
        test.before();
        {
            const OtherGame first(root);
            EXPECT_TRUE(first.IsHolding());
            if (test.whileHeld) test.whileHeld();
            // In the last case the name `lock` is gone by now. A second game that merely made and
            // locked a new file there would succeed, and both would share the folder.
            EXPECT_TRUE(PlatformServices::Locked(root).isDataFolderInUse);
        }
        EXPECT_FALSE(PlatformServices::Locked(root).isDataFolderInUse) << "given back when the first game ends";
    }
    std::ifstream read(theirs);
    // One case pointed the lock at this file through a link; the content shows it was neither
    // written nor emptied.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(read), {}), "theirs");
    std::filesystem::remove(theirs);
}

TEST_F(DataFolder, ServicesOnAFolderInUseNeitherReadNorWriteIt) {
    std::ofstream(root / "settings.json") << R"({"Sound": -1})";
    const PlatformServices first = PlatformServices::Locked(root);
    EXPECT_FALSE(first.isDataFolderInUse);
    EXPECT_EQ(first.settings->GetInt("Sound"), -1);

    // Directory order is unspecified, so the names are sorted to let two listings be compared.
    const auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root)) names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    };
    // Taken after the first services opened, so whatever they put in the folder is part of the
    // expected state.
    const std::vector<std::string> before = listing();

    const PlatformServices second = PlatformServices::Locked(root);
    EXPECT_TRUE(second.isDataFolderInUse);
    EXPECT_FALSE(second.settings->Has("Sound"));
    EXPECT_FALSE(second.files->Exists("/settings.json"));
    // The second game's write succeeds as far as it can tell, yet nothing reaches the folder. It
    // starts without the first game's settings and leaves them untouched.
    EXPECT_TRUE(second.files->Write("/pi4.txt", "second"));
    second.settings->SetInt("Sound", 1);
    second.settings->Flush();
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(first.files->Read("/settings.json"), R"({"Sound": -1})");
}

TEST(Settings, ACorruptFileIsKeptAside) {
    // An empty file, one cut off midway, valid JSON that is not an object, and bytes that are not
    // UTF-8 all count as corrupt.
    for (const std::string corrupt : {"", "{\"Sound\": -", "[1, 2]", "\xFF\xFE"}) {
        const auto files = std::make_shared<FakeFileStore>();
        files->Write(FileSettingsStore::kPath, corrupt);
        FileSettingsStore settings(files);
        EXPECT_EQ(settings.GetInt("Sound", 1), 1);
        settings.SetInt("Sound", -1);
        settings.Flush();
        // Checked after new settings have been written, when the old bytes would be lost had they
        // not been moved to the second path.
        EXPECT_EQ(files->Read(FileSettingsStore::kCorruptPath), corrupt);
    }
}

TEST(Settings, AreWrittenOnlyWhenChangedAndAgainAfterAFailure) {
    const auto files = std::make_shared<FakeFileStore>();
    FileSettingsStore settings(files);
    files->diskFull = true;
    settings.SetInt("Music", 0);
    settings.Flush();
    files->diskFull = false;
    // Nothing has changed since the failed flush, so this write happens because the store
    // remembers that it still owes one.
    settings.Save();
    EXPECT_TRUE(FileSettingsStore(files).Has("Music"));

    files->files.clear();
    // Setting the value already held is no change. The files were emptied behind the store's back,
    // so any write would show up as a new entry.
    settings.SetInt("Music", 0);
    settings.Flush();
    EXPECT_TRUE(files->files.empty());
}

// Fixes what the reader gives for odd but valid documents: wide numbers, repeated keys, values of
// other types, and keys or texts over their bounds.
TEST(Settings, ReadAsTheWholeDocumentWasWithinTheirBounds) {
    const std::string longKey(FileSettingsStore::kMostKeyBytes + 1, 'k');
    const std::string longText(FileSettingsStore::kMostTextBytes + 1, 't');
    const std::string longest(FileSettingsStore::kMostTextBytes, 't');
    struct Case {
        std::string file;
        std::vector<std::string> keys;
        int number;
        float real;
        std::string text;
    };
    // Integers keep their low 32 bits: 5000000000 - 4294967296 = 705032704, and
    // 18446744073709551615, all ones, becomes -1. Of repeated keys the last one counts, even when
    // it cannot be kept: a number followed by a list, or a short text followed by one over the
    // bound, leaves no setting. The `n` inside `z` does not touch the outer one.
    const Case cases[] = {
        {R"({"n": 5000000000, "r": 2.5, "t": "a\u20ac", "x": null, "y": true, "z": {"n": 1}})",
         {"n", "r", "t"},
         705032704,
         2.5f,
         "a\u20ac"},
        {R"({"n": 1, "n": 18446744073709551615, "r": 1, "r": 1.0, "t": 1, "t": [1], "t": "b"})",
         {"n", "r", "t"},
         -1,
         1,
         "b"},
        {R"({"n": 1, "n": [1, [2]], "r": "x", "r": {}, "t": "c", "t": null})", {}, 0, 0, ""},
        {R"({"n": 9, ")" + longKey + R"(": 1, "r": 0.5, "t": ")" + longText + R"("})", {"n", "r"}, 9, 0.5f, ""},
        {R"({"t": "d", "t": ")" + longText + R"("})", {}, 0, 0, ""},
        {R"({"t": ")" + longest + R"("})", {"t"}, 0, 0, longest},
    };
    for (const Case& test : cases) {
        const auto files = std::make_shared<FakeFileStore>();
        files->Write(FileSettingsStore::kPath, test.file);
        const FileSettingsStore settings(files);
        std::vector<std::string> keys;
        // The keys are asked for in this order, so the expected lists must name theirs in the same
        // order.
        for (const char* key : {"n", "r", "t", "x", "y", "z", longKey.c_str()}) {
            if (settings.Has(key)) keys.emplace_back(key);
        }
        const std::string shown = test.file.substr(0, 80);
        EXPECT_EQ(keys, test.keys) << shown;
        EXPECT_EQ(settings.GetInt("n"), test.number) << shown;
        EXPECT_EQ(settings.GetFloat("r"), test.real) << shown;
        const std::string text = settings.GetString("t");
        // Compared with a plain `==` so that a failure prints a size and not two very long texts.
        EXPECT_TRUE(text == test.text) << shown << " read " << text.size() << " bytes";
        // Leaving out an entry over its bound does not make the file corrupt, so nothing may be
        // set aside.
        EXPECT_FALSE(files->Exists(FileSettingsStore::kCorruptPath)) << shown;
    }
}

// A settings file of millions of keys or levels, written by hand under the read limit, is read in little memory, and
// what is written after it reads back with the game's own values.
TEST_F(DataFolder, SettingsOfMillionsOfKeysOrLevelsCostLittle) {
    constexpr SettingKindOf kIsOwn = [](std::string_view key) {
        const bool isOwn = key.starts_with("Life") || key.starts_with("Copy") || key == "Sound";
        return isOwn ? SettingKind::kOwn : SettingKind::kForeign;
    };
    const std::string copy = R"({"gold": 4500, "name": "\"Ann\""})";
    // `copy` is itself JSON stored as a text, so `dump` escapes its quotes and backslashes once
    // more; reading it back must undo exactly that one layer.
    const std::string own = R"("Copy": )" + nlohmann::json(copy).dump() + R"(, "LifeTime": 3, "Sound": 1)";
    // The game's own keys come after the crowd, so a reader that gave up after some number of
    // foreign keys would lose them.
    std::string manyKeys = "{";
    for (int key = 0; key < 1'300'000; ++key) manyKeys += fmt::format(R"("k{}":1,)", key);
    manyKeys += own + "}";
    // 7.8 million open lists: a reader that called itself for each level would run out of stack
    // long before the end.
    const std::string deepKey =
        R"({"deep": )" + std::string(7'800'000, '[') + std::string(7'800'000, ']') + ", " + own + "}";

    // `as_const` gives both pointers the same type, as `deepKey` is const and `manyKeys` is not; a
    // braced list of mixed types would not compile in this loop.
    for (const std::string* file : {&std::as_const(manyKeys), &deepKey}) {
        // Over the limit the file would be refused for its size, and the test would say nothing
        // about its content.
        ASSERT_LT(file->size(), FileStore::kMaxFileBytes);
        const auto files = std::make_shared<DiskFileStore>(root);
        ASSERT_TRUE(files->Write(FileSettingsStore::kPath, *file));
        // Loading, changing and saving all happen within the child's allowance. The parent then
        // learns the result from the file, since the child's store is gone.
        EXPECT_TRUE(HoldsWithin(kMostForADocument, [&] {
            FileSettingsStore settings(files, kIsOwn);
            settings.SetInt("Sound", 0);
            settings.Save();
            return settings.GetInt("LifeTime") == 3;
        })) << file->size();

        const FileSettingsStore next(files, kIsOwn);
        EXPECT_EQ(next.GetString("Copy"), copy);
        EXPECT_EQ(next.GetInt("LifeTime"), 3);
        EXPECT_EQ(next.GetInt("Sound", 1), 0) << "saved after the crowded file";
        EXPECT_FALSE(next.Has("deep"));
        EXPECT_FALSE(files->Exists(FileSettingsStore::kCorruptPath));
    }
}

// Whatever the file held and the game set, the settings are written where a read takes them back: the keys that the
// game does not name give way first, the largest first, counted as written (indented, escaped, made UTF-8).
TEST_F(DataFolder, SettingsAreWrittenWithinWhatAReadTakes) {
    // Three ranks: keys starting with `Copy` are named, those starting with `own` are the game's
    // own, and the rest are foreign and give way first.
    constexpr SettingKindOf kKindOf = [](std::string_view key) {
        if (key.starts_with("Copy")) return SettingKind::kNamed;
        return key.starts_with("own") ? SettingKind::kOwn : SettingKind::kForeign;
    };
    const std::string copy = R"({"gold": 4500, "name": "\"Ann\" \u00e9 )" + std::string(1000, 'n') + R"("})";
    // Four foreign texts of about 4 MiB each, the first the longest, about 100 bytes under what a read takes.
    const size_t text = (FileStore::kMaxFileBytes - 100) / 4 - 12;
    std::string full = fmt::format(R"({{"text0":"{}")", std::string(text + 1, 'x'));
    for (int key = 1; key < 4; ++key) full += fmt::format(R"(,"text{}":"{}")", key, std::string(text, 'x'));
    full += "}";
    // Each case also sets the game's copy, which is always kept.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> set;
        std::vector<std::string> kept;
        std::vector<std::string> leftOut;
        std::string file = "{}";
    };
    const Case cases[] = {
        {"a few keys, which are written as the library writes an object",
         {},
         {"n", "own", "r"},
         {},
         R"({"n": 5, "r": 0.25, "own": "\u0001"})"},
        {"foreign texts that fill a file, and the game's copy", {}, {"text1", "text2", "text3"}, {"text0"}, full},
        {"control characters, six bytes each as written",
         {{"own", "o"}, {"control", std::string(3 << 20, '\x01')}},
         {"own"},
         {"control"}},
        {"bytes that are not UTF-8, three each as written",
         {{"replaced", std::string(3 << 20, '\xff')},
          {"plain", std::string(4 << 20, 'p')},
          {"own", std::string(1 << 20, '\xff')}},
         {"plain", "own"},
         {"replaced"}},
        {"the foreign keys first, then the largest",
         {{"ownLarge", std::string(2 << 20, '\x01')}, {"ownSmall", std::string(1 << 20, '\x01')}, {"foreign", "f"}},
         {"ownSmall"},
         {"foreign", "ownLarge"}},
        {"the game's own alone", {{"CopyOfControl", std::string(3 << 20, '\x1f')}}, {}, {"CopyOfControl"}},
    };
    for (const Case& test : cases) {
        // Each case starts from its own file, not from what the previous one saved.
        std::filesystem::remove(root / "settings.json");
        const auto files = std::make_shared<DiskFileStore>(root);
        ASSERT_TRUE(files->Write(FileSettingsStore::kPath, test.file)) << test.name;
        FileSettingsStore settings(files, kKindOf);
        settings.SetString("Copy", copy);
        for (const auto& [key, value] : test.set) settings.SetString(key, value);
        settings.Save();

        const std::optional<std::string> written = files->Read(FileSettingsStore::kPath);
        // An unchanged file means the save was refused. The rest would then only repeat that
        // failure, or read an empty optional.
        if (!written || *written == test.file) {
            ADD_FAILURE() << test.name << ": not written";
            continue;
        }
        const FileSettingsStore next(files, kKindOf);
        for (const std::string& key : test.kept) EXPECT_TRUE(next.Has(key)) << test.name << ": " << key;
        for (const std::string& key : test.leftOut) {
            // A key left out of the file must also be gone from the store that saved it, so the
            // running game and the next start see the same settings.
            EXPECT_FALSE(next.Has(key) || settings.Has(key)) << test.name << ": " << key;
        }
        EXPECT_EQ(next.GetString("Copy"), copy) << test.name;
        // With nothing left out, the file must match byte for byte what the library writes with an
        // indent of one blank and invalid UTF-8 replaced. The library sorts an object's keys, so
        // adding `Copy` last does not affect the order.
        if (test.leftOut.empty()) {
            nlohmann::json document = nlohmann::json::parse(test.file);
            document["Copy"] = copy;
            EXPECT_EQ(*written, document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace)) << test.name;
        }
    }
}

// A full disk is asked again when something changes, and on pause and quit, not at the end of every frame.
TEST_F(DataFolder, AFailedSettingsWriteIsTriedAgainAtTheNextSavePointOnly) {
    namespace fs = std::filesystem;
    const auto files = std::make_shared<DiskFileStore>(root);
    FileSettingsStore settings(files);
    // A folder with something in it at this name makes each write fail. Once emptied it no longer
    // blocks, since a write clears an empty folder away.
    const fs::path blocked = root / "settings.json.new";
    // Opens a new store each time and so sees only what is on disk; 7 is never set here and
    // therefore means that nothing was stored.
    const auto stored = [&] { return FileSettingsStore(files).GetInt("Music", 7); };

    fs::create_directories(blocked / "inside");
    settings.SetInt("Music", 1);
    settings.Flush();
    fs::remove(blocked / "inside");
    settings.Flush();
    // The same value again is not a change, so the flush after it must not try the disk either.
    settings.SetInt("Music", 1);
    settings.Flush();
    EXPECT_EQ(stored(), 7) << "tried again without a change";
    // `Save` does write what is still owed, without needing a change.
    settings.Save();
    EXPECT_EQ(stored(), 1);

    fs::create_directories(blocked / "inside");
    settings.SetInt("Music", 2);
    settings.Flush();
    fs::remove(blocked / "inside");
    // A different value counts as a change, so here a plain flush is enough to try again.
    settings.SetInt("Music", 3);
    settings.Flush();
    EXPECT_EQ(stored(), 3);
}

using ServiceAddresses = GameTest;

TEST_F(ServiceAddresses, AreReadOnceAStartWithTheDataFolderOverridingSingleKeys) {
    // The number for `videoUnit` must come out as an empty text, while the boolean written below
    // comes out as `true`.
    OverrideAsset("services.json", R"({"countryUrl": "http://shipped", "houseAdsUrl": "http://ads", "videoUnit": 7})");
    const auto addresses = [] {
        return std::vector{Platform::Service("countryUrl"), Platform::Service("houseAdsUrl"),
                           Platform::Service("videoUnit"), Platform::Service("placeholderBanner"),
                           Platform::Service("absent")};
    };
    // The data folder's file wins key by key: it replaces `countryUrl`, adds `placeholderBanner`
    // and leaves the shipped `houseAdsUrl` standing.
    fakes.files->Write("/services.json", R"({"countryUrl": "http://mine", "placeholderBanner": true})");
    const std::vector<std::string> first{"http://mine", "http://ads", "", "true", ""};
    EXPECT_EQ(addresses(), first);
    fakes.files->Write("/services.json", "{broken");
    EXPECT_EQ(addresses(), first) << "read again within a start";
    ResetEngine();
    // The new start meets the broken file and ignores it entirely, so the shipped values return
    // and `placeholderBanner` is empty again.
    EXPECT_EQ(addresses(), (std::vector<std::string>{"http://shipped", "http://ads", "", "", ""}));
}

using ServicesFile = DiskGameTest;

TEST_F(ServicesFile, NestedTooDeeplyIsIgnoredAsABrokenOne) {
    OverrideAsset("services.json", R"({"countryUrl": "http://shipped"})");
    // `levels` lists stand inside the outer object, so the document is one level deeper than the
    // number says.
    const auto nested = [](size_t levels) {
        return R"({"countryUrl": "http://mine", "deep": )" + std::string(levels, '[') + std::string(levels, ']') + "}";
    };
    // Seven lists and the object make 8 levels, which are accepted; eight lists make 9, and then
    // the whole file is dropped, including the valid `countryUrl` in front of them. The last text
    // never closes its lists, so it is broken as well as deep.
    const std::pair<std::string, const char*> cases[] = {
        {nested(7), "http://mine"},
        {nested(8), "http://shipped"},
        {nested(1'000'000), "http://shipped"},
        {std::string(16'000'000, '['), "http://shipped"},
    };
    for (const auto& [text, address] : cases) {
        Write("services.json", text);
        // Addresses are read once a start, so without the reset each case would see the answer of
        // the one before.
        ResetEngine();
        EXPECT_EQ(Platform::Service("countryUrl"), address) << text.substr(0, 80);
    }
}

TEST_F(ServicesFile, MillionsOfKeysOrNumbersCostLittle) {
    OverrideAsset("services.json", R"({"countryUrl": "http://shipped", "houseAdsUrl": "http://ads"})");
    std::string manyKeys = R"({"countryUrl": "http://mine")";
    for (int key = 0; key < 1'000'000; ++key) manyKeys += fmt::format(R"(,"k{}":"")", key);
    manyKeys += R"(,"houseAdsUrl": "http://past the bound"})";
    std::string longList = R"({"countryUrl": "http://mine", "list": [0)";
    for (int number = 1; number < 7'800'000; ++number) longList += ",0";
    longList += "]}";

    for (const std::string* file : {&manyKeys, &longList}) {
        ASSERT_LT(file->size(), FileStore::kMaxFileBytes);
        Write("services.json", *file);
        // The reset comes before the fork, so the first read of the file, with its cost, falls
        // within the child's limit.
        ResetEngine();
        EXPECT_TRUE(HoldsWithin(kMostForADocument, [] {
            return Platform::Service("countryUrl") == "http://mine" && Platform::Service("houseAdsUrl") == "http://ads";
        })) << file->size();
    }
}

// Runs one request to its end and returns a copy of it, which outlives the client. A `maxBytes` of
// 0 sets no bound of its own for this request.
HttpRequest Fetch(const std::string& address, HttpLimits limits = {}, size_t maxBytes = 0) {
    CurlHttpClient client(limits);
    const auto request = client.Get(address, maxBytes);
    // Even an address that is refused outright must not finish inside `Get`; callers can rely on
    // the outcome arriving during a later `Poll`.
    EXPECT_FALSE(request->isDone);
    while (!request->isDone) {
        // The request moves on as the client is polled. The loop has no deadline of its own and
        // relies on the client's limits to end a reply that stalls or floods.
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *request;
}

TEST(Http, FollowsARedirectAndKeepsOnlyTheLastHeaders) {
    LoopbackServer server;
    const std::string page = server.ServeRaw("/page", "HTTP/1.1 200 OK\r\nDate:  Mon, 10 Mar 2025 \r\n\r\nhello");
    const HttpRequest reply = Fetch(server.Redirect("/old", page));
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, "hello");
    // Blanks around the value are trimmed, and the name is found whatever its case.
    EXPECT_EQ(reply.Header("date"), "Mon, 10 Mar 2025");
    // `Location` came with the redirect, so finding it here would mean that headers of an earlier
    // reply were mixed into the last.
    EXPECT_FALSE(reply.Header("location"));
}

TEST(Http, AnythingButAWholeSmallTimelyReplyFails) {
    using Then = LoopbackServer::Then;
    LoopbackServer server;
    std::string manyHeaders = "HTTP/1.1 200 OK\r\n";
    while (manyHeaders.size() <= HttpLimits().headerBytes) manyHeaders += "X-Filler: 0123456789\r\n";

    // These fail for different reasons: no address, a local file asked for directly or by
    // redirect, a page not served, an endless redirect, no HTTP, 4 bytes where 100 were announced,
    // headers over their bound, and a body that does not stop.
    for (const std::string& address : {
             std::string(),
             std::string("file:///etc/passwd"),
             server.Address("/absent"),
             server.Redirect("/local", "file:///etc/passwd"),
             server.Redirect("/loop", "/loop"),
             server.ServeRaw("/garbage", "not HTTP at all"),
             server.ServeRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf"),
             server.ServeRaw("/headers", manyHeaders + "\r\nbody"),
             server.ServeRaw("/flood", "HTTP/1.1 200 OK\r\n\r\n", Then::Flood),
         }) {
        const HttpRequest reply = Fetch(address);
        EXPECT_NE(reply.error, "") << address;
        // Bytes that arrived before the failure, such as the `half` of the cut reply, must not be
        // passed on as a body.
        EXPECT_EQ(reply.body, "") << address;
    }
    // The server sends part of a body and then goes quiet, so the time limit has to end the
    // request; 100 milliseconds keeps the test short.
    EXPECT_NE(Fetch(server.ServeRaw("/stall", "HTTP/1.1 200 OK\r\n\r\nhalf", Then::Stall), {.milliseconds = 100}).error,
              "");

    // A request may ask for less than the client's limit.
    const std::string page = server.Serve("/page", std::string(100'000, 'x'));
    // The body is 100,000 bytes: a bound one byte lower fails with this exact message, and a bound
    // of just that size lets it through.
    EXPECT_EQ(Fetch(page, {}, 99'999).error, "The reply is too large");
    EXPECT_EQ(Fetch(page, {}, 100'000).body.size(), 100'000);
}

}  // namespace
}  // namespace q7
