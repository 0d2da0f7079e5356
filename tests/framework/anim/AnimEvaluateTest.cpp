/*
 * Checks the numbers an animation node yields without drawing anything: track values, packed
 * colours, quads, looped times, copies and durations. LoadNode turns a written node into a loaded
 * one, so each test goes through the file reader before it evaluates. Tests on one track ask
 * EvaluateTrack or EvaluateColour directly; tests on whole nodes call Update, root before child,
 * because a child's place builds on what its parent worked out. Start and GetDuration work over
 * the whole tree.
 */
#include <gtest/gtest.h>

#include "AnimFiles.h"

#include <cmath>

namespace animtest {
namespace {

using AnimEvaluate = AnimFileTest;

// Mode 2 eases along 3s² − 2s³ while the tangents are left alone; mode 0 is linear and mode 1
// holds the earlier value.
aw::Key Eased(float time, float value)
{
    return K(time, value, 2);
}

struct TrackCase {
    std::vector<aw::Key> keys;
    float t;
    float expected;
};

TEST_F(AnimEvaluate, TracksInterpolateIntoEachKeyByItsMode)
{
    // The later key's mode rules the stretch that leads into it. Outside the keys the nearest end
    // value holds, and an empty track gives 0. Where keys share a time, that exact time takes the
    // first of them: 3 at 0, but 7 afterwards. Eased at t = 0.4 of 2, s = 0.2 gives 0.12 − 0.016 =
    // 0.104, times 10.
    const std::vector<TrackCase> cases = {
        {{K(0, 0), K(2, 10)}, 1.0f, 5.0f},
        {{K(0, 0), K(2, 10)}, 3.0f, 10.0f},
        {{K(0, 0), K(2, 10)}, -1.0f, 0.0f},
        {{K(0, 0), K(2, 10)}, 2.0f, 10.0f},
        {{K(1, 4), K(2, 10)}, 0.5f, 4.0f},
        {{K(0, 0), K(2, 10, 1)}, 1.9f, 0.0f},
        {{K(0, 0), Eased(2, 10)}, 1.0f, 5.0f},
        {{K(0, 0), Eased(2, 10)}, 0.4f, 1.04f},
        {{K(0, 3), K(0, 7)}, 0.0f, 3.0f},
        {{K(0, 3), K(0, 7)}, 5.0f, 7.0f},
        {{K(0, 3), K(1, 5), K(1, 9), K(2, 1)}, 1.0f, 5.0f},
        {{}, 1.0f, 0.0f},
    };
    for (const TrackCase& c : cases) {
        auto node = LoadNode(aw::Node().Keys(aw::kScale, c.keys));
        EXPECT_NEAR(node->EvaluateTrack(N_Animation::kScale, c.t), c.expected, 0.001f)
            << "t = " << c.t << " over " << c.keys.size() << " keys";
    }
}

TEST_F(AnimEvaluate, EasingTangentsShapeTheCurve)
{
    // Time tangents 3 and 0 make the time curve a true cubic, solved for its
    // parameter; value tangents bend the result.
    aw::Key to = Eased(1, 1);
    // The start tangent weighs σ³ − 2σ² + σ; times 3 and added to 3σ² − 2σ³ it gives the x(σ)
    // below.
    to.startTimeTangent = 3.0f;
    to.endTimeTangent = 0.0f;
    aw::Key bent = Eased(1, 0);
    bent.startValueTangent = 1.0f;
    auto node = LoadNode(aw::Node().Keys(aw::kX, {K(0, 0), to}).Keys(aw::kY, {K(0, 0), bent}));
    // x(σ) = σ³ − 3σ² + 3σ; s = 0.875 gives σ = 0.5 and smoothstep 0.5.
    EXPECT_NEAR(node->EvaluateTrack(N_Animation::kX, 0.875f), 0.5f, 0.0001f);
    // (σ³ − 2σ² + σ) × 1 at σ = 0.5.
    EXPECT_NEAR(node->EvaluateTrack(N_Animation::kY, 0.5f), 0.125f, 0.0001f);
}

aw::Key ColourKey(float time, int32_t mode)
{
    aw::Key key = K(time, 0, mode);
    key.extra = aw::ColourBytes(10, 20, 30, 40);
    return key;
}

uint32_t PackedBytes(uint32_t b0, uint32_t b1, uint32_t b2, uint32_t b3)
{
    return b0 | b1 << 8 | b2 << 16 | b3 << 24;
}

TEST_F(AnimEvaluate, ColourKeysFollowTheirByteRules)
{
    auto single = LoadNode(aw::Node().Keys(aw::kColour, {ColourKey(0, 0)}));
    EXPECT_EQ(single->EvaluateColour(0.5f), PackedBytes(30, 20, 10, 0));

    // Equal colours at both ends, so only the byte order can differ: kept between the keys,
    // reversed on a key, with the fourth byte 0 both times.
    auto linear = LoadNode(aw::Node().Keys(aw::kColour, {ColourKey(0, 0), ColourKey(2, 0)}));
    EXPECT_EQ(linear->EvaluateColour(1.0f), PackedBytes(10, 20, 30, 0));
    EXPECT_EQ(linear->EvaluateColour(2.0f), PackedBytes(30, 20, 10, 0)); // exact key time

    aw::Key white = ColourKey(2, 0);
    white.extra = aw::ColourBytes(210, 220, 230, 240);
    auto blend = LoadNode(aw::Node().Keys(aw::kColour, {ColourKey(0, 0), white}));
    EXPECT_EQ(blend->EvaluateColour(1.0f), PackedBytes(110, 120, 130, 0));

    // A held colour is handed on whole, fourth byte included.
    white.mode = 1;
    auto hold = LoadNode(aw::Node().Keys(aw::kColour, {ColourKey(0, 0), white}));
    EXPECT_EQ(hold->EvaluateColour(1.0f), PackedBytes(10, 20, 30, 40));

    // Time 0.5 of 2 is s = 0.25: 0.1875 − 0.03125 = 0.15625, and 31.25 is cut to 31.
    white.mode = 2;
    auto eased = LoadNode(aw::Node().Keys(aw::kColour, {ColourKey(0, 0), white}));
    EXPECT_EQ(eased->EvaluateColour(0.5f), PackedBytes(10 + 31, 20 + 31, 30 + 31, 0)); // 200 × 0.15625
    EXPECT_EQ(LoadNode(aw::Node())->EvaluateColour(1.0f), 0u);
}

// A drawn node with the given tracks at full alpha.
aw::Node Drawn()
{
    aw::Node node;
    node.Keys(aw::kAlpha, {K(0, 1)}).Keys(aw::kScale, {K(0, 1)});
    return node;
}

TEST_F(AnimEvaluate, ColourModeZeroWeighsTheColourByAlpha)
{
    aw::Key colour = K(0, 0);
    colour.extra = aw::ColourBytes(20, 50, 100, 7);
    aw::Node node = Drawn().Byte(aw::kColourMode, 0);
    node.Keys(aw::kAlpha, {K(0, 0.5f)}).Keys(aw::kColour, {colour});
    auto root = LoadNode(node);
    root->Update(0.0f, 0, 0, 1.0f, 1.0f, 0.0f);
    // The single key reverses its bytes to (100, 50, 20); mode 0 reverses
    // them again, times alpha, and the text colour once more.
    EXPECT_EQ(root->colour, PackedBytes(10, 25, 50, 255));
    // (10, 25, 50) turned round and halved is (25, 12.5, 5); the fraction is cut.
    EXPECT_EQ(N_Animation::MultiplyColour(root->colour, root->alpha), PackedBytes(25, 12, 5, 255));

    auto plain = LoadNode(Drawn().Keys(aw::kColour, {colour}).Keys(aw::kAlpha, {K(0, 0.5f)}));
    plain->Update(0.0f, 0, 0, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ(plain->colour, PackedBytes(100, 50, 20, 127));
}

TEST_F(AnimEvaluate, TransformsComposeFromPivotScaleRotationAndPosition)
{
    aw::Node child = Drawn();
    child.Keys(aw::kX, {K(0, 10)}).Keys(aw::kWidth, {K(0, 2)}).Keys(aw::kHeight, {K(0, 2)});
    aw::Node root = Drawn();
    root.Keys(aw::kX, {K(0, 100)}).Keys(aw::kY, {K(0, 50)});
    root.Keys(aw::kRotation, {K(0, 1.5707964f)}).Keys(aw::kScale, {K(0, 2)});
    root.Keys(aw::kWidth, {K(0, 20)}).Keys(aw::kHeight, {K(0, 10)});
    root.Keys(aw::kPivotX, {K(0, 5)}).Child(child);
    auto node = LoadNode(root);
    node->Update(0.0f, 1000, 0, 1.0f, 1.0f, 0.0f);
    // Only the root was given the shift of 1000; the child takes it over from its parent, so the
    // parent has to be updated first.
    node->children[0]->Update(0.0f, 0, 0, 1.0f, 1.0f, 0.0f);

    // The corner (−10, −5): moved by the pivot (−5, −5), doubled (−10, −10),
    // turned (10, −10), moved by position − pivot (105, 40), then by x = 1000.
    EXPECT_NEAR(node->quad[0].x, 1105.0f, 0.001f);
    EXPECT_NEAR(node->quad[0].y, 40.0f, 0.001f);
    // The centre: (5, 0), (10, 0), (0, 10), (95, 60), (1095, 60).
    EXPECT_NEAR(node->centre.x, 1095.0f, 0.001f);
    EXPECT_NEAR(node->centre.y, 60.0f, 0.001f);
    // The child's x = 10 goes through its parent's pivot, scale and turn.
    const N_Animation& leaf = *node->children[0];
    // The child at (10, 0): pivot (15, 0), doubled (30, 0), turned (0, 30), moved by (95, 50) to
    // (95, 80), then by 1000.
    EXPECT_NEAR(leaf.centre.x, 1095.0f, 0.001f);
    EXPECT_NEAR(leaf.centre.y, 80.0f, 0.001f);
    EXPECT_NEAR(leaf.rotation, 1.5707964f, 1e-6f);
    EXPECT_EQ(leaf.boxWidth, 2.0f);
}

TEST_F(AnimEvaluate, LoopedNodesWrapTheirTime)
{
    aw::Node child = Drawn().Byte(aw::kLoop, 1);
    child.Keys(aw::kX, {K(0, 0), K(4, 40)});
    auto root = LoadNode(Drawn().Child(child));
    // GetDuration leaves the length in the nodes. The child wraps by it: 9 − 2 × 4 = 1, and a
    // quarter of the way to 40 is 10.
    EXPECT_EQ(root->GetDuration(), 4.0f);
    N_Animation& looped = *root->children[0];
    EXPECT_EQ(looped.length, 4.0f);
    root->Update(9.0f, 0, 0, 1.0f, 1.0f, 0.0f);
    looped.Update(9.0f, 0, 0, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ(looped.lastTime, 1.0f);
    EXPECT_NEAR(looped.centre.x, 10.0f, 0.001f);
    // The root does not loop: its time stays.
    EXPECT_EQ(root->lastTime, 9.0f);
}

TEST_F(AnimEvaluate, NodesWithoutKeysAreInvisible)
{
    auto node = LoadNode(aw::Node());
    node->Update(1.0f, 5, 5, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ(node->alpha, 0.0f);
    EXPECT_EQ(node->boxWidth, 0.0f);
}

TEST_F(AnimEvaluate, StartMakesCopiesAndSpreadsKeysOnce)
{
    aw::Key x = K(0, 100);
    x.spread = 10.0f;
    aw::Key colour = K(0, 50);
    colour.spread = 10.0f;
    aw::Node child;
    child.Keys(aw::kY, {x});
    aw::Node node = Drawn().Int(aw::kCopies, 3).Int(aw::kCounter, 7);
    node.Keys(aw::kX, {x}).Keys(aw::kColour, {colour}).Child(child);
    auto root = LoadNode(node);
    uint32_t state = 12345;
    root->Start(state);
    const uint32_t after = state;
    root->Start(state);
    EXPECT_EQ(state, after); // once only

    ASSERT_EQ(root->copies.size(), 3u);
    std::vector<float> xs = {root->tracks[N_Animation::kX][0]->value};
    for (const auto& copy : root->copies) {
        // A copy carries a copy count of 0, so it asks for no copies of its own. It has no parent,
        // while its child points to the copy and not to the original.
        EXPECT_EQ(copy->copyCount, 0);
        EXPECT_EQ(copy->parent, nullptr);
        ASSERT_EQ(copy->children.size(), 1u);
        EXPECT_EQ(copy->children[0]->parent, copy.get());
        EXPECT_TRUE(copy->started);
        xs.push_back(copy->tracks[N_Animation::kX][0]->value);
        EXPECT_EQ(copy->tracks[N_Animation::kX][0]->baseValue, 100.0f);
    }
    EXPECT_EQ(root->copies[0]->name, "Object7");
    EXPECT_NE(root->copies[1]->name, root->copies[0]->name);
    for (float value : xs) {
        EXPECT_GE(value, 90.0f);
        EXPECT_LE(value, 110.0f);
    }
    // The fixed state makes these values the same on each run, so the inequality cannot fail by
    // chance.
    EXPECT_NE(xs[0], xs[1]);
    EXPECT_NE(xs[1], xs[2]);
    // The colour track keeps its value.
    EXPECT_EQ(root->tracks[N_Animation::kColour][0]->value, 50.0f);
}

TEST_F(AnimEvaluate, DurationIsTheLatestKeyOfTheTree)
{
    aw::Node child;
    // Sound keys count as well: 7.5 is later than the root's last key at 3.
    child.Keys(aw::kSound, {K(7.5f, 0)});
    auto root = LoadNode(aw::Node().Keys(aw::kX, {K(1, 0), K(3, 0)}).Child(child));
    EXPECT_EQ(root->GetDuration(), 7.5f);
    EXPECT_EQ(root->length, 7.5f);
    EXPECT_EQ(root->children[0]->length, 7.5f);
}

} // namespace
} // namespace animtest
