#include "engine/platform/MessageBox.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/base/Strings.h"

namespace q7::MessageBox {
namespace {

/// The first argument of the box's own process, which no player types.
constexpr std::string_view kServe = "--show-message-box";
/// What the box's process ends with when no button was pressed: past any index of a button.
constexpr int kClosed = 100;
constexpr int kNotShown = 101;

/// The signals by which the system asks a program to quit: from the session, a terminal or a launcher.
constexpr std::array kQuitSignals{SIGTERM, SIGINT, SIGHUP};

/// Where a quit signal is written while a box waits, to wake the wait; negative otherwise.
volatile sig_atomic_t quitPipe = -1;

void OnQuit(int signal) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // Async-signal-safe; a full pipe holds a quit already.
    [[maybe_unused]] const ssize_t written = write(quitPipe, &byte, 1);
    errno = saved;
}

/// Takes the quit signals for as long as it lives, whatever was set before, SDL's own handlers included, which only
/// post a quit event that nobody reads while a box waits.
class QuitSignals {
public:
    QuitSignals() {
        if (pipe2(m_Pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
        quitPipe = m_Pipe[1];
        struct sigaction taken {};
        taken.sa_handler = OnQuit;
        sigemptyset(&taken.sa_mask);
        sigset_t signals;
        sigemptyset(&signals);
        for (size_t i = 0; i < kQuitSignals.size(); ++i) {
            sigaction(kQuitSignals[i], &taken, &m_Before[i]);
            sigaddset(&signals, kQuitSignals[i]);
        }
        pthread_sigmask(SIG_UNBLOCK, &signals, &m_Mask);
    }
    ~QuitSignals() {
        if (m_Pipe[0] < 0) return;
        pthread_sigmask(SIG_SETMASK, &m_Mask, nullptr);
        for (size_t i = 0; i < kQuitSignals.size(); ++i) sigaction(kQuitSignals[i], &m_Before[i], nullptr);
        quitPipe = -1;
        close(m_Pipe[0]);
        close(m_Pipe[1]);
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// Readable once a quit signal has come.
    int Descriptor() const { return m_Pipe[0]; }
    /// The signal that came, or 0.
    int Taken() const {
        unsigned char byte = 0;
        return m_Pipe[0] >= 0 && read(m_Pipe[0], &byte, 1) == 1 ? byte : 0;
    }

private:
    std::array<int, 2> m_Pipe{-1, -1};
    std::array<struct sigaction, kQuitSignals.size()> m_Before{};
    sigset_t m_Mask{};
};

/// Starts this program afresh as the box, leader of a group of its own, with the signals as a new program has them and
/// none of the game's files: nothing that the game holds, its save folder's lock included, outlives the game in it.
pid_t SpawnBox(std::vector<std::string> arguments) {
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t files;
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_init(&files);
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t box = -1;
    const int error = posix_spawn(&box, "/proc/self/exe", &files, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        std::fprintf(stderr, "quellan: the box could not be shown: %s\n", std::strerror(error));
        return -1;
    }
    return box;
}

/// Waits for the box to end, or for a quit signal, which ends the box first and then the game. The box's status.
int WaitFor(pid_t box, const QuitSignals& signals) {
    // Readable once the box has ended. The C library's own wrapper is not declared for C++ here.
    const auto ended = static_cast<int>(syscall(SYS_pidfd_open, box, 0));
    int quit = 0;
    while (ended >= 0 && signals.Descriptor() >= 0 && quit == 0) {
        std::array<pollfd, 2> waits{pollfd{.fd = ended, .events = POLLIN},
                                    {.fd = signals.Descriptor(), .events = POLLIN}};
        if (poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR) break;
        quit = signals.Taken();
        if (waits[0].revents != 0) break;
    }
    if (ended >= 0) close(ended);
    // The whole group: the box may show itself through a process of its own.
    if (quit != 0) kill(-box, SIGKILL);
    int status = 0;
    while (waitpid(box, &status, 0) < 0 && errno == EINTR) {
        if (const int taken = signals.Taken(); taken != 0 && quit == 0) {
            quit = taken;
            kill(-box, SIGKILL);
        }
    }
    if (quit != 0) {
        // As the signal would have ended the game without a box.
        std::signal(quit, SIG_DFL);
        sigset_t signal;
        sigemptyset(&signal);
        sigaddset(&signal, quit);
        pthread_sigmask(SIG_UNBLOCK, &signal, nullptr);
        raise(quit);
        _exit(128 + quit);
    }
    return status;
}

/// The number of characters of UTF-8 text: the bytes that begin one.
size_t Length(std::string_view text) {
    size_t count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

/// The first `count` characters of the text.
std::string_view Head(std::string_view text, size_t count) {
    size_t end = 0;
    for (size_t seen = 0; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return text.substr(0, end);
}

/// The pieces of a word that does not fit a line: each up to and with a slash, and those still too long cut.
std::vector<std::string_view> Pieces(std::string_view word, size_t columns) {
    std::vector<std::string_view> pieces;
    while (!word.empty()) {
        const size_t slash = word.find('/');
        std::string_view piece = word.substr(0, slash == std::string_view::npos ? word.size() : slash + 1);
        if (Length(piece) > columns) piece = Head(piece, columns);
        pieces.push_back(piece);
        word.remove_prefix(piece.size());
    }
    return pieces;
}

}  // namespace

bool CanShow() {
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && value[0] != '\0';
    };
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return false;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

std::string Wrap(std::string_view text, size_t columns) {
    std::string wrapped;
    size_t paragraphStart = 0;
    while (paragraphStart <= text.size()) {
        const size_t end = std::min(text.find('\n', paragraphStart), text.size());
        std::string line;
        size_t lineLength = 0;
        const auto add = [&](std::string_view piece, bool afterBlank) {
            const size_t length = Length(piece);
            const size_t blank = afterBlank && lineLength > 0 ? 1 : 0;
            if (lineLength > 0 && lineLength + blank + length > columns) {
                wrapped += line + '\n';
                line.clear();
                lineLength = 0;
            } else if (blank != 0) {
                line += ' ';
                ++lineLength;
            }
            line += piece;
            lineLength += length;
        };
        for (const std::string& word : Split(text.substr(paragraphStart, end - paragraphStart), ' ')) {
            if (word.empty()) continue;
            if (Length(word) <= columns) {
                add(word, true);
                continue;
            }
            bool first = true;
            for (const std::string_view piece : Pieces(word, columns)) add(piece, std::exchange(first, false));
        }
        wrapped += line;
        if (end == text.size()) break;
        wrapped += '\n';
        paragraphStart = end + 1;
    }
    return wrapped;
}

std::optional<int> Ask(Kind kind, const std::string& title, std::string_view text,
                       const std::vector<std::string>& buttons) {
    std::vector<std::string> arguments{"quellan", std::string(kServe), kind == Kind::kError ? "error" : "warning",
                                       title, Wrap(text)};
    arguments.insert(arguments.end(), buttons.begin(), buttons.end());
    // Taken before the box starts, so that no quit falls between the two.
    const QuitSignals signals;
    const pid_t box = SpawnBox(std::move(arguments));
    if (box < 0) return std::nullopt;
    const int status = WaitFor(box, signals);
    if (!WIFEXITED(status) || WEXITSTATUS(status) >= static_cast<int>(buttons.size())) return std::nullopt;
    return WEXITSTATUS(status);
}

std::optional<int> Serve(int argc, char** argv) {
    constexpr int kFirstButton = 5;
    if (argc <= kFirstButton || argv[1] != kServe) return std::nullopt;
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (int i = kFirstButton; i < argc; ++i) buttons.push_back({.buttonid = i - kFirstButton, .text = argv[i]});
    buttons.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    buttons.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    const SDL_MessageBoxData box{
        .flags = std::string_view(argv[2]) == "error" ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING,
        .title = argv[3],
        .message = argv[4],
        .numbuttons = static_cast<int>(buttons.size()),
        .buttons = buttons.data(),
    };
    int chosen = -1;
    // SDL reaches the display for the box by itself.
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        std::fprintf(stderr, "quellan: the box could not be shown: %s\n", SDL_GetError());
        return kNotShown;
    }
    return chosen >= 0 && chosen < box.numbuttons ? chosen : kClosed;
}

}  // namespace q7::MessageBox
