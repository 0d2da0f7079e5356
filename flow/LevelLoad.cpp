// The level's load, in its fixed order of steps.
#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/LevelEditor.h"
#include "descriptors/ObjectEditor.h"
#include "engine/config/Log.h"
#include "engine/files/UnreadableFile.h"
#include "engine/files/cFileManager.h"
#include "environment/AmbientSoundManager.h"
#include "environment/BirdsManager.h"
#include "environment/Blizzard.h"
#include "environment/LeafShadow.h"
#include "environment/Lightning.h"
#include "environment/WaterSurface.h"
#include "environment/WeatherEffectManager.h"
#include "flow/Game.h"
#include "flow/GameplayFactors.h"
#include "flow/Level.h"
#include "flow/ShadowMap.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Math.h"
#include "framework/render/Random.h"
#include "gamedata/Player.h"
#include "gui/GUI.h"
#include "hud/ExpirienceManager.h"
#include "hud/TutorialManager.h"
#include "metadata/Metadata.h"
#include "metadata/MetadataNames.h"
#include "metadata/wrappers/Level.h"
#include "npcs/NPC.h"
#include "objects/Animation.h"
#include "obstacles/DynamicObstaclesManager.h"
#include "scenarios/ForestFireManager.h"
#include "scenarios/LevelScenarioAlchemy.h"
#include "scenarios/LevelScenarioPlague.h"
#include "scenarios/PlagueHouse.h"
#include "scenarios/TicTacToeGame.h"
#include "units/navigation/LevelMap.h"
#include "units/tasks/GlobalTaskManager.h"

#include <algorithm>
#include <exception>

namespace Game {

namespace {

// Builds a level from its metadata, description, map and pictures, then starts what runs in it.
// The order of steps in Load matters: the metadata record comes first because later steps read it
// through LevelRecord, the objects come before the managers and link passes that scan them, and
// the log line comes last because it reports the counts. A water or ground picture that fails to
// load is left out, and a placement that yields no object is counted and passed over.
constexpr int32_t kParticleObjectType = 24;
// Placed particle effects and the water are run ahead, so the first frame
// shows them in motion.
constexpr float kParticlePreRoll = 5.0f;
constexpr float kWaterPreRoll = 10.0f;
constexpr int32_t kWaterTargetSize = 512;
constexpr int16_t kWaveImpulse = 10000;

// Hands out the shared record, not a copy, so it describes this level only once Load has called
// LoadLevelMetadata.
MetadataNative::Level& LevelRecord()
{
    return MetadataNative::Metadata::Instance()->Level;
}

// An optional picture of the level; the guard swallows its failure.
HandleOf<Animation> LevelPicture(const String& path)
{
    HandleOf<Animation> picture = NewAnimation(path);
    // Each frame as an image of its own, not through the shared targets.
    picture->sprite->useCache = 0;
    return picture;
}

// The level's pictures are described in the file named after its folder.
void LogGroundMissing(const String& folder)
{
    const String inner = folder.Substring(0, folder.Length() - 1);
    const String file = folder + inner.SubstringFrom(inner.LastIndexOf('\\') + 1) + String(".xml");
    LogPrintf("Level ground: %s describes no \"ground\" (missing or damaged); the ground stays "
              "black",
              file.Chars());
}

const char* Presence(const String& path)
{
    return FileExists(path.Chars()) ? "" : " (missing)";
}

// The record of a level's load: its files, each marked when missing, and the
// objects made and skipped.
void LogLoad(int32_t levelNumber, const String& metadataPath, const String& descriptionPath,
             const String& mapPath, int32_t made, int32_t skipped)
{
    // A mark is empty when its file exists, so three empty marks and no skipped object make a
    // whole load. Only existence is tested, not whether the file could be read.
    const char* marks[] = {Presence(metadataPath), Presence(descriptionPath), Presence(mapPath)};
    const bool whole =
        skipped == 0 && std::ranges::all_of(marks, [](const char* mark) { return *mark == '\0'; });
    // A whole load is a record; one with a file missing or objects skipped is news.
    auto* const log = whole ? LogRecord : LogPrintf;
    log("Level %d: %s%s, %s%s, %s%s; %d objects made, %d skipped", levelNumber,
        metadataPath.Chars(), marks[0], descriptionPath.Chars(), marks[1], mapPath.Chars(),
        marks[2], made, skipped);
}

// Whole cells: the floor, or the ceiling above a half.
int32_t RoundHalfDown(float value)
{
    // 2.5 gives 2 and 2.6 gives 3. Below zero a half goes down too: -0.5 has the floor -1 and a
    // rest of exactly 0.5, so it gives -1.
    const float below = Math::Floor(value);
    return static_cast<int32_t>(value - below > 0.5f ? Math::Ceil(value) : below);
}

} // namespace

void Level::Load()
{
    elapsed = 0.0f;
    const String number = FileNumber(levelIndex);
    MetadataNative::LoadLevelMetadata(levelIndex);
    const String metadataPath = MetadataNative::LevelMetadataPath;
    // The file number and the metadata use the value before this step: an index that comes in as 5
    // loads with 5 and is 4 from here on. A second Load needs levelIndex set again first.
    levelIndex -= 1;
    age = 0.0f;
    LoadDescription(number);
    builtCounts.fill(0);
    Metadata::Level::NewHandle(metadata, &LevelRecord());
    hud = Add(Handle(ownIndex), New<GUI>(Handle(ownIndex)));
    InitHud();
    const String mapPath = MapPath(levelNumber);
    HandleOf<LevelMap> map = New<LevelMap>(mapPath, &LevelRecord().LevelMap);
    levelMap = map;
    // The lists are registered by address, so the map must live as long as linkedLists holds them.
    linkedLists.Add(&map->blockers);
    linkedLists.Add(&map->reachabilityObjects);
    LoadPictures(number);
    tutorial = Add(Handle(ownIndex), New<TutorialManager>());
    if (LevelRecord().Weather.ForestFire.Enable) {
        forestFire = Add(Handle(ownIndex),
                         New<ForestFireManager>(LevelRecord().Weather.ForestFire.FireTransition));
    }
    int32_t made = 0;
    int32_t skipped = 0;
    completed = false;
    CreateObjects(made, skipped);
    // A plague level whose houses are all placed infected is lost at once.
    PlagueHouse::LoseWhenAllInfected(*this);
    StartManagers();
    StartWeather();
    LogLoad(levelNumber, metadataPath, DescriptionPath(levelNumber), mapPath, made, skipped);
}

String Level::DescriptionPath(int32_t n)
{
    return String("Data\\settings\\Levels\\level_") + FileNumber(n) + String(".bin");
}

String Level::MapPath(int32_t n)
{
    return String("Data\\images\\levels\\level_") + FileNumber(n) + String(".map");
}

void Level::LoadDescription(const String& number)
{
    const String path = DescriptionPath(levelNumber);
    const int32_t file = gEditorsManager->LoadEditorsFile(path);
    description = LevelEditor::GetOrCreate(String("Levels\\level_") + number);
    description->FileIndex = file;
    // The registry passes over editor elements without a name or a type in
    // silence, so a file of such elements would play as an empty level. A
    // file that reads as nothing has been named already.
    if (description->Objects.Count() == 0 && FileExists(path.Chars()) &&
        FileUnreadableReason(path.Chars()).empty()) {
        LogPrintf("Level %d: %s places no objects (no editor element with a name and a type "
                  "above 0)",
                  levelNumber, path.Chars());
    }
}

void Level::LoadPictures(const String& number)
{
    causticsImage = ResourceRef<Image>(Resources::GetImage(String("data\\images\\caustics.png")));
    const String folder = String("data\\images\\levels\\level_") + number + String("\\");
    try {
        // Water is optional: on failure the handle stays empty, LoadWater is not called and the
        // level gets no water surface.
        waterImage = LevelPicture(folder + String("water"));
    } catch (const std::exception&) {
        waterImage.Release();
    }
    LoadGround(folder);
    if (waterImage) {
        LoadWater();
    }
}

void Level::LoadGround(const String& folder)
{
    // Set before any picture is tried, so the grid has its measures even when the ground is
    // missing. With 10 columns and 1 row the loop below asks for 10 * 1 * 2 = 20 tiles.
    groundColumns = 10;
    groundRows = 1;
    groundTileWidth = 143;
    groundTileHeight = 76;
    try {
        groundImage = LevelPicture(folder + String("ground"));
    } catch (const std::exception&) {
        groundImage.Release();
        LogGroundMissing(folder);
        return;
    }
    // The tiles up to the first missing one.
    try {
        // If tile 7 fails, tiles 1 to 6 stay and 8 onwards are not tried, so the list has no gaps.
        for (int32_t k = 1; k <= groundColumns * groundRows * 2; ++k) {
            groundTiles.Add(LevelPicture(folder + String("ground_") + String::FromInt(k, 2)));
        }
    } catch (const std::exception&) {
    }
}

void Level::LoadWater()
{
    waterSurface = WaterSurface::Create();
    // Hooked up before the run ahead, so that the steps made there can reach DisturbWater as well.
    // That method reads the wave sources from the metadata, which must be loaded by now.
    waterSurface->stepListener = Delegate(ownIndex, &Level::DisturbWater);
    waterSurface->Update(kWaterPreRoll);
    waterTarget = Image::CreateRenderTarget(kWaterTargetSize, kWaterTargetSize);
}

// Each placement raises one of the two counts, so together they equal the number of placements. An
// object is added and registered before its run ahead, so that Update already finds it in the
// level.
void Level::CreateObjects(int32_t& made, int32_t& skipped)
{
    for (int32_t i = 0; i < description->Objects.Count(); ++i) {
        GameObjectEditor* placement = description->Objects.At(i);
        const Handle object = CreateObject(placement->TypeDescriptor, placement);
        if (object.IsNull()) {
            ++skipped;
            continue;
        }
        ++made;
        Add(Handle(ownIndex), object);
        RegisterObject(object);
        const ObjectEditor* type = ObjectOf(object)->typeDescriptor;
        if (type != nullptr && type->GetType() == kParticleObjectType) {
            ObjectOf(object)->Update(kParticlePreRoll);
        }
    }
}

void Level::StartManagers()
{
    // A pass of its own after all placements, so that LockObjects can also find objects placed
    // after the NPC.
    for (int32_t i = 0; i < objects.Count(); ++i) {
        if (auto* npc = ObjectAs<NPC>(objects.At(i))) {
            npc->LockObjects();
        }
    }
    if (LevelRecord().MiniGame == MetadataNative::MiniGameKind::TicTacToe) {
        miniGame = New<TicTacToeGame>();
    }
    if (auto* game = ObjectAs<TicTacToeGame>(miniGame)) {
        Add(Handle(ownIndex), miniGame);
        game->Start();
    }
    clockRunning = true;
    // The link passes test objects for overlap with the rest of the list. Run any earlier, they
    // would miss blockers placed later.
    LinkBuildPlaces();
    LinkRoadPits();
    LinkQuestFlowers();
    ResetGameplayFactors();
    const bool waitForBusy = SelectedMode() != Player::Hardcore;
    workerTasks = Add(Handle(ownIndex), New<GlobalTaskManager>(waitForBusy));
    druidTasks = Add(Handle(ownIndex), New<GlobalTaskManager>(waitForBusy));
    if (auto* experience = ObjectAs<ExpirienceManager>(gGame->experience)) {
        experience->levelTotal = 0;
    }
    Add(Handle(ownIndex), New<BirdsManager>());
    dynamicObstacles = Add(Handle(ownIndex), New<DynamicObstaclesManager>());
    if (auto* ambient = ObjectAs<AmbientSoundManager>(gGame->ambientSound)) {
        ambient->StartLevel(ObjectAs<Metadata::Level>(metadata)->GetLevelSoundSettings());
    }
    weatherEffects = Add(Handle(ownIndex), New<WeatherEffectManager>());
}

void Level::StartWeather()
{
    MetadataNative::Level& record = LevelRecord();
    // With both quests enabled the alchemy scenario wins and the plague one is not made.
    if (record.AlchemyQuest.EnableQuest) {
        scenario = Add(Handle(ownIndex), New<LevelScenarioAlchemy>());
    } else if (record.PlagueQuest.EnableQuest) {
        scenario = Add(Handle(ownIndex), New<LevelScenarioPlague>());
    }
    if (auto* manager = ObjectAs<LevelScenarioManager>(scenario)) {
        manager->Start();
    }
    const MetadataNative::Weather& weather = record.Weather;
    if (weather.LeavesShadow.Enable) {
        Add(Handle(ownIndex), New<LeafShadow>(weather.LeavesShadow.Path));
    }
    // At most one shade is made, with night before fog and fog before blizzard. A night level that
    // also has fog keeps the night shade, but the strength set below still comes from the fog's
    // power.
    if (weather.Night) {
        weatherShade = New<ShadowMap>(false, 1.0f);
    } else if (weather.Fog.Enabled) {
        weatherShade = New<ShadowMap>(true, 1.0f);
    } else if (weather.Blizzard) {
        weatherShade = New<Blizzard>();
    }
    if (auto* shade = ObjectAs<ShadowMap>(weatherShade)) {
        Add(Handle(ownIndex), weatherShade);
        shade->Strength = weather.Fog.Enabled ? ShadowMap::StrengthOf(weather.Fog.Power) : 0.0f;
    }
    for (const MetadataNative::Lightning* lightning : weather.Lightnings) {
        NewLightning(static_cast<float>(lightning->Time));
    }
    lavaMode = record.Water.LavaMode;
    startSoundPlayed = false;
}

// The handle must be that of a water surface, since the cast is used unchecked.
void Level::DisturbWater(Handle surface)
{
    auto* water = ObjectAs<WaterSurface>(surface);
    const float cellWidth = 1024.0f / static_cast<float>(WaterSurface::kInnerColumns);
    const float cellHeight = 768.0f / static_cast<float>(WaterSurface::kInnerRows);
    for (const MetadataNative::WaveSource* source : LevelRecord().Water.WaveSources) {
        // The generator's integer draw: the new state folded with its top bits.
        const uint32_t state = Random::Step();
        // Lets about one draw in five through: a state of 40 folds to 40 and passes, 41 does not.
        // The draw comes before the bounds check, so each source uses up one number per call even
        // when it lies off the grid.
        if ((state ^ (state >> 15)) % 5 != 0) {
            continue;
        }
        // The picture's 1024 by 768 area covers the inner cells only, so the margin is added after
        // rounding: a source at x = 0 lands in column kMargin.
        const int32_t column =
            RoundHalfDown(source->Position.x / cellWidth) + WaterSurface::kMargin;
        const int32_t row = RoundHalfDown(source->Position.y / cellHeight) + WaterSurface::kMargin;
        // Checked against the full grid, margins included, so a source slightly outside the
        // picture can still stir a margin cell. One farther out is ignored, which keeps the index
        // below inside the array.
        if (column >= 0 && column < WaterSurface::kGridColumns && row >= 0 &&
            row < WaterSurface::kGridRows) {
            // The height is set, not added to, so two sources in the same cell still give 10000.
            water->heights[size_t(row * WaterSurface::kGridColumns + column)] = kWaveImpulse;
        }
    }
}

} // namespace Game
