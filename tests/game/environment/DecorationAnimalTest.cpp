// The decorative animals that stay on their spot: the draws of their set-up
// in order, the elk's and goose's idle-or-action rule, the jumping stoat's
// idle test in every frame, the eagle moved on without a rewind, and the
// variants without pictures that the factory refuses.
#include "LivingDecorationLevel.h"

#include "environment/DecorationEagleNest.h"
#include "environment/DecorationElk.h"
#include "environment/DecorationGoose.h"
#include "environment/DecorationJumpingStoat.h"
#include "framework/media/Resources.h"
#include "npcs/DecorationNPC.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using livingtest::LivingDecorationLevel;

class DecorationAnimalTest : public LivingDecorationLevel {};

TEST_F(DecorationAnimalTest, SetUpDrawsInTheTablesOrder)
{
    float idle = 0.0f;
    float phase = 0.0f;
    float look = 0.0f;
    float shake = 0.0f;
    // The same four draws are made here first, so the elk matches only if its set-up makes them in
    // this order. Three share one range, so swapping them would still give plausible frame times,
    // and only the comparison field by field shows it.
    Peek([&] {
        idle = Random::Float(0.075f, 0.1f);
        phase = Random::Float(0.0f, 4.0f);
        look = Random::Float(0.075f, 0.1f);
        shake = Random::Float(0.075f, 0.1f);
    });
    const auto* elk = Make<Game::DecorationElk>("Objects\\Decorations\\Elk");
    ASSERT_NE(elk, nullptr);
    EXPECT_FLOAT_EQ(elk->idle->frameTime, idle);
    EXPECT_FLOAT_EQ(elk->idle->elapsed, phase) << "the phase right after the idle frame time";
    EXPECT_FLOAT_EQ(elk->look->frameTime, look);
    EXPECT_FLOAT_EQ(elk->shake->frameTime, shake);
    EXPECT_EQ(elk->current.Get(), elk->idle.Get());
    EXPECT_EQ(elk->look->elapsed, 0.0f);

    float stoatIdle = 0.0f;
    float stoatLook = 0.0f;
    float stoatJump = 0.0f;
    float idleTime = 0.0f;
    // The stoat draws its three frame times first and its idle time last, with no draw for a start
    // phase in between.
    Peek([&] {
        stoatIdle = Random::Float(0.075f, 0.1f);
        stoatLook = Random::Float(0.075f, 0.1f);
        stoatJump = Random::Float(0.075f, 0.1f);
        idleTime = Random::Float(3.0f, 10.0f);
    });
    const auto* stoat = Make<Game::DecorationJumpingStoat>("Objects\\Decorations\\Stoat2");
    ASSERT_NE(stoat, nullptr);
    EXPECT_FLOAT_EQ(stoat->idle->frameTime, stoatIdle);
    EXPECT_FLOAT_EQ(stoat->look->frameTime, stoatLook) << "look before jump";
    EXPECT_FLOAT_EQ(stoat->jump->frameTime, stoatJump);
    EXPECT_FLOAT_EQ(stoat->idleTime, idleTime);
    EXPECT_EQ(stoat->idle->elapsed, 0.0f) << "no start phase";

    // The eagle's fixed slower frame times, then its first choice moved on.
    NextIntIs(0, 12, 3);
    // The eagle's choice is pinned to 3, which keeps it idle. The rehearsal has to spend that
    // integer draw too, although its result is dropped, because the amount moved is the next
    // number in the sequence.
    float moved = 0.0f;
    Peek([&] {
        Random::Int(0, 12);
        moved = Random::Float(0.0f, 3.0f);
    });
    const auto* eagle = Make<Game::DecorationEagleNest>("Objects\\Decorations\\EagleNest");
    ASSERT_NE(eagle, nullptr);
    EXPECT_FLOAT_EQ(eagle->idle->frameTime, 0.15f);
    EXPECT_FLOAT_EQ(eagle->happy->frameTime, 0.125f);
    EXPECT_EQ(eagle->current.Get(), eagle->idle.Get());
    EXPECT_FLOAT_EQ(eagle->idle->elapsed, moved);
}

TEST_F(DecorationAnimalTest, EachGooseShowsItsVariantsPictures)
{
    for (const char* name : {"Objects\\Decorations\\Goose1", "Objects\\Decorations\\Goose2"}) {
        const auto* goose = Make<Game::DecorationGoose>(name);
        ASSERT_NE(goose, nullptr) << name;
        // Variant 0 goes with the folder goose1, so the folder's number is not the variant's.
        const std::string folder = std::string("data\\images\\objects\\decorations\\gooses\\") +
                                   (goose->typeDescriptor->Variant == 0 ? "goose1" : "goose2");
        EXPECT_EQ(goose->flitter->sprite,
                  Resources::GetSpriteAnimation(String((folder + "\\flitter").c_str())))
            << name;
    }
}

// At an idle cycle's end the draw chooses; an action always returns to idle;
// whatever comes next starts from its first frame.
TEST_F(DecorationAnimalTest, TheElkChoosesAtEachIdleCyclesEnd)
{
    auto* elk = Make<Game::DecorationElk>("Objects\\Decorations\\Elk");
    ASSERT_NE(elk, nullptr);
    // Indexed by the draw from 0 to 5: three outcomes stay idle, two shake and one looks.
    const Game::Animation* expected[] = {elk->idle.Get(),  elk->idle.Get(),  elk->idle.Get(),
                                         elk->shake.Get(), elk->shake.Get(), elk->look.Get()};
    for (int32_t draw = 0; draw <= 5; ++draw) {
        elk->current = elk->idle;
        // Idle is put just short of its cycle's end so that the single update below crosses it.
        // The draw is fixed last, right before the update that uses it.
        BeforeCycleEnd(*elk->idle);
        NextIntIs(0, 5, draw);
        elk->Update(kDt);
        EXPECT_EQ(elk->current.Get(), expected[draw]) << draw;
        // Draws 0 to 2 pick idle again, and even then it is rewound: time left over past the
        // cycle's end is not carried into the next play.
        EXPECT_EQ(elk->current->elapsed, 0.0f) << draw;
        EXPECT_EQ(elk->current->frame, 0) << draw;

        if (draw < 3) {
            continue;
        }
        BeforeCycleEnd(*elk->current);
        // Equal generator states before and after the update prove that no number was drawn,
        // whatever its value would have been.
        const uint32_t state = RandomState();
        elk->Update(kDt);
        EXPECT_EQ(elk->current.Get(), elk->idle.Get()) << draw;
        EXPECT_EQ(elk->idle->elapsed, 0.0f) << draw;
        EXPECT_EQ(RandomState(), state) << "an action's end draws nothing";
    }
}

TEST_F(DecorationAnimalTest, TheJumpingStoatTestsItsIdleTimeEveryFrame)
{
    auto* stoat = Make<Game::DecorationJumpingStoat>("Objects\\Decorations\\Stoat2");
    ASSERT_NE(stoat, nullptr);
    stoat->idleTime = 0.5f;
    // In the middle of a cycle the clip's end cannot trigger a choice, so what happens here
    // depends on the idle time alone.
    MidCycle(*stoat->idle);
    const float before = stoat->idle->elapsed;
    const uint32_t state = RandomState();
    stoat->Update(kDt);
    EXPECT_EQ(RandomState(), state) << "no draw while idle time is left";
    EXPECT_FLOAT_EQ(stoat->idle->elapsed, before + kDt);

    // Out of idle time: draws that keep it idle restart the idle play in
    // frames in a row.
    stoat->idleTime = 0.0f;
    // The idle time was set to zero once, before the loop, so choosing idle does not renew it and
    // the next frame draws again. Going back to mid-cycle in each pass makes the rewind visible.
    for (int frame = 0; frame < 3; ++frame) {
        MidCycle(*stoat->idle);
        NextIntIs(0, 5, frame);
        stoat->Update(kDt);
        EXPECT_EQ(stoat->current.Get(), stoat->idle.Get()) << frame;
        EXPECT_EQ(stoat->idle->elapsed, 0.0f) << frame;
    }
    NextIntIs(0, 5, 5);
    stoat->Update(kDt);
    EXPECT_EQ(stoat->current.Get(), stoat->jump.Get());
    EXPECT_EQ(stoat->jump->elapsed, 0.0f);

    // The jump's end: back to idle without a rewind, with a new idle time.
    MidCycle(*stoat->idle);
    // The idle clip stands still while the jump plays and resumes from this point, unlike the
    // elk's, which is rewound on return.
    const float idleAt = stoat->idle->elapsed;
    BeforeCycleEnd(*stoat->jump);
    float idleTime = 0.0f;
    Peek([&] { idleTime = Random::Float(3.0f, 10.0f); });
    stoat->Update(kDt);
    EXPECT_EQ(stoat->current.Get(), stoat->idle.Get());
    EXPECT_EQ(stoat->idle->elapsed, idleAt);
    EXPECT_FLOAT_EQ(stoat->idleTime, idleTime);

    // The jump's end has refilled the idle time with 3 to 10 seconds, so it must be emptied again
    // before the next update will choose. Of the draws tried, 0 to 2 idle, 3 looks and 5 jumps.
    NextIntIs(0, 5, 3);
    stoat->idleTime = 0.0f;
    stoat->Update(kDt);
    EXPECT_EQ(stoat->current.Get(), stoat->look.Get());
}

TEST_F(DecorationAnimalTest, TheEagleMovesOnWithoutARewind)
{
    auto* eagle = Make<Game::DecorationEagleNest>("Objects\\Decorations\\EagleNest");
    ASSERT_NE(eagle, nullptr);
    // The two ends of the range: 0 picks idle and 12 picks happy.
    for (const int32_t draw : {0, 12}) {
        Game::Animation& next = draw == 12 ? *eagle->happy : *eagle->idle;
        // A start other than zero tells adding from setting: with a draw of 1.2 the clip must
        // stand at 1.9, not at 1.2.
        next.elapsed = 0.7f;
        NextIntIs(0, 12, draw);
        float moved = 0.0f;
        Peek([&] {
            Random::Int(0, 12);
            moved = Random::Float(0.0f, 3.0f);
        });
        eagle->PickAction();
        EXPECT_EQ(eagle->current.Get(), &next) << draw;
        EXPECT_FLOAT_EQ(next.elapsed, 0.7f + moved) << draw;
    }
    // Nest and snow are never advanced.
    for (int frame = 0; frame < 30; ++frame) {
        eagle->Update(kDt);
    }
    EXPECT_EQ(eagle->nest->elapsed, 0.0f);
    EXPECT_EQ(eagle->snow->elapsed, 0.0f);
}

TEST_F(DecorationAnimalTest, VariantsWithoutPicturesMakeNothing)
{
    struct Case {
        const char* kind;
        const char* logged;
    };
    for (const Case& c : {Case{"Objects\\Decorations\\Goose1", "Game::DecorationGoose"},
                          Case{"Objects\\Decorations\\Elk", "Game::DecorationElk"},
                          Case{"Objects\\Decorations\\Rabbit", "Game::DecorationRabbit"},
                          Case{"Objects\\Decorations\\Butterfly1", "Game::DecorationButterfly"},
                          Case{"Objects\\NPC\\Other\\man_w_axe", "Game::DecorationNPC"}}) {
        Game::ObjectEditor* kind = Kind(c.kind);
        ASSERT_NE(kind, nullptr) << c.kind;
        const int32_t variant = kind->Variant;
        // The factory reads the variant from this same descriptor, which later makes of the kind
        // use as well, so it has to be put back. The check in between is an EXPECT and not an
        // ASSERT, since an ASSERT that failed would leave the test before the old value was
        // restored.
        kind->Variant = 7;
        EXPECT_EQ(Make<Game::GameObject>(c.kind), nullptr) << c.kind;
        kind->Variant = variant;
        EXPECT_NE(Log().find(std::string(c.logged) + " of variant 7"), std::string::npos) << c.kind;
    }
}

} // namespace
