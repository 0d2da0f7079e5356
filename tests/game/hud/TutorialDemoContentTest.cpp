// The demo levels' tutorials: level 1's tip list plays every kind, the
// zones of levels 1, 11 and 15 lie over the objects their tips mean, the
// tips that hold every click come before the player's first one and wait
// while the player goes on clicking, switching tips off ends level 1's,
// level 2's night shows which of its trees take orders, and the tutorial's
// pictures load in their sizes on canvases the renderer draws whole.
#include "../support/LevelFixture.h"

#include "buildings/Bridge.h"
#include "buildings/BuildPlace.h"
#include "buildings/Bush.h"
#include "buildings/MainBuilding.h"
#include "buildings/Ruins.h"
#include "buildings/Tree.h"
#include "descriptors/GameObjectEditor.h"
#include "environment/Fire.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/Image.h"
#include "framework/render/SpriteAnimation.h"
#include "gamedata/Player.h"
#include "gui/GUI.h"
#include "gui/PopUpWindow.h"
#include "hud/Bonus.h"
#include "hud/ShopDialog.h"
#include "hud/TutorialItemDemolition.h"
#include "hud/TutorialItemGoals.h"
#include "hud/TutorialManager.h"
#include "hud/TutorialZone.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Wrapper.h"
#include "npcs/Door.h"
#include "npcs/DoorLever.h"
#include "npcs/Gate.h"
#include "npcs/IndianPriest40.h"
#include "objects/Animation.h"
#include "units/marks/Waymark.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using MetadataNative::TutorialTipTrigger;
using MetadataNative::TutorialTipType;

class TutorialDemoContentTest : public leveltest::LevelFixture {
protected:
    static constexpr int32_t kEscape = 27;

    Game::Level& LoadTutorial(int32_t mode, int32_t number = 1)
    {
        HandleOf<Game::Player> player = Game::NewPlayer();
        player->SelectedMode = mode;
        gGame->currentPlayer = player;
        playTutorial = true;
        Game::Level& level = LoadLevel(number);
        Step(3);
        return level;
    }
    static const Game::TutorialZone* Zone(int32_t number)
    {
        for (const Game::TutorialZone* zone : ObjectsOf<Game::TutorialZone>()) {
            if (zone->zoneId == number) {
                return zone;
            }
        }
        return nullptr;
    }
    static bool IsPowerOfTwo(int32_t n) { return n > 0 && (n & (n - 1)) == 0; }
    static Game::TutorialManager& Tips()
    {
        return *Game::ObjectAs<Game::TutorialManager>(Level().tutorial);
    }
    static std::string HeadText()
    {
        const auto* tip = Game::ObjectAs<Game::Metadata::TutorialTip>(Tips().queue.At(0));
        return tip->record->Text.Chars();
    }
    // The tips before the one with the text dropped, and its step made.
    static void SkipTo(const char* text)
    {
        Game::TutorialManager& tips = Tips();
        while (HeadText() != text) {
            tips.queue.RemoveAt(0);
        }
        tips.ShowNext();
    }
    static bool WindowOpen()
    {
        const Game::TutorialItem* item = Tips().current.Get();
        return Tips().IsActive() && item->window && item->window->open;
    }
    // The object of the kind placed at the point.
    static Game::GameObject* PlacedAt(const char* kind, int32_t x, int32_t y)
    {
        for (const Handle& handle : Level().objects) {
            Game::GameObject* object = Game::ObjectOf(handle);
            const Game::GameObjectEditor* placed = object->instanceDescriptor;
            if (object->typeDescriptor != nullptr && placed != nullptr && placed->X == x &&
                placed->Y == y && std::string(object->typeDescriptor->Name.Chars()) == kind) {
                return object;
            }
        }
        return nullptr;
    }
};

TEST_F(TutorialDemoContentTest, TheTipListPlaysEveryKindInAFollowableOrder)
{
    LoadTutorial(Game::Player::Normal);
    const auto& tips = MetadataNative::Metadata::Instance()->Level.Tutorial;
    std::set<TutorialTipType> kinds;
    bool delayedTwo = false;
    bool important = false;
    for (int32_t i = 0; i < tips.Count(); ++i) {
        const MetadataNative::TutorialTipFields& tip = *tips.At(i);
        kinds.insert(tip.Type);
        delayedTwo = delayedTwo || tip.Delay == 2.0f;
        important = important || tip.IsImportant;
        EXPECT_GT(tip.Text.Length(), 0) << "tip " << i;
    }
    for (int32_t kind = 0; kind <= 6; ++kind) {
        EXPECT_EQ(kinds.count(static_cast<TutorialTipType>(kind)), 1u) << "kind " << kind;
    }
    EXPECT_TRUE(delayedTwo);
    EXPECT_FALSE(important) << "switching tips off ends the tutorial";
    // The goals come first, within the first seconds and waiting for nothing.
    EXPECT_EQ(tips.At(0)->Type, TutorialTipType::Goals);
    EXPECT_LT(tips.At(0)->Delay, 5.0f);
    // A click on the build place opens the shop, whose houses tab and log
    // hut follow; the ruins are shown before the button that pulls them down.
    int32_t tab = -1;
    int32_t demolition = -1;
    for (int32_t i = 1; i < tips.Count(); ++i) {
        tab = tips.At(i)->Type == TutorialTipType::ShopTab ? i : tab;
        demolition = tips.At(i)->Type == TutorialTipType::Demolition ? i : demolition;
    }
    ASSERT_GT(tab, 0);
    ASSERT_LT(tab + 1, tips.Count());
    EXPECT_EQ(tips.At(tab - 1)->Type, TutorialTipType::Click);
    EXPECT_EQ(tips.At(tab - 1)->ZoneID, 1);
    EXPECT_EQ(tips.At(tab + 1)->Type, TutorialTipType::ShopItem);
    ASSERT_GT(demolition, 0);
    EXPECT_EQ(tips.At(demolition - 1)->ZoneID, 6);
    EXPECT_EQ(tips.At(demolition - 1)->Trigger, TutorialTipTrigger::BuildingCanDemolish);
    const auto* tutorial = Game::ObjectAs<Game::TutorialManager>(Level().tutorial);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->queue.Count(), tips.Count()) << "all queued, none skipped yet";
}

TEST_F(TutorialDemoContentTest, EachZoneFindsTheObjectItsTipMeans)
{
    struct Case {
        int32_t mode;
        int32_t zone;
        std::function<bool(const Game::GameObject&)> intended;
        const char* what;
        int32_t level = 1;
    };
    const auto lever = [](bool quest) {
        return [quest](const Game::GameObject& o) {
            const auto* found = dynamic_cast<const Game::DoorLever*>(&o);
            return found != nullptr && found->questLever == quest;
        };
    };
    const Case cases[] = {
        {Game::Player::Normal, 1,
         [](const Game::GameObject& o) {
             const auto* place = dynamic_cast<const Game::BuildPlace*>(&o);
             return place != nullptr && place->empty;
         },
         "the empty build place"},
        {Game::Player::Normal, 2,
         [](const Game::GameObject& o) { return dynamic_cast<const Game::Tree*>(&o) != nullptr; },
         "a tree"},
        {Game::Player::Normal, 3,
         [](const Game::GameObject& o) { return dynamic_cast<const Game::Bonus*>(&o) != nullptr; },
         "a bonus"},
        {Game::Player::Normal, 4,
         [](const Game::GameObject& o) { return dynamic_cast<const Game::Bridge*>(&o) != nullptr; },
         "the bridge"},
        {Game::Player::Normal, 5,
         [](const Game::GameObject& o) { return dynamic_cast<const Game::Bush*>(&o) != nullptr; },
         "a bush"},
        {Game::Player::Normal, 6,
         [](const Game::GameObject& o) {
             const auto* place = dynamic_cast<const Game::BuildPlace*>(&o);
             return dynamic_cast<const Game::Ruins*>(&o) != nullptr ||
                    (place != nullptr && !place->empty);
         },
         "the ruins or the place they stand on"},
        {Game::Player::Normal, 7,
         [](const Game::GameObject& o) {
             return dynamic_cast<const Game::Waymark*>(&o) != nullptr;
         },
         "the far waymark"},
        {Game::Player::Relax, 3,
         [](const Game::GameObject& o) { return dynamic_cast<const Game::Bonus*>(&o) != nullptr; },
         "a bonus in relax mode"},
        {Game::Player::Hardcore, 3,
         [](const Game::GameObject& o) { return dynamic_cast<const Game::Bonus*>(&o) != nullptr; },
         "a bonus in hardcore mode"},
        {Game::Player::Normal, 1,
         [](const Game::GameObject& o) {
             return dynamic_cast<const Game::IndianPriest40*>(&o) != nullptr;
         },
         "the keep's priest", 11},
        {Game::Player::Normal, 2, lever(false), "the gateway's lever", 11},
        {Game::Player::Normal, 3,
         [](const Game::GameObject& o) {
             const auto* door = dynamic_cast<const Game::Door*>(&o);
             return door != nullptr && door->broken;
         },
         "the jammed gate", 11},
        {Game::Player::Normal, 4,
         [](const Game::GameObject& o) {
             return dynamic_cast<const Game::MainBuilding*>(&o) != nullptr;
         },
         "the keep's hall", 11},
        {Game::Player::Normal, 5, lever(true), "the quest lever", 11},
        {Game::Player::Normal, 1,
         [](const Game::GameObject& o) {
             const auto* fire = dynamic_cast<const Game::Fire*>(&o);
             return fire != nullptr && fire->selectable;
         },
         "the hamlet's square fire", 15},
    };
    for (const Case& c : cases) {
        LoadTutorial(c.mode, c.level);
        const Game::TutorialZone* zone = Zone(c.zone);
        ASSERT_NE(zone, nullptr) << c.what;
        const Game::GameObject* target = Game::ObjectOf(zone->FindTarget());
        ASSERT_NE(target, nullptr) << c.what;
        EXPECT_TRUE(c.intended(*target)) << c.what;
    }
}

TEST_F(TutorialDemoContentTest, ThePicturesLoadInTheirSizesOnPowerOfTwoCanvases)
{
    struct Case {
        const char* path;
        float width;
        float height;
    };
    const Case cases[] = {
        {"data\\images\\gui\\tutorial\\arrow", 48, 60},
        {"data\\images\\gui\\tutorial\\time_bar", 256, 32},
        {"data\\images\\gui\\tutorial\\shop_tab_shadow", 128, 64},
        {"data\\images\\gui\\tutorial\\shop_item_tutorial_corner", 32, 32},
        {"data\\images\\gui\\tutorial\\shop_item_tutorial_border", 32, 8},
        {"data\\images\\gui\\tutorial\\light_circle", 64, 192},
        {"data\\images\\gui\\tutorial\\light_circle_big", 64, 384},
        {"data\\images\\gui\\tutorial\\light_circle_shadow", 64, 64},
        {"data\\images\\gui\\tutorial\\light_circle_shadow_big", 128, 128},
        {"data\\images\\gui\\load_button\\tutor", 80, 80},
        {"data\\images\\gui\\tutorial\\close_button\\normal", 0, 0},
    };
    LoadTutorial(Game::Player::Normal);
    for (const Case& c : cases) {
        const HandleOf<Game::Animation> picture = Game::NewAnimation(c.path);
        ASSERT_TRUE(picture->sprite) << c.path;
        if (c.width > 0.0f) {
            EXPECT_EQ(picture->GetWidth(), c.width) << c.path;
            EXPECT_EQ(picture->GetHeight(), c.height) << c.path;
        }
        SpriteAnimation& sprite = *picture->sprite.Get();
        const EngineRef<Image> image = sprite.GetImage(sprite.frames.At(0).At(0).image);
        EXPECT_TRUE(IsPowerOfTwo(image->width) && IsPowerOfTwo(image->height))
            << c.path << ": " << image->width << " x " << image->height;
    }
}

TEST_F(TutorialDemoContentTest, TheTreeTipEndsWithAClickOnItsOak)
{
    WriteLevelMetadata(
        1,
        R"(<list name="Tutorial"><field><simplefield name="Text" value="tutorial_01_wood"/>)"
        R"(<simplefield name="Type" value="Click"/><simplefield name="ZoneID" value="2"/></field></list>)");
    playTutorial = true;
    LoadLevel(1);
    auto& tips = *Game::ObjectAs<Game::TutorialManager>(Level().tutorial);
    ASSERT_TRUE(StepUntil(120, [&] { return tips.IsActive(); }));
    Step(30);
    auto* tree = Game::ObjectAs<Game::MapObject>(tips.Target());
    ASSERT_NE(tree, nullptr);
    ClickCentre(*tree);
    Step(3);
    EXPECT_GE(tree->workProgress, 0.0f);
    EXPECT_FALSE(tips.IsActive());
}

// The gate's tip tells of the two settlers it takes while the player still
// has one, not once the gate can be clicked.
TEST_F(TutorialDemoContentTest, TheGreatGatesTipComesBeforeThePlayerCanTryIt)
{
    LoadTutorial(Game::Player::Normal);
    Game::TutorialManager& tips = Tips();
    SkipTo("tutorial_01_gate");
    ASSERT_GT(tips.queue.Count(), 1);
    ASSERT_TRUE(StepUntil(150, [&] { return tips.IsActive(); }));
    const auto* gate = Game::ObjectAs<Game::Gate>(tips.Target());
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->reachable);
    tips.current->Close();
    ASSERT_TRUE(StepUntil(60, [&] { return HeadText() == "bonus tip"; }));
}

// The great gate's tip, which tells of the extra worker, comes whatever the
// player did first: the shop's steps go with the build place's tip he shut,
// and the tips on the work he did before their turn (the bridge, the ruins
// and the pickaxe, the sign) stay away. The gate then refuses its one
// settler for too few workers, not for busy ones.
TEST_F(TutorialDemoContentTest, TheGreatGatesTipComesWhateverThePlayerDidFirst)
{
    LoadTutorial(Game::Player::Normal);
    Level().SetAllResources(100);
    Game::TutorialManager& tips = Tips();
    SkipTo("tutorial_01_build_place");
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, WindowOpen));
    ClickCentre(*tips.current->window->closeButton);
    int moves = 0;
    // The player works on: his pointer never rests, so no tip opens meanwhile.
    const auto workUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 40 * kStepsPerSecond && !done(); ++i) {
            MoveTo(500 + ++moves % 2, 300);
            Step();
            ASSERT_FALSE(tips.IsActive()) << HeadText();
        }
        ASSERT_TRUE(done());
    };
    Game::Bridge& bridge = *ObjectsOf<Game::Bridge>().at(0);
    ClickTouchCentre(bridge);
    workUntil([&] { return bridge.goalLink.IsNull(); });
    const Game::GUI& hud = *Game::ObjectAs<Game::GUI>(Level().hud);
    ClickCentre(*hud.demolitionButton);
    ClickTouchCentre(*ObjectsOf<Game::Ruins>().at(0));
    workUntil([] { return ObjectsOf<Game::Ruins>().empty(); });
    auto* sign = Game::ObjectAs<Game::Waymark>(Zone(7)->FindTarget());
    ASSERT_NE(sign, nullptr);
    ClickTouchCentre(*sign);
    workUntil([&] { return sign->goalLink.IsNull(); });

    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return tips.IsActive(); }));
    EXPECT_EQ(HeadText(), "tutorial_01_gate");
    auto* gate = Game::ObjectAs<Game::Gate>(tips.Target());
    ASSERT_NE(gate, nullptr);
    Step(kStepsPerSecond);
    ClickTouchCentre(*gate);
    EXPECT_FALSE(tips.IsActive()) << "the click on the gate answered its tip";
    EXPECT_LT(gate->workProgress, 0.0f) << "one settler cannot open it";
    ASSERT_TRUE(gate->noUnitsPopUp);
    const Handle text = gate->noUnitsPopUp->rows.At(0).At(0);
    EXPECT_TRUE(Shows(text, u"Not enough workers"));
}

// A log hut bought on the build place before its tip came takes the tip, as
// the place's building; shut, it takes the shop's steps with it, since no
// shop opens for that place any more, and the tutorial goes on to the bridge
// (and later to the great gate) instead of waiting for a shop for good.
TEST_F(TutorialDemoContentTest, TheShopsStepsGoWithAPlaceBuiltOnBeforeItsTip)
{
    LoadTutorial(Game::Player::Normal);
    Level().SetAllResources(100);
    Game::TutorialManager& tips = Tips();
    auto* place = Game::ObjectAs<Game::BuildPlace>(Zone(1)->FindTarget());
    ASSERT_NE(place, nullptr);
    ClickTouchCentre(*place);
    const Game::ShopDialog& shop = *Game::ObjectAs<Game::GUI>(Level().hud)->shopDialog;
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return shop.fade >= 1.0f; }));
    const Game::GameObject& hut = *Game::ObjectOf(shop.tabControl->selected->children.items.At(0));
    PointAndClick(static_cast<int>(shop.x + hut.x + hut.w / 2),
                  static_cast<int>(shop.y + hut.y + hut.h / 2));
    ASSERT_FALSE(place->empty) << "the hut was bought";
    SkipTo("tutorial_01_build_place");
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, WindowOpen));
    EXPECT_EQ(Game::ObjectAs<Game::MapObject>(tips.Target())->BuildPlaceUnder(), place);
    ClickCentre(*tips.current->window->closeButton);
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [] { return HeadText() != "tutorial_01_build_place"; }));
    EXPECT_EQ(HeadText(), "tutorial_01_bridge");
}

// Level 18's pickaxe tip stays away once the player has pulled the ruins down
// with the pickaxe before the ruins' tip came; so does the ruins' own tip.
TEST_F(TutorialDemoContentTest, LevelEighteensPickaxeTipStaysAwayOnceItHasBeenUsed)
{
    LoadTutorial(Game::Player::Normal, 18);
    Game::TutorialManager& tips = Tips();
    const Game::GUI& hud = *Game::ObjectAs<Game::GUI>(Level().hud);
    ClickCentre(*hud.demolitionButton);
    ClickTouchCentre(*ObjectsOf<Game::Ruins>().at(0));
    for (int i = 0; i < 10 * kStepsPerSecond && tips.queue.Count() > 0; ++i) {
        Step();
        ASSERT_FALSE(tips.IsActive()) << HeadText() << " opened";
    }
    EXPECT_EQ(tips.queue.Count(), 0);
}

// Closing the oak's tip with its cross leaves the next click to the player:
// the berries' tip waits for a moment without presses, so the click on the
// build place opens the shop, and the tip comes once the shop is shut.
TEST_F(TutorialDemoContentTest, TheNextTipWaitsWhileThePlayerGoesOnClicking)
{
    LoadTutorial(Game::Player::Normal);
    Game::TutorialManager& tips = Tips();
    SkipTo("tutorial_01_tree");
    ASSERT_TRUE(StepUntil(150, WindowOpen));
    ClickCentre(*tips.current->window->closeButton);
    ASSERT_TRUE(StepUntil(30, [] { return HeadText() == "tutorial_01_bush"; }));
    Game::GameObject* place = Game::ObjectOf(Zone(1)->FindTarget());
    ASSERT_NE(place, nullptr);
    ClickTouchCentre(*place);
    const Game::GUI& hud = *Game::ObjectAs<Game::GUI>(Level().hud);
    EXPECT_TRUE(hud.shopDialog->shown) << "the click was the player's";
    EXPECT_FALSE(tips.IsActive());
    gGame->OnKeyDown(kEscape, 0);
    ASSERT_FALSE(hud.shopDialog->shown);
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, WindowOpen));
    EXPECT_EQ(HeadText(), "tutorial_01_bush");
}

// Nor does a tip open under the pointer's work: while the player moves the
// pointer to the bridge the oak's tip waits, so that his click on the bridge
// is his; it opens once he has rested a moment.
TEST_F(TutorialDemoContentTest, TheOaksTipWaitsWhileThePointerWorks)
{
    LoadTutorial(Game::Player::Normal);
    Level().SetAllResources(100);
    Game::TutorialManager& tips = Tips();
    SkipTo("tutorial_01_tree");
    Game::Bridge& bridge = *ObjectsOf<Game::Bridge>().at(0);
    for (int i = 0; i < 3 * kStepsPerSecond; ++i) {
        MoveTo(100 + i * 4, 300);
        Step();
        ASSERT_FALSE(tips.IsActive()) << "opened at step " << i;
    }
    ClickTouchCentre(bridge);
    EXPECT_GE(bridge.workProgress, 0.0f) << "the click was the player's";
    int rest = 0;
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] {
        ++rest;
        return tips.IsActive();
    }));
    EXPECT_GT(rest * kDt, 1.4f);
    EXPECT_EQ(HeadText(), "tutorial_01_tree");
}

// On hardcore the hall's stock already holds the wood the build place's tip
// waits for; "Don't show tips" ticked on the first tip ends the tutorial:
// no later tip shows and the star clock runs on.
TEST_F(TutorialDemoContentTest, DontShowTipsEndsLevelOnesTutorial)
{
    LoadTutorial(Game::Player::Hardcore);
    Game::TutorialManager& tips = Tips();
    ASSERT_TRUE(StepUntil(150, WindowOpen));
    Step(10);
    Game::PopUpWindow& window = *tips.current->window;
    ASSERT_GT(window.controls.Count(), 0);
    ClickCentre(*Game::ObjectOf(window.controls.At(0)));
    ASSERT_FALSE(Game::ObjectAs<Game::Player>(gGame->currentPlayer)->ShowTips);
    ClickCentre(*window.closeButton);
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [] { return HeadText() != "tutorial_01_goals"; }));
    const float clock = Level().elapsed;
    for (int i = 0; i < 5 * kStepsPerSecond; ++i) {
        Step();
        ASSERT_FALSE(tips.current && tips.current->window) << HeadText() << " opened";
    }
    EXPECT_EQ(HeadText(), "tutorial_01_bridge")
        << "the build place's tip passed too, and the shop's steps with it";
    EXPECT_GT(Level().elapsed - clock, 4.9f);
}

// Level 3's ruins tip and the demolition button's, which takes no click but
// the button's, are over before the player's first click on the wood.
TEST_F(TutorialDemoContentTest, LevelThreesHoldingTipsOpenAsTheLevelDoes)
{
    LoadTutorial(Game::Player::Normal, 3);
    Game::TutorialManager& tips = Tips();
    ASSERT_TRUE(StepUntil(30, [&] { return tips.IsActive(); }));
    EXPECT_EQ(HeadText(), "tutorial_03_ruins");
    tips.current->Close();
    ASSERT_TRUE(StepUntil(60, [&] { return tips.IsActive(); }));
    EXPECT_NE(Game::ObjectAs<Game::TutorialItemDemolition>(tips.current), nullptr);
}

// Repairs in stages are told of on the goals as the level opens, before the
// first stage leaves its goal at nought.
TEST_F(TutorialDemoContentTest, StagedRepairsAreToldOfAsTheLevelOpens)
{
    for (const int32_t number : {4, 16}) {
        LoadTutorial(Game::Player::Normal, number);
        Game::TutorialManager& tips = Tips();
        ASSERT_TRUE(StepUntil(30, [&] { return tips.IsActive(); })) << "level " << number;
        EXPECT_NE(Game::ObjectAs<Game::TutorialItemGoals>(tips.current), nullptr);
        EXPECT_EQ(HeadText(),
                  (number < 10 ? "tutorial_0" : "tutorial_") + std::to_string(number) + "_stages");
    }
}

// Level 2's night: the firs of the wood, lit by its watch fire, take the
// pointer, the snow-laden trees and the nest in the dark do not; the tip
// points at a fir to fell, not at a fire.
TEST_F(TutorialDemoContentTest, LevelTwosNightLetsOnlyWhatItLightsTakeOrders)
{
    LoadTutorial(Game::Player::Normal, 2);
    ASSERT_TRUE(StepUntil(30, [] { return Tips().IsActive(); })) << "before the first click";
    Step(150);
    struct Case {
        const char* kind;
        int32_t x;
        int32_t y;
        bool lit;
    };
    const Case cases[] = {
        {"Objects\\Trees\\BlueFir", -10, 60, true},
        {"Objects\\Trees\\BlueFir", 40, 190, true},
        {"Objects\\Trees\\Pine", 96, 40, true},
        {"Objects\\Trees\\Pine", 230, 50, true},
        {"Objects\\Trees\\FruitTree", 820, 50, true},
        {"Objects\\Trees\\BlueFirWinter", -100, 480, false},
        {"Objects\\Trees\\OakWinter", 1050, 420, false},
        {"Objects\\Trees\\Tree4Winter", 1080, 300, false},
        {"Objects\\Trees\\PineWinter", 1030, 200, false},
        {"Objects\\nest", 940, 150, false},
    };
    Game::TutorialManager& tips = Tips();
    ASSERT_TRUE(tips.IsActive());
    const auto* fir = Game::ObjectAs<Game::Tree>(tips.Target());
    ASSERT_NE(fir, nullptr);
    EXPECT_TRUE(fir->acceptsTouch);
    // Its window stays clear of the bonus buttons and goals at the foot.
    Step(30);
    const Game::GameObject* window = Game::ObjectOf(tips.current->window);
    ASSERT_NE(window, nullptr);
    EXPECT_LE(window->y + window->h, 660.0f);
    tips.current->Close();
    Step(60);
    for (const Case& c : cases) {
        Game::GameObject* object = PlacedAt(c.kind, c.x, c.y);
        ASSERT_NE(object, nullptr) << c.kind << " at " << c.x << "," << c.y;
        MoveTo(static_cast<int>(object->x + object->w / 2),
               static_cast<int>(object->y + object->h * 0.5f));
        Step();
        EXPECT_EQ(Game::ObjectOf(Level().hovered) == object, c.lit)
            << c.kind << " at " << c.x << "," << c.y;
    }
}

} // namespace
