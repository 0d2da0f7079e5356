#pragma once

#include "flow/ClassPlaces.h"
#include "flow/GameScreen.h"
#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/data/IntPoint.h"
#include "framework/render/FloatRect.h"
#include "framework/render/Image.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

class Animation;
class BuildingObject;
class GUI;
class LevelEditor;
class LevelInfo;
class ObjectInfo;
class RoadObstacle;
class WaterSurface;

// The gameplay screen of one level: its files read in a fixed order into the
// HUD, the water, ground and margin pictures, the placed objects and the
// level-wide managers; its clock, its link passes and its drawing of the
// layers under and over the objects.
class Level : public GameScreen {
public:
    // The defaults that need no file: the demolition icons, the refusal sign
    // and the red strip (missing pictures throw ProgramError naming them).
    explicit Level(int32_t number);
    // Lets go of the level's metadata record.
    ~Level() override;

    void Init(int32_t number);
    // Reads the level's files and builds the level; once, right after
    // construction, while the level is the current screen and level.
    void Load();

    void InitHud() override;
    // Hand the object to the forest fire, or take it back, first when there
    // is one; the screen's RemoveObject comes here too.
    Handle AddObject(Handle object) override;
    void RemoveObjectAt(int32_t index) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // --- Input: the tutorial's presses, the end of the demolition mode, the
    // margin refusal and the hover filters before the screen's routing.

    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnDoubleTap(const FloatPoint& point, int32_t id) override;
    void OnMouseMove(const FloatPoint& point) override;
    // No button is held on the level and the player has neither pressed nor
    // moved the pointer for a moment: what opens over the level by itself (a
    // tip, a comic) waits for that, so that it never takes a click the
    // player has begun.
    bool PlayerAtRest() const;
    // The dialog joins the level and shows once the player is at rest and
    // the level runs; waiting dialogs open one at a time, in order, and none
    // after the win.
    void OpenWhenAtRest(Handle dialog);
    // Objects with blocked cells snap to the walk grid (an exact half down).
    FloatPoint ScreenToMap(Handle object, const FloatPoint& point) override;
    void OnTypedCode(const String& code) override;
    // False for a second main building.
    bool AddEditedObject(Handle object) override;
    // False without a placement; the object stays on the screen.
    bool RemoveEditedObject(Handle object) override;
    // The "out of screen" pop-up for a second, next to the rectangle.
    void ShowOutOfScreenPopup(const FloatRect& anchor);
    void ClosePopup();

    // --- The units a job gets, nearest first, appended to chosen.

    void ChooseWorkersForTask(int32_t count, Array<Handle>& chosen, Handle target);
    void ChooseDruidsForTask(int32_t count, Array<Handle>& chosen, Handle target);
    // The unit's route length to the point on the current level's walk map;
    // false (length 0) when it has no route.
    static bool MeasureRoute(const Handle& unit, IntPoint target, float& length);
    // The end-of-level sequence has started.
    bool EndSequenceStarted() const;

    // Blocking and tracked objects join the walk map's lists; a main building
    // becomes the level's.
    void RegisterObject(const Handle& object);
    // "chapter 2 - level index 5", "tutorial - level index 1", or the bonus
    // level header.
    WString GetTitle() const;
    // A time bonus of factor x the time limit, taken off the clock bit by bit.
    void ScaleTime(float factor);
    // The water surface's listener: wave sources hit on about one step in five.
    void DisturbWater(Handle surface);

    // --- Resources and costs. Kinds: 0 build, 1 demolition, 2 collect; the
    // free-people test also takes 3, druid jobs.

    // Every resource covers its cost of the group (equality suffices); a null
    // row or another kind is not affordable.
    bool CanAfford(const ObjectInfo* row, int32_t kind) const;
    // Takes the group's costs off the counters and shows a "-N" text per
    // resource paid, stacked downwards from the object's top centre.
    void SpendResources(const ObjectInfo* row, int32_t kind, const Handle& object);
    // Adds the row's profits; a negative one counts as 0.
    void AddResources(const ObjectInfo* row);
    // Enough workers (or, kind 3, druids) are free for the group's people.
    bool HasFreePeople(const ObjectInfo* row, int32_t kind) const;
    // The voice line of the largest shortfall (ties to the earlier of food,
    // wood, stone, silver) in the object's slot, unless that still plays.
    void ShowNoResources(int32_t food, int32_t wood, int32_t stone, int32_t silver,
                         const Handle& object);
    // Blinks the reachable objects on screen that yield a short resource.
    void HighlightResourceSources(bool food, bool wood, bool stone, bool silver);
    void HighlightDemolishable();
    void ClearDemolishHighlight();
    // The counters' amounts as CanAfford counts them: food, wood, stone, silver.
    std::array<int32_t, 4> ResourceAmounts() const;
    // Every counter eases to the amount.
    void SetAllResources(int32_t amount);
    // The worker jobs, waiting or active, whose target is a door lever.
    int32_t CountLeverJobs() const;
    // The main building's units that are not at a lever.
    int32_t CountWorkersOffLevers() const;
    // A hut counts as frozen when its flag is set or its frost is above 0.25.
    static bool IsHutFrozen(const BuildingObject& hut);
    // Some druid hut has no job.
    bool AnyHutIdle() const;
    // Some druid hut is not frozen.
    bool AnyHutThawed() const;
    // The interface bar's demolition mode.
    bool DemolitionMode() const;
    // The tutorial shows a tip that targets the object.
    bool TutorialTargets(int32_t objectIndex) const;
    // The forest fire, when there is one, counts one more burning object for
    // the patches of that order.
    void AddFirePatchRef(int32_t order);
    // The current level; null while the current level is none.
    static Level* Current();

    void LinkBuildPlaces();
    void LinkRoadPits();
    void LinkQuestFlowers();
    void RecountGoals();

    // The level's files for level number n ("07" for 7).
    static String FileNumber(int32_t n);
    // The paths of level n's descriptor file and walk map.
    static String DescriptionPath(int32_t n);
    static String MapPath(int32_t n);
    // The current player's mode (relax 0, normal 1, hardcore 2); normal when
    // no player is current.
    static int32_t SelectedMode();
    // The level table's row of the controller's current level.
    static const LevelInfo& CurrentRow();

    int32_t levelIndex = 0;
    int32_t levelNumber = 0;
    Handle hud;
    LevelEditor* description = nullptr;
    Handle tutorial;
    Handle mainBuilding;
    HandleOf<Animation> groundImage;
    Array<HandleOf<Animation>> groundTiles;
    int32_t groundColumns = 10;
    int32_t groundRows = 1;
    int32_t groundTileWidth = 143;
    int32_t groundTileHeight = 76;
    HandleOf<Animation> waterImage;
    ResourceRef<Image> causticsImage;
    ResourceRef<Image> waterTarget;
    Handle weatherShade;
    HandleOf<WaterSurface> waterSurface;
    Handle completedManager;
    float touchX = 0.0f;
    float touchY = 0.0f;
    // The screen time of the last press on the level; none yet when empty.
    std::optional<float> lastPressTime;
    // Where the pointer was last seen, and the screen time it last moved.
    std::optional<FloatPoint> pointerAt;
    std::optional<float> lastMoveTime;
    // Dialogs that wait for the player to be at rest (OpenWhenAtRest).
    Array<Handle> restingDialogs;
    bool clockRunning = false;
    bool completed = false;
    bool clockStopped = false;
    int32_t updateCount = 0;
    float elapsed = 0.0f;
    std::array<int32_t, 12> builtCounts{};
    Handle metadata;
    float age = 0.0f;
    HandleOf<Animation> demolishIconOn;
    HandleOf<Animation> demolishIconOff;
    Array<Handle> druidHuts;
    Handle fishManager;
    Handle workerTasks;
    Handle druidTasks;
    Handle refusalIcon;
    Handle popup;
    float refusalIconTime = 0.0f;
    float waterTime = 0.0f;
    bool lavaMode = false;
    bool startSoundPlayed = false;
    Handle dynamicObstacles;
    Handle redStrip;
    Handle weatherEffects;
    Handle miniGame;
    Handle forestFire;
    Handle scenario;
    // The bear playground added last; its bear serves the treasure chests.
    Handle bearPlayground;
    // The map point added last; the workers of some jobs walk there.
    Handle mapPoint;

private:
    // The road obstacles among the objects, which the pit pass of every step
    // looks at (most levels have none).
    ClassPlaces<RoadObstacle> roadObstacles;
    // The demolition icons and the refusal sign.
    void LoadSigns();
    void LoadDescription(const String& number);
    void LoadPictures(const String& number);
    void LoadGround(const String& number);
    void LoadWater();
    // The placed objects; the counts of made and skipped ones.
    void CreateObjects(int32_t& made, int32_t& skipped);
    void StartManagers();
    void StartWeather();
    void UpdateClock(float dt);
    void FollowResourceGoals();
    void UpdateRefusalIcon(float dt);
    void OpenRestingDialog();
    void DrawWater(Renderer& renderer);
    void DrawGround(Renderer& renderer);
    void DrawDemolitionCursor(Renderer& renderer);
    // The tutorial takes the press (double tap: true) from the hovered object.
    bool TutorialTakes(bool doubleTap) const;
    // The press lands on a tip closed but still fading out; it stays the
    // tip's, so that none goes through it (a second click on its close
    // button to the shop's item under it).
    bool PressOnClosingTip(const FloatPoint& point) const;
    bool EndsDemolitionMode(int32_t id) const;
    void RefuseMarginPress(const FloatPoint& point);
    void AcceptPress();
    // The hover filters; true keeps the hovered object.
    bool KeepsHoverInShop(const GameObject& object) const;
    bool KeepsHoverAfterWin(const GameObject& object) const;
    bool KeepsHoverInTutorial(const GameObject& object) const;
    bool KeepsHoverInMiniGame(const GameObject& object) const;
    bool KeepsHoverAtNight(const GameObject& object) const;
    void DropHovered();
};

// One layer of caustics images drawn into the water target.
struct CausticsDraw {
    int32_t frame;
    uint8_t alpha;
    FloatRect rect;
};

// The caustics draws of a frame, in order, for a target of width x height.
std::vector<CausticsDraw> PlanCaustics(float waterTime, int32_t levelIndex, bool lava, float width,
                                       float height);

} // namespace Game
