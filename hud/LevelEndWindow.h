#pragma once

#include "environment/Particle.h"
#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "gui/Button.h"
#include "gui/Dialog.h"
#include "gui/Label.h"
#include "objects/Animation.h"

namespace Game {

class Level;

// What the level-completed and level-failed windows share: they hold the
// level while shown, carry a header over a separator, centre their buttons
// and drop in from 1000 points above their resting place.

// The current level; null outside one.
Level* LevelOfWindow();
// Held: the level's timers stop and no dynamic obstacle appears any more.
// Released: the timers run again.
void HoldLevelTimers(bool held);
// The localised header, white, centred at the top.
void AddWindowHeader(Dialog& window, const char* key);
// Where the separator stands: centred, under the header.
FloatPoint SeparatorPosition(const Dialog& window, const Animation& separator);
// The button centred at y with the localised caption and the click.
void AddCentredButton(Dialog& window, const HandleOf<Button>& button, const char* key, float y,
                      const Delegate& click);
// A right-aligned label ends 30 points inside the text field's right edge.
void AlignRight(Label& label, float y);
void StartWindowDrop(Dialog& window, Particle& drop);
// One step of the fall; the window follows it in whole points.
void StepWindowDrop(Dialog& window, Particle& drop, float dt);
// A screen change, the same level again.
void RestartLevel();

} // namespace Game
