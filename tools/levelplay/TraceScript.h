#pragma once

// The scripted input of a level trace: actions at game times, written
// "KIND:ARGUMENT@SECONDS" with times in seconds to three decimals.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace levelplay {

// Shot draws that step's frame and writes it to a PNG file.
enum class ActionKind { Click, RightClick, Hover, Leave, Press, Key, Type, Shot };

struct TraceAction {
    // The action happens before the first step whose time is at least this.
    uint32_t timeMs = 0;
    ActionKind kind = ActionKind::Click;
    // An object's name (the pointer actions but press), a key name, the
    // typed characters, a file (shot), or a point or control of the HUD (press).
    std::string argument;
    // A virtual-screen point (press, unless it names a control).
    int x = 0;
    int y = 0;

    // Its argument names an object (or "-", the level).
    bool TargetsObject() const;
    // A press on a control of the level's HUD by its name, wherever the
    // screen's width puts it: "pickaxe", "menu", "bonus1" for the first
    // bonus button and so on.
    bool PressesControl() const;
};

// The bonus button's number of a control name ("bonus2": 2), 0 for another name.
int BonusButtonNumber(std::string_view name);

// Seconds with at most three decimals as whole milliseconds; nothing for a
// negative, malformed or too large time.
std::optional<uint32_t> ParseSeconds(std::string_view text);
// Nothing, with the reason, for an unknown kind or a malformed argument or time.
std::optional<TraceAction> ParseAction(std::string_view text, std::string& error);
// Milliseconds as seconds with three decimals: "12.345".
std::string FormatTime(uint32_t ms);
// The action as ParseAction reads it: "click:Objects\\Trees\\Oak#0@1.500".
std::string FormatAction(const TraceAction& action);

} // namespace levelplay
