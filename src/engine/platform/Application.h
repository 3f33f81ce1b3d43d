/// The running program and the device under it.
#pragma once

#include <string>

namespace q7::Application {

/// Ends the game after this frame; OnAppQuit comes first.
void Quit();
bool IsQuitting();

/// "com.vornelcraft.quellan7", from assets/project.json.
const std::string& Identifier();
const std::string& Version();

/// A short buzz, on a device that can. Devices are looked for at the first buzz, and only once a window on a display
/// has allowed it.
void AllowVibration(bool allowed);
void Vibrate();
void KeepScreenAwake(bool awake);

}  // namespace q7::Application
