/*
 * Loads damaged, missing, self-including and too deeply nested animation files and checks that
 * what was read before the trouble stays in the node. The damage cases share one body: intact
 * records of a kept node come first and a broken tail is joined on, so the reader meets the break
 * with good data behind it. The other tests build whole files with the writer and look at the
 * resulting tree.
 */
#include <gtest/gtest.h>

#include "AnimFiles.h"

#include <cstring>

namespace animtest {
namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first: 1000 (0x3E8) becomes E8 03 00 00.
Bytes I32(int32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// A node's records without the closing record (tag, length, no lists, no
// children: 16 bytes).
Bytes Records(const aw::Node& node)
{
    Bytes bytes = aw::WriteAnm2(node);
    // Holds for a node without keys or children; either would lengthen the closing record, and the
    // cut would land inside it.
    bytes.resize(bytes.size() - 16);
    return bytes;
}

struct DamageCase {
    const char* name;
    Bytes tail;

    // gtest finds this by argument-dependent lookup and prints the case name instead of the bytes.
    friend void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }
};

class AnimDamage : public AnimFileTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(AnimDamage, ReadingStopsAndKeepsWhatCameBefore)
{
    const aw::Node kept = aw::Node().Text(aw::kName, "kept").Int(aw::kHAlign, 1);
    const Bytes bytes = Join({Records(kept), GetParam().tail});
    auto node = Load(SaveBytes("damaged.anm2", bytes), false);
    EXPECT_EQ(node->name, "kept");
    EXPECT_EQ(node->hAlign, 1);
}

const Bytes kKeyFields(36, 0);

// Tag 999 opens the closing record: its length, a key list count and, after the lists, a child
// count. Counts such as 1 << 24 promise far more than the bytes that follow, and a length of -4 on
// the unknown tag 500 would step back into the record's own header.
INSTANTIATE_TEST_SUITE_P(
    Files, AnimDamage,
    testing::Values(DamageCase{"HeaderCut", {1, 2, 3}},
                    DamageCase{"FixedTagCut", Join({I32(2), I32(4), {1, 2}})},
                    DamageCase{"StringLongerThanFile", Join({I32(10), I32(1000), {'a', 'b'}})},
                    DamageCase{"NegativeSkip", Join({I32(500), I32(-4), I32(0)})},
                    DamageCase{"SkipPastEnd", Join({I32(500), I32(64), I32(0)})},
                    DamageCase{"KeyListCount", Join({I32(999), I32(0), I32(0x7FFFFFFF)})},
                    DamageCase{"KeyCount", Join({I32(999), I32(0), I32(1), I32(1), I32(1 << 24)})},
                    DamageCase{"KeyString", Join({I32(999), I32(0), I32(1), I32(1), I32(1),
                                                  kKeyFields, I32(5000), I32(0)})},
                    DamageCase{"ChildCount", Join({I32(999), I32(0), I32(0), I32(1 << 28)})},
                    DamageCase{"NegativeChildCount", Join({I32(999), I32(0), I32(0), I32(-1)})}),
    [](const auto& info) { return std::string(info.param.name); });

using AnimRefusal = AnimFileTest;

TEST_F(AnimRefusal, ADamagedChildKeepsItsEarlierSiblings)
{
    aw::Node root;
    // The second name claims 400 bytes. Its node still takes its place in the list, so the size is
    // 2.
    root.Child(aw::Node().Text(aw::kName, "first")).Child(aw::Node().Raw(aw::kName, 400, {'x'}));
    auto node = Load(Save("child.anm2", root), false);
    ASSERT_EQ(node->children.size(), 2u);
    EXPECT_EQ(node->children[0]->name, "first");
}

TEST_F(AnimRefusal, MissingFilesGiveAnEmptyNode)
{
    auto node = Load("absent.anm2", false);
    EXPECT_TRUE(node->children.empty());
    EXPECT_EQ(node->visible, 1);
}

TEST_F(AnimRefusal, IncludedFilesLoadIntoTheNodeAndLaterRecordsApply)
{
    Save("base.anm2", aw::Node().Int(aw::kHAlign, 1).Int(aw::kVAlign, 1).Child(aw::Node()));
    aw::Node outer;
    outer.Int(aw::kHAlign, -1).Text(aw::kImage, "base.anm2").Int(aw::kVAlign, -1);
    outer.Keys(aw::kX, {K(0, 4)});
    auto node = Load(Save("outer.anm2", outer));
    EXPECT_EQ(node->hAlign, 1);  // reset by the included file
    EXPECT_EQ(node->vAlign, -1); // after it
    EXPECT_EQ(node->children.size(), 1u);
    EXPECT_EQ(node->tracks[N_Animation::kX].size(), 1u);
}

TEST_F(AnimRefusal, FilesThatIncludeThemselvesAreRefused)
{
    aw::Node self;
    self.Text(aw::kName, "self").Text(aw::kImage, "SELF.anm2").Keys(aw::kX, {K(0, 1)});
    auto node = Load(Save("self.anm2", self), false);
    EXPECT_EQ(node->name, "self");
    EXPECT_EQ(node->tracks[N_Animation::kX].size(), 1u);

    // The cycle runs through a child: a's child includes b, which includes a again.
    Save("a.anm2", aw::Node().Child(aw::Node().Text(aw::kImage, "b.anm2")));
    Save("b.anm2", aw::Node().Text(aw::kImage, "a.anm2"));
    Load("a.anm2", false);
}

TEST_F(AnimRefusal, NestingIsCapped)
{
    aw::Node deep;
    for (int i = 0; i < N_Animation::kMaxDepth + 8; ++i) {
        deep = aw::Node().Child(deep);
    }
    auto node = Load(Save("deep.anm2", deep), false);
    int depth = 0;
    // Counts steps between nodes, so kMaxDepth - 1 steps mean kMaxDepth nodes with the root.
    for (N_Animation* at = node.get(); !at->children.empty(); at = at->children[0].get()) {
        ++depth;
    }
    EXPECT_EQ(depth, N_Animation::kMaxDepth - 1);
}

} // namespace
} // namespace animtest
