// The card's master volume from a volume level of the settings.
#pragma once

namespace game {
struct Game;

// Sets both channels of the master volume to level + 6 (the settings keep -5..5).
void ApplyVolumeLevel(Game& g, float level);

}  // namespace game
