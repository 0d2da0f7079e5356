#pragma once

#include "framework/core/Handle.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/WString.h"
#include "framework/render/Color.h"
#include "framework/render/FloatRect.h"
#include "framework/render/Transform2D.h"

#include <cstdint>

class Font;
class SoundSample;

namespace Game {

// The game's main font, which the controller holds.
ResourceRef<Font> MainFont();
// A font through the font cache.
ResourceRef<Font> FontNamed(const char* name);
// The text as one line in the main font, laid out into line unless line
// already holds those words (kept in words) in that font: a caption asked
// for every step is laid out once.
void LayOutLine(Handle& line, WString& words, WString text);
// The line is a laid-out text in the main font.
bool IsLaidOutInMainFont(const Handle& line);
// The localised text of a key of the string table.
WString LocalText(const char* key);
// The click of buttons, check boxes and sliders.
ResourceRef<SoundSample> ClickSound();
// Plays a sample centred, dropping the playing instance.
void PlaySound(const ResourceRef<SoundSample>& sample);

// A linear fade moved by rate per second towards 1 (rising) or 0, clamped.
float StepFade(float fade, bool rising, float rate, float dt);
// One step of a two-blink pulse: up or down, turning at 1; at 0 a blink is
// counted and the pulse climbs again, or after the second stops at -1.
void StepBlinkPulse(float& pulse, bool& rising, int32_t& blinks, float step);
// The windows' eased opacity (sin(f pi - pi/2) + 1) / 2, exact at both ends.
float EasedAlpha(float fade);
// Opaque white whose alpha is trunc(alpha x 255).
Color WhiteAlpha(float alpha);
// A whole point: halves go down.
float Snap(float value);
// Every coordinate and size snapped.
FloatRect SnappedRect(const FloatRect& rect);
// Snap as an integer.
int32_t SnapInt(float value);
// local applied about the centre, then outer: what a widget draws with to
// scale (or turn) itself about its centre inside the transform in force.
Transform2D AboutCentre(const Transform2D& local, FloatPoint centre, const Transform2D& outer);

} // namespace Game
