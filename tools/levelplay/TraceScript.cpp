/*
 * Converts scripted actions between their text form and TraceAction records. ParseAction cuts the
 * text at the first colon and the last '@', looks the word up in a table, and passes the time to
 * ParseSeconds and a press's argument to ParsePoint or the control-name test. FormatAction goes
 * the other way through the same table and FormatTime. No state is kept between calls; a failed
 * parse comes back as an empty optional, and ParseAction also puts the reason in its error string.
 */
#include "tools/levelplay/TraceScript.h"

#include <array>
#include <charconv>
#include <limits>

namespace levelplay {

namespace {

struct ActionWord {
    std::string_view word;
    ActionKind kind;
};

// Serves both directions: ParseAction searches it by word, FormatAction by kind. A kind without a
// row here could not be parsed and would be printed with an empty word.
constexpr std::array<ActionWord, 8> kActionWords{{
    {"click", ActionKind::Click},
    {"rclick", ActionKind::RightClick},
    {"hover", ActionKind::Hover},
    {"leave", ActionKind::Leave},
    {"press", ActionKind::Press},
    {"key", ActionKind::Key},
    {"type", ActionKind::Type},
    {"shot", ActionKind::Shot},
}};

std::optional<int> ParseWholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not part of the number, so the end check is
    // what refuses "12a". A number too large for int fails through the error code; a leading minus
    // is accepted, a leading plus or space is not.
    if (result != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// "X,Y" in virtual-screen points.
bool ParsePoint(std::string_view text, TraceAction& action)
{
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return false;
    }
    // A second comma stays in the y part and makes it fail. The action is written only once both
    // numbers are good, so a refused text leaves x and y as they were.
    const std::optional<int> x = ParseWholeNumber(text.substr(0, comma));
    const std::optional<int> y = ParseWholeNumber(text.substr(comma + 1));
    if (!x || !y) {
        return false;
    }
    action.x = *x;
    action.y = *y;
    return true;
}

} // namespace

bool TraceAction::TargetsObject() const
{
    return kind == ActionKind::Click || kind == ActionKind::RightClick ||
           kind == ActionKind::Hover || kind == ActionKind::Leave;
}

bool TraceAction::PressesControl() const
{
    return kind == ActionKind::Press &&
           (argument == "pickaxe" || argument == "menu" || BonusButtonNumber(argument) > 0);
}

int BonusButtonNumber(std::string_view name)
{
    constexpr std::string_view prefix = "bonus";
    if (!name.starts_with(prefix)) {
        return 0;
    }
    const std::optional<int> number = ParseWholeNumber(name.substr(prefix.size()));
    // "bonus2" gives 2, while "bonus", "bonus0" and "bonus-1" all give 0, which PressesControl
    // takes as no bonus button.
    return number && *number > 0 ? *number : 0;
}

std::optional<uint32_t> ParseSeconds(std::string_view text)
{
    const size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? "" : text.substr(dot + 1);
    // Digits are needed on both sides of a dot: "1." and ".5" are refused, "1" and "1.5" pass.
    if (whole.empty() || fraction.size() > 3 ||
        (dot != std::string_view::npos && fraction.empty())) {
        return std::nullopt;
    }
    uint32_t seconds = 0;
    const auto [end, result] = std::from_chars(whole.data(), whole.data() + whole.size(), seconds);
    // The bound keeps the final sum inside 32 bits: at most 4294966 seconds, so at most 4294966999
    // ms against a limit of 4294967295.
    if (result != std::errc() || end != whole.data() + whole.size() ||
        seconds > std::numeric_limits<uint32_t>::max() / 1000 - 1) {
        return std::nullopt;
    }
    uint32_t ms = 0;
    for (size_t i = 0; i < 3; ++i) {
        // Digits that are not given count as zeros on the right, so "1.5" reads 5, 0, 0 and adds
        // 500 ms, while "1.05" adds 50.
        const char digit = i < fraction.size() ? fraction[i] : '0';
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        ms = ms * 10 + static_cast<uint32_t>(digit - '0');
    }
    return seconds * 1000 + ms;
}

std::optional<TraceAction> ParseAction(std::string_view text, std::string& error)
{
    const size_t colon = text.find(':');
    // Taking the last '@' lets the argument hold one itself: "type:a@b@2" types "a@b" at 2000 ms.
    const size_t at = text.rfind('@');
    if (colon == std::string_view::npos || at == std::string_view::npos || at < colon) {
        error = "an action is KIND:ARGUMENT@SECONDS: " + std::string(text);
        return std::nullopt;
    }
    TraceAction action;
    const std::string_view word = text.substr(0, colon);
    const ActionWord* found = nullptr;
    for (const ActionWord& entry : kActionWords) {
        found = entry.word == word ? &entry : found;
    }
    if (found == nullptr) {
        error = "unknown action: " + std::string(text);
        return std::nullopt;
    }
    action.kind = found->kind;
    action.argument = std::string(text.substr(colon + 1, at - colon - 1));
    const std::optional<uint32_t> time = ParseSeconds(text.substr(at + 1));
    if (!time) {
        error = "bad time in action: " + std::string(text);
        return std::nullopt;
    }
    action.timeMs = *time;
    // A press is tried as a point first, which fills x and y, and then as a control name, which
    // leaves them at 0. PressesControl reads kind and argument, so both must be set by now. The
    // other kinds need only an argument that is not empty.
    if (action.kind == ActionKind::Press
            ? !ParsePoint(action.argument, action) && !action.PressesControl()
            : action.argument.empty()) {
        error = "bad argument in action: " + std::string(text);
        return std::nullopt;
    }
    return action;
}

std::string FormatTime(uint32_t ms)
{
    std::string fraction = std::to_string(ms % 1000);
    // Pads on the left, so 12005 ms gives "5", then "005", and prints as "12.005".
    fraction.insert(0, 3 - fraction.size(), '0');
    return std::to_string(ms / 1000) + "." + fraction;
}

std::string FormatAction(const TraceAction& action)
{
    std::string_view word;
    for (const ActionWord& entry : kActionWords) {
        word = entry.kind == action.kind ? entry.word : word;
    }
    return std::string(word) + ":" + action.argument + "@" + FormatTime(action.timeMs);
}

} // namespace levelplay
