/// The sound card. Until it is opened, and if that fails, the game is silent.
#pragma once

namespace q7::Mixer {

/// How many effects can sound at once.
inline constexpr int kChannels = 24;

void Open();
/// After the engine has ended.
void Close();
bool IsOpen();

}  // namespace q7::Mixer
