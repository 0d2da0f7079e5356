#pragma once

// The jobs a player can give a level, as the level explorer plays them: one
// click on an object, or a few inputs that belong together (the demolition
// button and the building, a build place and the shop's item), each with its
// delay from the job's start. A campaign replay is read into its jobs by
// playing it once and looking at what each input met.

#include "tools/levelplay/Replay.h"

#include <cstdint>
#include <string>
#include <vector>

namespace levelplay {

enum class JobStepKind : uint8_t {
    // A click on the object named as the trace names it.
    ClickObject,
    // A press on a control of the HUD ("pickaxe", "bonus1").
    PressControl,
    // A press at a virtual-screen point (a dialog's or the shop's button).
    PressPoint,
    // A key's press and release.
    Key,
    // The shop's item "PAGE:INDEX": its page's tab, then the item.
    ShopItem,
};

struct JobStep {
    JobStepKind kind = JobStepKind::ClickObject;
    uint32_t delayMs = 0;
    std::string name;
    int x = 0;
    int y = 0;
};

struct Job {
    std::vector<JobStep> steps;
    // The object the job works on, as the trace names it; empty for none.
    std::string target;
    // Part of the replay's way to win, which the explorer sees through.
    bool fromReplay = false;
    // When the replay gave it.
    uint32_t replayMs = 0;

    // "click Objects\Trees\Oak#0", "shop 0:1 at Objects\BuildingPlace#0", ...
    std::string Label() const;
};

// A click on the object the trace names so.
Job ClickJob(const std::string& name);
// The demolition button, then the building.
Job PullDownJob(const std::string& building);
// The build place, then, once the shop stands, its item: "PAGE:INDEX", or
// the item of a building kind as the cost sheet names it ("stonefactory1").
Job BuyJob(const std::string& place, const std::string& item);
// The shop's item a job buys; empty for none.
std::string ShopItemOf(const Job& job);

// A press the replay gave in a dialog that waits for one (a talk's choice):
// the dialog by its trace name, its opening counted from 0, the delay after
// it opened and the point.
struct DialogAnswer {
    std::string dialog;
    int32_t opening = 0;
    uint32_t delayMs = 0;
    int x = 0;
    int y = 0;
};

struct ReplayPlan {
    std::vector<Job> jobs;
    std::vector<DialogAnswer> answers;
    // When the replay won; 0 when it did not.
    uint32_t winMs = 0;
};

// Plays the replay on the level of the running game (started, no level yet)
// and reads it into jobs and answers. The level is left loaded.
ReplayPlan PlanReplay(const TraceRequest& request);

} // namespace levelplay
