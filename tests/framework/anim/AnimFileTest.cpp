/*
 * Checks that an animation file fills the fields, key tracks, children and play tracks of its
 * nodes, and that text keys end up in one shared container. The file tests write a tree with the
 * writer, load it through the reader and compare the fields, so both have to agree on the layout
 * of a record. The last test drives the text container alone.
 */
#include <gtest/gtest.h>

#include "AnimFiles.h"
#include "framework/anim/CGlobalTextContainer.h"

namespace animtest {
namespace {

using Anim = AnimFileTest;

TEST_F(Anim, RecordsFillTheirFieldsAndUnknownOnesAreSkipped)
{
    aw::Node root;
    // Were the frame count's length of 100 believed, the records after it would be swallowed. The
    // unknown tag 500 is stepped over by its 12 bytes, while tag 0 with length 1000 moves nothing.
    // The explicit 9 keeps the zero byte inside the string; the loaded name then ends at it, as
    // hero.
    root.Int(aw::kCounter, 3)
        .Raw(aw::kFrameCount, 100, {4, 0, 0, 0}) // reads 4 bytes whatever the length says
        .Int(aw::kHAlign, -1)
        .Int(aw::kVAlign, 1)
        .Int(aw::kKind, 2)
        .Int(aw::kCopies, 5)
        .Float(aw::kLength, 7.5f)
        .Raw(500, 12, std::vector<uint8_t>(12, 0xEE))
        .Raw(0, 1000, {}) // nothing read, nothing skipped
        .Byte(aw::kColourMode, 0)
        .Byte(aw::kVisible, 0)
        .Text(aw::kName, std::string("hero\0tail", 9))
        .Byte(aw::kClip, 1)
        .Int(aw::kWrap, 0)
        .Float(aw::kLineFactor, 2.5f)
        .Byte(aw::kTag17, 1)
        .Byte(aw::kLoop, 1);
    auto node = LoadNode(root);
    EXPECT_EQ(node->counter, 3);
    EXPECT_EQ(node->frameCount, 4);
    EXPECT_EQ(node->hAlign, -1);
    EXPECT_EQ(node->vAlign, 1);
    EXPECT_EQ(node->kind, 2);
    EXPECT_EQ(node->copyCount, 5);
    EXPECT_EQ(node->length, 7.5f);
    EXPECT_EQ(node->colourMode, 0);
    EXPECT_EQ(node->visible, 0);
    EXPECT_EQ(node->name, "hero");
    EXPECT_EQ(node->clip, 1);
    EXPECT_EQ(node->wrap, 0);
    EXPECT_EQ(node->lineFactor, 2.5f);
    EXPECT_EQ(node->tag17, 1);
    EXPECT_EQ(node->loop, 1);
}

TEST_F(Anim, DefaultsAndTheRootName)
{
    auto node = LoadNode(aw::Node());
    // Without a name record the root takes its file name.
    EXPECT_EQ(node->name, "node.anm2");
    EXPECT_EQ(node->frameCount, 1);
    EXPECT_EQ(node->colourMode, 1);
    EXPECT_EQ(node->visible, 1);
    EXPECT_EQ(node->wrap, 1);
    EXPECT_EQ(node->lineFactor, 1.0f);
    EXPECT_EQ(node->textIndex, -1);
    EXPECT_TRUE(node->children.empty());
    for (const auto& track : node->tracks) {
        EXPECT_TRUE(track.empty());
    }
    // An empty name record leaves no name.
    EXPECT_EQ(LoadNode(aw::Node().Text(aw::kName, ""))->name, "");
}

TEST_F(Anim, KeyListsFillTracksByPositionAndChildrenNest)
{
    aw::Key sound = K(1.0f, 0.0f, 2);
    sound.text = "boom";
    sound.extra = -2;
    sound.spread = 0.5f;
    // The four tangents all differ, so two of them read in the wrong order would show.
    sound.endTimeTangent = 0.25f;
    sound.endValueTangent = 2.0f;
    sound.startTimeTangent = 0.75f;
    sound.startValueTangent = -1.0f;
    aw::Node grandchild;
    grandchild.Text(aw::kName, "leaf").Keys(aw::kY, {K(0, 9)});
    aw::Node child;
    child.Text(aw::kName, "mid").Keys(aw::kWidth, {K(0, 1), K(2, 3)}).Child(grandchild);
    aw::Node root;
    root.Keys(aw::kSound, {sound}).Child(child).Child(aw::Node().Text(aw::kName, "second"));
    auto node = LoadNode(root);

    ASSERT_EQ(node->tracks[N_Animation::kSound].size(), 1u);
    const N_Key& key = *node->tracks[N_Animation::kSound][0];
    EXPECT_EQ(key.time, 1.0f);
    EXPECT_EQ(key.text, "boom");
    EXPECT_EQ(key.extra, -2);
    EXPECT_EQ(key.spread, 0.5f);
    EXPECT_EQ(key.filter.mode, 2);
    EXPECT_EQ(key.filter.endTimeTangent, 0.25f);
    EXPECT_EQ(key.filter.endValueTangent, 2.0f);
    EXPECT_EQ(key.filter.startTimeTangent, 0.75f);
    EXPECT_EQ(key.filter.startValueTangent, -1.0f);

    ASSERT_EQ(node->children.size(), 2u);
    const N_Animation& mid = *node->children[0];
    EXPECT_EQ(mid.name, "mid");
    EXPECT_EQ(mid.parent, node.get());
    EXPECT_EQ(mid.rootFlag, 1);
    EXPECT_EQ(mid.tracks[N_Animation::kWidth].size(), 2u);
    ASSERT_EQ(mid.children.size(), 1u);
    EXPECT_EQ(mid.children[0]->name, "leaf");
    EXPECT_EQ(mid.children[0]->tracks[N_Animation::kY][0]->value, 9.0f);
    EXPECT_EQ(node->children[1]->name, "second");
}

TEST_F(Anim, KeyListsBeyondTheTracksAreReadAndDropped)
{
    aw::Node root;
    // 14 lies past the node's tracks. Its two keys still have to be read through, or what follows
    // them, here the child, would be read from the wrong place.
    root.Keys(14, {K(1, 1), K(2, 2)})
        .Keys(aw::kX, {K(0, 5)})
        .Child(aw::Node().Text(aw::kName, "c"));
    auto node = LoadNode(root);
    EXPECT_EQ(node->tracks[N_Animation::kX].size(), 1u);
    ASSERT_EQ(node->children.size(), 1u);
    EXPECT_EQ(node->children[0]->name, "c");
}

TEST_F(Anim, PlayTracksComeFromTheSideFileSortedByStart)
{
    Save("scene.anm2", aw::Node());
    // "late" and "tie" both start at 5 and keep their order in the file.
    SaveBytes("scene.apl", aw::WriteApl({{"late", "b", "c", 5.0f, 6.0f},
                                         {"early", "", "z", 2.0f, 3.0f},
                                         {"tie", "", "", 5.0f, 9.0f}}));
    auto node = Load("scene.anm2");
    ASSERT_EQ(node->playTracks.size(), 3u);
    EXPECT_EQ(node->playTracks[0]->first, "early");
    EXPECT_EQ(node->playTracks[0]->third, "z");
    EXPECT_EQ(node->playTracks[1]->first, "late");
    EXPECT_EQ(node->playTracks[1]->second, "b");
    EXPECT_EQ(node->playTracks[1]->third, "c");
    EXPECT_EQ(node->playTracks[1]->end, 6.0f);
    EXPECT_EQ(node->playTracks[2]->first, "tie");

    // Only a four-letter extension has a side file.
    Save("short.an", aw::Node());
    // The extension here has two letters, so this file must stay unread.
    SaveBytes("short.apl", aw::WriteApl({{"x", "", "", 1.0f, 2.0f}}));
    EXPECT_TRUE(Load("short.an")->playTracks.empty());
}

TEST_F(Anim, TextKeysShareOneGlobalText)
{
    // The translations have to be in place before the nodes load. #UNK stands for a key that has
    // no translation.
    WriteWork("data/translation.ini", "[Comics]\nhello=Hi there\nnone=#UNK\n");
    auto first = LoadNode(aw::Node().Text(aw::kTextKey, "hello"));
    // A second file with the same key gets the same index, not a new entry.
    auto second = Load(Save("other.anm2", aw::Node().Text(aw::kTextKey, "hello")));
    auto missing = Load(Save("third.anm2", aw::Node().Text(aw::kTextKey, "none")));
    CGlobalTextContainer& texts = *CGlobalTextContainer::Instance();
    ASSERT_GE(first->textIndex, 0);
    EXPECT_EQ(second->textIndex, first->textIndex);
    EXPECT_EQ(std::u16string(texts.GetText(first->textIndex)), u"Hi there");
    // A key without a translation keeps its index but has no text.
    ASSERT_GE(missing->textIndex, 0);
    EXPECT_EQ(texts.GetText(missing->textIndex), nullptr);
}

TEST(GlobalTexts, IndicesFollowAdditionAndTheSortedListFollowsKeys)
{
    CGlobalTextContainer texts;
    EXPECT_EQ(texts.FindOrAdd("b"), 0);
    EXPECT_EQ(texts.FindOrAdd("a"), 1);
    EXPECT_EQ(texts.FindOrAdd("c"), 2);
    // A key already there returns its index; the empty key below returns -1 and takes no index, so
    // the next new key gets 3.
    EXPECT_EQ(texts.FindOrAdd("a"), 1);
    EXPECT_EQ(texts.FindOrAdd(""), -1);
    // The list holds indices in key order: a is 1, b is 0, c is 2. Indices handed out stay as they
    // are when a key is put in between, as "ab" shows below with 4 between a and b.
    EXPECT_EQ(texts.sorted, (std::vector<int>{1, 0, 2}));
    // Bytes compare unsigned: a high byte sorts after every ASCII key.
    EXPECT_EQ(texts.FindOrAdd("\xC3"), 3);
    EXPECT_EQ(texts.FindOrAdd("ab"), 4);
    EXPECT_EQ(texts.sorted, (std::vector<int>{1, 4, 0, 2, 3}));
    // Indices outside the list give no text, on whichever side they lie.
    EXPECT_EQ(texts.GetText(99), nullptr);
    EXPECT_EQ(texts.GetText(-1), nullptr);
    // The program's own container stays the global one.
    EXPECT_NE(CGlobalTextContainer::Instance(), &texts);
}

} // namespace
} // namespace animtest
