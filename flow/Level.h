#pragma once

#include "flow/GameScreen.h"
#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/render/FloatRect.h"
#include "framework/render/Image.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Game {

class Animation;
class LevelEditor;
class LevelInfo;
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

    void LinkBuildPlaces();
    void LinkRoadPits();
    void LinkQuestFlowers();
    void RecountGoals();

    // The level's files for level number n ("07" for 7).
    static String FileNumber(int32_t n);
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

private:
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
    void DrawWater(Renderer& renderer);
    void DrawGround(Renderer& renderer);
    void DrawDemolitionCursor(Renderer& renderer);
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
