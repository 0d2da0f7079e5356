#pragma once

// What a level trace watches: the level's named objects and the level-wide
// counters, written as the lines "TIME ID WHAT" of the trace. Only reads.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

class Handle;
class SoundInstance;

namespace Game {
class Dialog;
class GameObject;
class Level;
class Treasure;
} // namespace Game

namespace levelplay {

// The class, and a talk's clip, as the trace names a dialog:
// "NPCDialogDunmeli npc_preacher_speech_0".
std::string DialogName(const Game::Dialog& dialog);

class TraceObserver {
public:
    // Names the level's objects in list order ("NAME#k", k counting the
    // objects of one type descriptor from 0) and remembers the state.
    void Start(Game::Level& level);
    // The map objects' init lines and the counters at time 0.
    void PrintStart(std::ostream& out) const;
    // The lines of what changed since the last look, at the step's time.
    void AfterStep(Game::Level& level, uint32_t timeMs, std::ostream& out);

    // The named object while it is on the level; null otherwise.
    Game::GameObject* Find(const std::string& name) const;
    // Whether the name was given at the start.
    bool Knows(const std::string& name) const;
    // The name of an object named in the last step; empty for one not named.
    std::string NameOf(const Game::GameObject& object) const;

private:
    // A map object's job; others have none.
    enum class Work : uint8_t { None, Idle, Queued, Working };
    struct ObjectState {
        bool mapObject = false;
        Work work = Work::None;
        // The walk grid's cells taken.
        int32_t blocking = 0;
        bool interactive = false;
        // Road obstacles: not covered by something else.
        std::optional<bool> shown;
        // Dynamic obstacles: out, and a growing one's stage (-1 hidden); the
        // wreck's layers and the debris' phases done; a fire patch's count of
        // burning objects; a door open, a door lever held, and a broken
        // door's stages broken away; a fire burning, a gate's blocking area
        // (1 open); a golden vein revealed, a totem woken, a prisoner freed;
        // a cabbage plot's stage.
        std::optional<bool> active;
        std::optional<int32_t> stage;
        // Talking characters: the quest icon over them.
        std::optional<bool> questIcon;
        // Super spiders: on the map; their nest: whole; the queen: on the ground.
        std::optional<bool> present;
        // Buildings: in a blizzard's darkness.
        std::optional<bool> dark;
        // Whatever can catch fire: burning now.
        std::optional<bool> burning;
        bool unit = false;
        std::string task;
        bool operator==(const ObjectState&) const = default;
    };
    struct Tracked {
        int32_t index = 0;
        uint32_t serial = 0;
        // Which of the classes whose state is read the object is.
        uint64_t classes = 0;
        std::string name;
        ObjectState state;
        bool present = true;
    };
    struct Goal {
        int32_t current = 0;
        int32_t target = 0;
        bool operator==(const Goal&) const = default;
    };
    struct Counters {
        std::array<int32_t, 4> resources{};
        std::pair<int32_t, int32_t> people{};
        // By kind; a target of 0 marks a goal the level does not set.
        std::vector<Goal> goals;
        int32_t stars = 0;
        bool won = false;
        bool lost = false;
        bool paused = false;
    };
    struct DialogState {
        // Its class, and a talk's clip, as it last opened.
        std::string name;
        bool shown = false;
        bool present = true;
    };
    using ObjectKey = std::pair<int32_t, uint32_t>;
    // What the roll knows of the object an object-table entry holds: its
    // serial, whether it is a dialog or a token (a class never changes),
    // whether it has a named kind (its descriptor is set as it is made), and
    // its place in m_objects while it is named there (-1 otherwise).
    struct EntryView {
        uint32_t serial = 0;
        bool known = false;
        bool dialog = false;
        bool token = false;
        bool named = false;
        int32_t tracked = -1;
    };

    static ObjectKey KeyOf(const Game::GameObject& object);
    // The view of the handle's entry (m_entries holds every entry), made anew
    // for an object not seen there before.
    EntryView& ViewOf(const Handle& handle);
    // The view of an object that is new to its entry.
    [[gnu::noinline]] static EntryView NewView(const Handle& handle, uint32_t serial);
    static Work WorkOf(float progress);
    static const char* WorkName(Work work);
    static ObjectState StateOf(const Game::GameObject& object, uint64_t classes,
                               const std::vector<int32_t>& blockers);
    // The walk map's blockers, in index order.
    static void ReadBlockers(const Game::Level& level, std::vector<int32_t>& into);
    static void ReadCounters(Game::Level& level, Counters& into);
    // One pass over the level's objects: marks what is on the level, names
    // what is new (m_added) and notes the dialogs and the tokens.
    void TakeRoll(Game::Level& level);
    // The changes of the objects named before this step; the new states kept.
    void PrintObjectChanges(const std::string& time, size_t known, std::ostream& out);
    // The work and blocking that end with an object's removal, then "gone".
    static void PrintLeaving(const std::string& time, const Tracked& tracked, std::ostream& out);
    void ForgetGone();
    // Resources, people and goals; without a before, all of them.
    static void PrintEconomy(const std::string& time, const Counters& now, const Counters* before,
                             std::ostream& out);
    // Stars and the level's end.
    static void PrintResult(const std::string& time, const Counters& now, const Counters* before,
                            std::ostream& out);
    void PrintSounds(const std::string& time, std::ostream& out);
    // The dialogs and tokens that the last roll found.
    void PrintDialogs(const std::string& time, std::ostream& out);
    void PrintTokens(const std::string& time, std::ostream& out);
    // In address order.
    static void ReadPlayingSounds(std::vector<const SoundInstance*>& into);

    std::vector<Tracked> m_objects;
    // By object-table entry.
    std::vector<EntryView> m_entries;
    std::map<std::string, int32_t> m_namesGiven;
    std::set<std::string> m_startNames;
    Counters m_counters;
    std::vector<const SoundInstance*> m_sounds;
    std::map<ObjectKey, DialogState> m_dialogs;
    std::set<ObjectKey> m_tokensAtRest;
    // What one step reads, kept between steps so that their room is reused.
    std::vector<size_t> m_added;
    std::vector<const Game::Dialog*> m_dialogsSeen;
    std::vector<const Game::Treasure*> m_tokensSeen;
    std::vector<int32_t> m_blockers;
    std::vector<ObjectState> m_now;
    std::vector<size_t> m_changed;
    Counters m_nextCounters;
    std::vector<const SoundInstance*> m_nextSounds;
};

} // namespace levelplay
