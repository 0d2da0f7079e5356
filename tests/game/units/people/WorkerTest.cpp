// The settler's poses, frame times, balloon drawing numbers and the main
// building's door on a level.
#include "../../objects/MapObjectLevel.h"

#include "buildings/MainBuilding.h"
#include "flow/GameplayFactors.h"
#include "objects/Animation.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

#include <utility>

namespace mapobjecttest {
namespace {

// The level keeps its own objects here, and the tests mostly call the unit's methods directly and
// read its animation sets, without walking it anywhere.
class WorkerTest : public MapObjectLevel {
protected:
    void SetUp() override
    {
        MapObjectLevel::SetUp();
        OpenWalkMap();
        unit = New<Game::Worker>();
        Game::GameScreen::Add(gGame->currentLevel, unit);
    }

    void TearDown() override
    {
        // The walk speed set by the frame time test is global and must not reach the next test.
        Game::ResetGameplayFactors();
        unit = {}; // its effects go before the particle library does
        MapObjectLevel::TearDown();
    }

    HandleOf<Game::Worker> unit;
};

TEST_F(WorkerTest, RunAndCarryFramesFollowTheWalkSpeed)
{
    for (const float speed : {175.0f, 245.0f}) {
        Game::WorkerWalkSpeed = speed;
        // The frame times are worked out in this call, so it has to follow the change of the
        // global speed. At 175 a frame lasts 0.05 s, at 245 about 0.0357 s: faster feet for a
        // faster walk.
        unit->UpdateWalkSpeed();
        EXPECT_NEAR(unit->runSet->Slot(2)->frameTime, 175.0f / speed * 0.05f, 1e-6f);
        EXPECT_NEAR(unit->carrySet->Slot(6)->frameTime, 175.0f / speed * 0.05f, 1e-6f);
    }
}

// Every pose of the built data, in all eight directions, with the frames the
// game listens for, each cut from inside a picture that exists.
TEST_F(WorkerTest, EveryPoseHasItsFramesInEveryDirection)
{
    // The numbers are lower limits, so a pose may have more frames than listed but not fewer.
    const std::pair<const char*, int32_t> minimumFrames[] = {
        {"idle", 1},  {"move", 8},   {"carry", 8},  {"build", 10}, {"demolish", 10}, {"action", 10},
        {"axe", 10},  {"pick", 10},  {"talk", 10},  {"wait", 10},  {"boat", 10},     {"water", 20},
        {"sword", 2}, {"happy1", 2}, {"happy2", 2}, {"air", 2},    {"ferry", 1},     {"roll", 2}};
    for (const auto& [action, frames] : minimumFrames) {
        Handle found;
        // A missing name ends the test here, before the empty handle could be used as a set.
        ASSERT_TRUE(unit->animations.Find(String(action), found)) << action;
        const HandleOf<Game::OrientedAnimation> set(found);
        for (int32_t direction = 0; direction < Game::OrientedAnimation::kDirections; ++direction) {
            const Game::Animation* slot = set->Slot(direction);
            ASSERT_TRUE(slot != nullptr && slot->sprite) << action << " " << direction;
            EXPECT_GE(slot->sprite->FrameCount(), frames) << action << " " << direction;
            for (SpriteFrame& frame : slot->sprite->frames) {
                for (AnimationSprite& sprite : frame) {
                    const SpriteImage picture = slot->sprite->GetSpriteImage(sprite);
                    ASSERT_TRUE(picture.image) << action << " image " << int(sprite.image);
                    // The source rectangle is measured in shares of the picture: x 0.75 with width
                    // 0.25 ends at 1.0 and just fits, anything more would read past the edge.
                    EXPECT_LE(picture.source.x + picture.source.width, 1.0f) << action;
                    EXPECT_LE(picture.source.y + picture.source.height, 1.0f) << action;
                }
            }
        }
    }
    // The empty boat is a set of its own and not one of the actions in the table, so it is looked
    // at separately.
    EXPECT_TRUE(unit->emptyBoatSet->Slot(6)->sprite);
}

// The axe swing is drawn, and is not the walk: the two frames differ.
TEST_F(WorkerTest, TheAxePoseIsNotTheWalk)
{
    unit->outside = true;
    unit->SetPosition({400.0f, 300.0f});
    Step();
    // The set is swapped by hand and drawn with no level step in between, so the pose is what
    // differs between the two pictures.
    auto drawnAs = [&](const char* action) {
        Handle set;
        unit->animations.Find(String(action), set);
        unit->animationSet = HandleOf<Game::OrientedAnimation>(set);
        // Both poses face the same way; a turn alone would already change the pixels.
        unit->animationSet->currentDirection = 2;
        return DrawFrame();
    };
    const platform::PixelImage walk = drawnAs("move");
    const platform::PixelImage axe = drawnAs("axe");
    // The loop below indexes both pictures with one counter, so their sizes must agree first.
    ASSERT_EQ(walk.rgba.size(), axe.rgba.size());
    int32_t differing = 0;
    for (size_t i = 0; i < walk.rgba.size(); i += 4) {
        // Four bytes make a pixel, and a pixel counts once if its red or green differs; a change
        // in blue or alpha alone is not counted.
        differing += walk.rgba[i] != axe.rgba[i] || walk.rgba[i + 1] != axe.rgba[i + 1] ? 1 : 0;
    }
    EXPECT_GT(differing, 50);
}

TEST_F(WorkerTest, WaterSetsMirrorTheWestSideEastward)
{
    for (int32_t i = 0; i < 8; ++i) {
        ASSERT_NE(unit->boatSet->Slot(i), nullptr) << i;
        // Slots 1 to 3 are drawn mirrored and need no pictures of their own: slot 1 shares its
        // sprite with slot 7, as checked below.
        EXPECT_EQ(unit->boatSet->Slot(i)->mirrorX, i >= 1 && i <= 3) << i;
    }
    EXPECT_EQ(unit->boatSet->Slot(1)->sprite.Get(), unit->boatSet->Slot(7)->sprite.Get());
    EXPECT_EQ(unit->airSet->Slot(3)->playMode, Game::Animation::PingPong);
}

TEST_F(WorkerTest, BalloonGrowsBySineAndFadesBySquare)
{
    EXPECT_EQ(Game::Worker::BalloonScale(0.0f), 0.0f);
    // The scale follows the sine of a quarter turn, so half full gives sin(45°) = 0.7071, already
    // well over half the size.
    EXPECT_NEAR(Game::Worker::BalloonScale(0.5f), 0.70710678f, 1e-6f);
    EXPECT_EQ(Game::Worker::BalloonScale(1.0f), 1.0f);
    // The square of 0.5 is 0.25, and 0.25 * 255 = 63.75 is cut to 63, not rounded to 64.
    EXPECT_EQ(Game::Worker::BalloonAlpha(0.5f), 63);
    EXPECT_EQ(Game::Worker::BalloonAlpha(1.0f), 255);
}

TEST_F(WorkerTest, TheDoorOpensForAnyTargetAndClosesOnlyAtHomeWithoutWorkBonus)
{
    HandleOf<Game::MainBuilding> home = Put<Game::MainBuilding>({100.0f, 100.0f, 40.0f, 40.0f});
    Level().mainBuilding = home;
    HandleOf<Clickable> other = Put<Clickable>({400.0f, 100.0f, 10.0f, 10.0f});
    // The task leads to another object, yet the door that opens is the main building's.
    HandleOf<Game::Task> out = New<Game::Task>(Handle(unit), Handle(other));
    unit->LeaveMainBuilding(out);
    EXPECT_TRUE(unit->outside);
    EXPECT_TRUE(home->doorOpen);
    EXPECT_EQ(Played("building_ppl_out"), 1);
    // After 0.2 s the door is still open, so opening it again just restarts its time in full. The
    // 0.6 s that follow are enough to use that time up.
    home->Update(0.2f);
    home->OpenDoor();
    EXPECT_EQ(Played("building_ppl_out"), 1) << "a door held open makes no second sound";
    EXPECT_EQ(home->doorTimer, Game::MainBuilding::kDoorTime);
    home->Update(0.6f);
    EXPECT_LE(home->doorTimer, 0.0f);
    home->OpenDoor();
    EXPECT_EQ(Played("building_ppl_out"), 2) << "once its time ran out it sounds again";

    // Its target is the main building as well, but the work bonus keeps the unit outside. The
    // plain task after it differs in that one field and takes the unit in.
    HandleOf<Game::Task> upgrade = New<Game::Task>(Handle(unit), Handle(home));
    upgrade->usesWorkBonus = 1;
    unit->EnterMainBuilding(upgrade);
    EXPECT_TRUE(unit->outside);
    HandleOf<Game::Task> back = New<Game::Task>(Handle(unit), Handle(home));
    unit->EnterMainBuilding(back);
    EXPECT_FALSE(unit->outside);
    EXPECT_EQ(home->doorTimer, Game::MainBuilding::kDoorTime);
}

} // namespace
} // namespace mapobjecttest
