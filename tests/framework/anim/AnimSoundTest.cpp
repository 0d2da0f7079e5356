/*
 * Plays spans of animation time and checks which sounds start, using the sound list of the node
 * that owns the keys. A tone is made first, then an animation whose keys name it is saved and
 * loaded, and PlaySoundKeys is called with adjoining spans. A span leaves out its start and
 * includes its end, so a key on a shared border counts once.
 */
#include <gtest/gtest.h>

#include "AnimFiles.h"
#include "engine/SoundEngineTest.h"

namespace animtest {
namespace {

class AnimSound : public SoundEngineTest {
protected:
    std::unique_ptr<N_Animation> Load(const aw::Node& root)
    {
        const auto bytes = aw::WriteAnm2(root);
        Put("sounds.anm2", std::string(bytes.begin(), bytes.end()));
        auto node = std::make_unique<N_Animation>(1);
        EXPECT_TRUE(node->Load("sounds.anm2", ""));
        return node;
    }

    static aw::Key SoundKey(float time, const std::string& name)
    {
        aw::Key key = K(time, 0);
        key.text = name;
        return key;
    }
};

TEST_F(AnimSound, SoundKeysPlayOncePerCrossing)
{
    const std::string tone = PutTone("tone.wav", 5000, 0.5);
    aw::Node voice;
    voice.Int(aw::kKind, 1)
        .Keys(aw::kSound, {SoundKey(1, tone), SoundKey(2, tone), SoundKey(3, "missing.wav")});
    // Sound keys of a node of another kind stay silent.
    aw::Node silent;
    silent.Keys(aw::kSound, {SoundKey(1, tone)});
    auto root = Load(aw::Node().Child(aw::Node().Child(voice)).Child(silent));
    // The voice node is a grandchild, so calls on the root have to reach down the tree.
    N_Animation& sounds = *root->children[0]->children[0];

    root->PlaySoundKeys(0.0f, 0.5f);
    EXPECT_TRUE(sounds.sounds.empty());
    root->PlaySoundKeys(0.5f, 1.0f); // a key exactly at the end plays
    ASSERT_EQ(sounds.sounds.size(), 1u);
    EXPECT_TRUE(sndIsPlaying(sounds.sounds[0]));
    root->PlaySoundKeys(1.0f, 1.5f); // ... and not again from there
    EXPECT_EQ(sounds.sounds.size(), 1u);
    // The span crosses the keys at 2 and 3, but just the first names an existing sound, so the
    // list grows from 1 to 2.
    root->PlaySoundKeys(1.5f, 3.5f); // a name without a sound is passed over
    EXPECT_EQ(sounds.sounds.size(), 2u);
    EXPECT_TRUE(root->children[1]->sounds.empty());

    root->StopSounds(true);
    EXPECT_TRUE(sounds.sounds.empty());
}

TEST_F(AnimSound, FinishedSoundsLeaveTheList)
{
    const std::string blip = PutTone("blip.wav", 50, 0.5);
    aw::Node voice;
    voice.Int(aw::kKind, 1).Keys(aw::kSound, {SoundKey(1, blip)});
    auto root = Load(voice);
    root->PlaySoundKeys(0.0f, 1.0f);
    ASSERT_EQ(root->sounds.size(), 1u);
    Step(200);
    // The key at 1 is the excluded start of this span, so no new sound can hide whether the
    // finished one was dropped.
    root->PlaySoundKeys(1.0f, 1.2f);
    EXPECT_TRUE(root->sounds.empty());
}

} // namespace
} // namespace animtest
