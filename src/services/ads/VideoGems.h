/// The reward of the free-gem video buttons.
#pragma once

namespace q7 {

/// Pays the gems for one video and tells the player so.
void GrantVideoGems();

}  // namespace q7
