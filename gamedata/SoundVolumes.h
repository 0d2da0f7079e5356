#pragma once

namespace Game {

// The channel group takes the volume clamped, the sound manager (when there
// is one) as it is.
void ApplyMusicVolume(float volume);
void ApplyEffectsVolume(float volume);

} // namespace Game
