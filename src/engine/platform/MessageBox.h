/// Boxes that tell the player something before there is a window, or instead of one. Each is shown by a process of its
/// own, a fresh start of this program in a process group of its own, so that a quit that the system asks for while
/// the box waits ends the box with the game, and no window or file of the game is held by the box.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q7::MessageBox {

enum class Kind { kError, kWarning };

/// The box's lines are this long at most, so that it fits a small screen.
inline constexpr size_t kColumns = 64;

/// Whether anybody could see a box: there is a display, and the video is not to be off screen.
bool CanShow();

/// The text broken into lines of at most `columns` characters: at blanks, a word longer than a line (a path) after its
/// slashes, and failing that anywhere between two characters. Its own line breaks stay.
std::string Wrap(std::string_view text, size_t columns = kColumns);

/// Shows the wrapped text with the buttons, the first of which Return presses and the last Escape, and waits for one.
/// Its index; nothing if the box could not be shown, or was closed without a button. SIGTERM, SIGINT or SIGHUP while
/// it waits ends the box, and then the game by that very signal.
std::optional<int> Ask(Kind kind, const std::string& title, std::string_view text,
                       const std::vector<std::string>& buttons);

/// The box's own process: `main` hands its arguments here before anything else. The status to exit with if they ask
/// for a box, else nothing.
std::optional<int> Serve(int argc, char** argv);

}  // namespace q7::MessageBox
