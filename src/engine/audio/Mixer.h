/// The sound card. Until it is opened, and if that fails, the game is silent.
#pragma once

namespace q7::Mixer {

void Open();
void Close();

}  // namespace q7::Mixer
