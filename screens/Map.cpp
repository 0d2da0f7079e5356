/*
 * Builds the chapter map from a placement file and the profile's ratings, and turns a chosen point
 * into a request for a screen. Decorations come from the level descriptor, while points, chapters,
 * buttons and pictures are made in code. Points and chapters are found by index, level - 1 and
 * chapter - 1, so both lists must stay complete and in order. Preselection goes through the same
 * handler as a click, which keeps the selected point, the lit chapter and the start button in
 * step. The last two methods let an editor change the descriptor's placements.
 */
#include "screens/Map.h"

#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/LevelEditor.h"
#include "descriptors/ObjectEditor.h"
#include "engine/config/Log.h"
#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "gamedata/Player.h"
#include "gamedata/SettingsSheets.h"
#include "gui/Button.h"
#include "gui/WidgetStyle.h"
#include "npcs/LargeMenuButton.h"
#include "objects/AnimationObject.h"
#include "screens/MapAttraction.h"
#include "screens/MapChapter.h"
#include "screens/MapPoint.h"

namespace Game {

namespace {

constexpr const char* kMapFile = "Data\\settings\\Levels\\map.bin";
constexpr const char* kMapPictures = "data\\images\\map\\";
constexpr int32_t kParticleEffectType = 24;
constexpr float kParticleWarmUp = 5.0f;
constexpr FloatPoint kMapPicturePlace{-171.0f, 0.0f};
constexpr int32_t kMapButtonLayer = 10;
constexpr int32_t kMapLabelCount = 9;
constexpr int32_t kMapLabelLayer = 1;
constexpr float kMapScreenMiddle = 512.0f;
constexpr float kMapScreenBottom = 768.0f;
// The newest open regular level at which the bonus level of chapter 1, 2 or 3 is offered first.
constexpr int32_t kBonusAfterChapterLevel[] = {11, 21, 31};

HandleOf<Button> NewMapButton(const char* captionKey, const Delegate& click)
{
    HandleOf<Button> button = NewLargeMenuButton();
    button->caption = LocalText(captionKey);
    button->onClick = click;
    button->y = kMapScreenBottom - button->h;
    button->layer = kMapButtonLayer;
    return button;
}

} // namespace

Map::Map()
{
    Init();
}

// The order matters. Decorations need levelDescriptor; SetPointStates needs the points, and
// through OnPointSelected also the start button and the chapters; ColourAttractions reads the won
// flags that SetPointStates writes.
void Map::Init()
{
    const int32_t file = gEditorsManager->LoadEditorsFile(String(kMapFile));
    levelDescriptor = LevelEditor::GetOrCreate(String("Levels\\map"));
    levelDescriptor->FileIndex = file;
    CreateDecorations();
    CreatePoints();
    CreateButtons();
    CreatePictures();
    CreateChapters();
    const String language = LabelLanguage();
    for (int32_t i = 1; i <= kMapLabelCount; ++i) {
        AddPicture(String(kMapPictures) + String("labels\\") + language + String("\\") +
                       String::FromInt(i),
                   kMapLabelLayer);
    }
    SetPointStates();
    ColourAttractions();
}

void Map::CreateDecorations()
{
    for (GameObjectEditor* child : levelDescriptor->Objects) {
        const Handle object = CreateObject(child->TypeDescriptor, child);
        // A placement for which no object could be made is passed over, but its descriptor stays
        // in the list.
        if (object.IsNull()) {
            continue;
        }
        AddObject(object);
        // Particles already in full flow when the map shows.
        if (child->TypeDescriptor->GetType() == kParticleEffectType) {
            ObjectOf(object)->Update(kParticleWarmUp);
        }
    }
}

void Map::CreatePoints()
{
    for (int32_t level = 1; level <= kLevelCount; ++level) {
        HandleOf<MapPoint> point = New<MapPoint>(level);
        point->bonus = level > kRegularLevels;
        point->onSelected = Delegate(ownIndex, &Map::OnPointSelected);
        // Added to the list even when it stays off the screen, so that index level - 1 holds for
        // each level.
        points.Add(point);
        // A level without a row cannot be played: its point stays off the map.
        if (HasLevelRow(level)) {
            AddObject(point);
        }
    }
}

void Map::CreateButtons()
{
    HandleOf<Button> back =
        NewMapButton("return to main menu", Delegate(ownIndex, &Map::OnReturnToMenu));
    // Its right edge lies on the middle of the screen, where the start button's left edge begins.
    back->x = Snap(kMapScreenMiddle - back->w);
    returnButton = back;
    AddObject(back);
    HandleOf<Button> start = NewMapButton("map start", Delegate(ownIndex, &Map::StartLevel));
    start->x = kMapScreenMiddle;
    // Off until a point is selected, which Init already does by way of SetPointStates.
    start->enabled = false;
    startButton = start;
    AddObject(start);
}

// Background, logo and labels share one position and differ only in path and layer.
Handle Map::AddPicture(const String& path, int32_t pictureLayer)
{
    HandleOf<AnimationObject> picture = New<AnimationObject>(path);
    picture->x = kMapPicturePlace.x;
    picture->y = kMapPicturePlace.y;
    picture->layer = pictureLayer;
    AddObject(picture);
    return picture;
}

void Map::CreatePictures()
{
    // Full-screen pictures are drawn directly, not through a cached target.
    const Handle background = AddPicture(String(kMapPictures) + String("background"), -1);
    const Handle logo = AddPicture(String(kMapPictures) + String("logo"), kMapButtonLayer);
    for (const Handle& picture : {background, logo}) {
        ObjectAs<AnimationObject>(picture)->animation->sprite->useCache = 0;
    }
}

void Map::CreateChapters()
{
    for (int32_t chapter = 1; chapter <= kChapterCount; ++chapter) {
        const Handle made = New<MapChapter>(chapter);
        chapters.Add(made);
        AddObject(made);
    }
}

String Map::LabelLanguage()
{
    const String english("english");
    const std::optional<String> line = ReadLanguageLine(String("data//language.ini"));
    // No language line, or an empty one, means English.
    if (!line || line->IsEmpty()) {
        return english;
    }
    const String first = String(kMapPictures) + String("labels\\") + *line + String("\\1");
    // Only label 1 is looked up; the other eight are expected to come with it.
    return Resources::GetSpriteAnimation(first) ? *line : english;
}

// --- Point states and the preselection.

void Map::SetPointStates()
{
    int32_t ratings[kLevelCount];
    for (int32_t i = 0; i < kLevelCount; ++i) {
        // A rating of -1 means locked, 0 open but not won, and 1 to 3 won with that many stars. A
        // level without a row counts as locked whatever the profile holds.
        ratings[i] = HasLevelRow(i + 1) ? MapLevelRating(i + 1) : -1;
        MapPoint& point = *ObjectAs<MapPoint>(points.At(i));
        // A rating outside -1 to 3 leaves the point as it was constructed, though PreselectedLevel
        // still gets to see it.
        if (ratings[i] < -1 || ratings[i] > 3) {
            continue;
        }
        point.open = ratings[i] >= 0;
        point.won = ratings[i] >= 1;
        point.stars = ratings[i] >= 1 ? ratings[i] : 0;
    }
    // The preselected level is a number from 1, hence the - 1 for the list.
    OnPointSelected(points.At(PreselectedLevel(ratings) - 1));
}

int32_t Map::PreselectedLevel(const int32_t (&ratings)[kLevelCount])
{
    int32_t newest = kRegularLevels;
    // The index of the first locked level equals the number of the level before it: with levels 1
    // to 12 open, index 12 holds -1 and newest becomes 12. With none locked it stays 40.
    for (int32_t i = 0; i < kRegularLevels; ++i) {
        if (ratings[i] == -1) {
            newest = i;
            break;
        }
    }
    // A profile with level 1 locked has no open level to fall back on.
    if (newest == 0) {
        return 1;
    }
    if (newest == kRegularLevels) {
        // With all regular levels open, bonus level 44 is chosen while it is open and not won,
        // otherwise level 40.
        return ratings[kLevelCount - 1] == 0 ? kLevelCount : kRegularLevels;
    }
    // With level 11 the newest, bonus level 41 is looked up at index 40. A rating of 0 selects it;
    // locked or already won, it is passed over and 11 is returned.
    for (int32_t chapter = 0; chapter < 3; ++chapter) {
        const int32_t bonus = kRegularLevels + 1 + chapter;
        if (newest == kBonusAfterChapterLevel[chapter] && ratings[bonus - 1] == 0) {
            return bonus;
        }
    }
    return newest;
}

bool Map::HasLevelRow(int32_t level)
{
    return level <= gGame->levelsInfo.Count();
}

int32_t Map::ChapterOf(int32_t level)
{
    // Levels 1 to 10 give chapter 1 and level 11 gives 2; bonus level 41 gives 1 and 44 gives 4.
    return level > kRegularLevels ? level - kRegularLevels : (level - 1) / 10 + 1;
}

// An "order" that names no point would index past the point list: the
// decoration then stays gray.
void Map::ColourAttractions()
{
    for (const Handle& object : objects) {
        auto* attraction = ObjectAs<MapAttraction>(object);
        if (attraction == nullptr) {
            continue;
        }
        // The order counts from 0, so order 0 ties the decoration to level 1. Without an instance
        // descriptor it becomes -1 and is rejected below.
        const int32_t order =
            attraction->instanceDescriptor != nullptr ? attraction->instanceDescriptor->Order : -1;
        if (order < 0 || order >= points.Count()) {
            LogPrintf("Chapter map: decoration \"%s\" has order %d, which names no level point; "
                      "it stays gray",
                      attraction->typeDescriptor->Name.Chars(), order);
            continue;
        }
        attraction->active = ObjectAs<MapPoint>(points.At(order))->won;
    }
}

// --- Delegates.

void Map::OnPointSelected(Handle point)
{
    // Clears all points first, including those off the screen, so that exactly one is left
    // selected.
    for (const Handle& each : points) {
        ObjectAs<MapPoint>(each)->selected = false;
    }
    MapPoint& chosen = *ObjectAs<MapPoint>(point);
    chosen.selected = true;
    ObjectAs<Button>(startButton)->enabled = true;
    selectedLevel = chosen.level;
    const int32_t chapter = ChapterOf(selectedLevel);
    for (int32_t i = 0; i < chapters.Count(); ++i) {
        // Level 15 belongs to chapter 2, so the entry at index 1 is lit and the others go dark.
        ObjectAs<MapChapter>(chapters.At(i))->lit = i == chapter - 1;
    }
}

void Map::StartLevel(Handle)
{
    // Level 1 is reached through a comic, which is recorded as unlocked so that the main menu can
    // show its picture. For other levels the level number itself serves as the screen code.
    if (selectedLevel == 1) {
        gGame->RequestScreen(ScreenCode::ChapterComic);
        if (auto* player = ObjectAs<Player>(gGame->currentPlayer)) {
            player->GetCurrentStats()->ComicsUnlocked[0] = true;
        }
    } else {
        gGame->RequestScreen(selectedLevel);
    }
    // Saved after the unlock above, so that the flag is written too.
    gGame->SavePlayers();
}

void Map::OnReturnToMenu(Handle)
{
    gGame->RequestScreen(ScreenCode::MainMenu);
}

// --- The placement editor.

bool Map::AddEditedObject(Handle object)
{
    GameObject& edited = *ObjectOf(object);
    if (edited.typeDescriptor == nullptr || !edited.typeDescriptor->IsMapAttraction ||
        edited.instanceDescriptor == nullptr) {
        return false;
    }
    // Adding the same placement twice would leave a second pointer in the list after
    // RemoveEditedObject has freed it.
    if (levelDescriptor->Objects.IndexOf(edited.instanceDescriptor) < 0) {
        levelDescriptor->Objects.Add(edited.instanceDescriptor);
    }
    return true;
}

bool Map::RemoveEditedObject(Handle object)
{
    GameObject& edited = *ObjectOf(object);
    GameObjectEditor* placement = edited.instanceDescriptor;
    if (placement == nullptr) {
        // An object without a placement is not the map's to remove.
        return false;
    }
    const int32_t at = levelDescriptor->Objects.IndexOf(placement);
    // Only a descriptor the list owns is freed.
    if (at >= 0) {
        // Taken out of the list and cleared from the object before the delete, so that neither
        // keeps a pointer to freed memory.
        levelDescriptor->Objects.RemoveAt(at);
        edited.instanceDescriptor = nullptr;
        delete placement;
    }
    return true;
}

} // namespace Game
