#pragma once

#include <SDL2/SDL_events.h>

namespace platform {

// Turns one SDL event into the messages the desktop system would have sent:
// input through InputTranslator; window state, activation, closing, display
// and device changes here.
void TranslateEvent(const SDL_Event& event);

} // namespace platform
