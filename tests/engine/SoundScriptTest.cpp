/*
 * Tests how a sound script becomes entries of the engine's sound list. The fixture writes five
 * short tones, Load writes an ini text and loads it, and Named or One look the resulting sounds up
 * by name in the shared SoundList. The tests then read voices and flags of those sounds under a
 * SoundLock. They also cover when a voice opens its file, and what loading or unloading the same
 * script more than once does to the list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SoundEngineTest.h"
#include "engine/sound/SoundList.h"

namespace {

class SoundScript : public SoundEngineTest {
protected:
    // Spelt with a backslash while Load writes data/sound.ini, so every test here also relies on
    // both spellings reaching the same file.
    static constexpr const char* kScript = "data\\sound.ini";

    void SetUp() override
    {
        SoundEngineTest::SetUp();
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            PutTone(std::string("data/") + name + ".wav", 200, 4000);
        }
    }

    void Load(const std::string& text)
    {
        Put("data/sound.ini", text);
        sndLoadScript(kScript);
    }

    // The sounds of the name, in list order.
    static std::vector<EngineSound*> Named(const char* name)
    {
        SoundLock lock;
        std::vector<EngineSound*> found;
        SoundList& list = SoundList::Instance();
        for (int i = 0; i < list.Count(); ++i) {
            EngineSound* sound = list.At(i);
            // The entry can be null, since a place freed by a removal still counts in Count. The
            // comparison heeds case, so "Main" and "main" are separate searches.
            if (sound && std::string(sound->name.c_str()) == name) {
                found.push_back(sound);
            }
        }
        return found;
    }

    static EngineSound* One(const char* name)
    {
        auto found = Named(name);
        // EXPECT rather than ASSERT, because a fatal assertion cannot stand in a function that
        // returns a value. The result may be null, so callers that use it assert it first.
        EXPECT_EQ(found.size(), 1u) << name;
        return found.empty() ? nullptr : found[0];
    }
};

TEST_F(SoundScript, SectionsTakeTheirKeysElseMainElseDefaults)
{
    testing::internal::CaptureStderr();
    // [Main] lends its values: [plain] takes pan 0.5, maxvolume 0.8 and the loop from it but keeps
    // its own file. In [own] the key sound wins over name, and in [tune] music wins over sound.
    Load("[Main]\npan=0.5\nmaxvolume=0.8\nloop=1\nname=data/e.wav\n"
         "[plain]\nname=data/a.wav\n"
         "[own]\nname=data/a.wav\nsound=data/b.wav\npan=0.25\nmaxvolume=1.5\nminvolume=0.1\n"
         "loop=2\nonce=1\nmaxfrq=2\nminfrq=0.5\nr=3\n"
         "[tune]\nsound=data/b.wav\nmusic=data/c.wav\nmode=5\npan=1.5\n");
    // This ends the capture, which has to span the whole of Load to hold its warnings.
    std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Named("Main").empty());
    EXPECT_TRUE(Named("main").empty());

    EngineSound* plain = One("plain");
    EngineSound* own = One("own");
    EngineSound* tune = One("tune");
    ASSERT_TRUE(plain && own && tune);
    SoundLock lock;
    const SoundVoice& p = plain->voices[0];
    EXPECT_STREQ(p.file.c_str(), "data/a.wav");
    EXPECT_FLOAT_EQ(p.panDepth, 0.5f);
    EXPECT_FLOAT_EQ(p.maxVolume, 0.8f);
    EXPECT_FLOAT_EQ(p.minVolume, 0.0f);
    EXPECT_FLOAT_EQ(p.minFrequency, 1.0f);
    EXPECT_FLOAT_EQ(p.maxFrequency, 1.0f);
    EXPECT_EQ(p.radius, 0);
    EXPECT_TRUE(plain->Has(kSndLoop));
    EXPECT_FALSE(plain->Has(kSndOnce));
    EXPECT_EQ(plain->Group(), kSndGroupEffects);

    const SoundVoice& o = own->voices[0];
    EXPECT_STREQ(o.file.c_str(), "data/b.wav");
    EXPECT_FLOAT_EQ(o.panDepth, 0.25f);
    // 1.5 is cut to 1 with a warning, as is the pan of 1.5 in [tune].
    EXPECT_FLOAT_EQ(o.maxVolume, 1.0f);
    EXPECT_FLOAT_EQ(o.minVolume, 0.1f);
    EXPECT_FLOAT_EQ(o.maxFrequency, 2.0f);
    EXPECT_FLOAT_EQ(o.minFrequency, 0.5f);
    // The voice holds the square of r: 3 gives 9.
    EXPECT_EQ(o.radius, 9);
    // The section's loop=2 hides the loop=1 of [Main] and does not itself count as a loop.
    EXPECT_FALSE(own->Has(kSndLoop));
    EXPECT_TRUE(own->Has(kSndOnce));

    const SoundVoice& t = tune->voices[0];
    EXPECT_STREQ(t.file.c_str(), "data/c.wav");
    EXPECT_FLOAT_EQ(t.panDepth, 1.0f);
    EXPECT_EQ(tune->Group(), kSndGroupMusic);
    EXPECT_NE(warnings.find("Sounds script: pan>1"), std::string::npos);
    EXPECT_NE(warnings.find("Sounds script: maxVolume>1"), std::string::npos);
}

TEST_F(SoundScript, ListSectionsMakeOneVoicePerEntryUpToTheFirstGap)
{
    // In [pair], event1 wins over name1, so voice 1 comes from [c]. [gap] has no name1, so its
    // name2 adds no voice. The entries name sections that stand later in the text, so the order of
    // sections does not matter.
    Load("[pair]\nmode=1\nloop=1\nname0=a\nname1=b\nevent1=c\n"
         "[gap]\nname0=a\nname2=b\n"
         "[lost]\nname0=nowhere\n"
         "[a]\nname=data/a.wav\npan=0.3\n[b]\nname=data/b.wav\n[c]\nname=data/"
         "c.wav\nmaxvolume=0.4\n");
    EngineSound* pair = One("pair");
    EngineSound* gap = One("gap");
    EngineSound* lost = One("lost");
    ASSERT_TRUE(pair && gap && lost);
    // Called for the check inside: a section used by a list remains one sound of its own.
    One("a");
    One("b");
    One("c");
    SoundLock lock;
    EXPECT_EQ(pair->Slots(), EngineSound::kListSlots);
    EXPECT_EQ(pair->VoiceCount(), 2);
    EXPECT_LT(pair->CurrentIndex(), 2);
    EXPECT_EQ(pair->Group(), kSndGroupMusic);
    EXPECT_TRUE(pair->Has(kSndLoop));
    EXPECT_STREQ(pair->voices[0].file.c_str(), "data/a.wav");
    EXPECT_FLOAT_EQ(pair->voices[0].panDepth, 0.3f);
    EXPECT_STREQ(pair->voices[1].file.c_str(), "data/c.wav");
    EXPECT_FLOAT_EQ(pair->voices[1].maxVolume, 0.4f);

    EXPECT_EQ(gap->VoiceCount(), 1);
    // An entry that names no existing section still makes a voice, but one without a file or a
    // buffer.
    EXPECT_EQ(lost->VoiceCount(), 1);
    EXPECT_STREQ(lost->voices[0].file.c_str(), "");
    EXPECT_EQ(lost->voices[0].buffer, nullptr);
}

TEST_F(SoundScript, AVoiceOpensItsFileWhenFirstPlayedOrTimed)
{
    Load("[click]\nname=data/a.wav\n[tune]\nmusic=data/c.wav\nmode=1\n[lost]\nname=data/no.wav\n");
    EngineSound* click = One("click");
    EngineSound* tune = One("tune");
    EngineSound* lost = One("lost");
    ASSERT_TRUE(click && tune && lost);
    {
        SoundLock lock;
        for (const EngineSound* sound : {click, tune, lost}) {
            EXPECT_EQ(sound->voices[0].buffer, nullptr) << sound->name.c_str();
            EXPECT_EQ(sound->voices[0].reader, nullptr) << sound->name.c_str();
        }
    }
    // Asking for the length is enough to open the file; the 200 ms tone gives 0.2.
    EXPECT_FLOAT_EQ(sndGetDuration(click), 0.2f);
    sndPlay(tune, 0);
    sndPlay(lost, 0);
    EXPECT_FLOAT_EQ(sndGetDuration(lost), 0.0f);
    SoundLock lock;
    // An effect is decoded into its buffer once; music streams, however short.
    EXPECT_NE(click->voices[0].buffer, nullptr);
    EXPECT_EQ(click->voices[0].reader, nullptr);
    EXPECT_NE(tune->voices[0].buffer, nullptr);
    EXPECT_NE(tune->voices[0].reader, nullptr);
    EXPECT_EQ(lost->voices[0].buffer, nullptr);
}

TEST_F(SoundScript, LoadingTwiceCopiesAndUnloadingDeletesByName)
{
    // [same] spells the file of [one] with other case and slashes, and it still counts as the same
    // file.
    const char* text = "[one]\nname=data/a.wav\n[same]\nname=DATA\\A.WAV\n[two]\nname0=one\n";
    Load(text);
    // [same] shares [one]'s file: it starts as a copy and takes its own name.
    EXPECT_EQ(Named("one").size(), 1u);
    EXPECT_EQ(Named("same").size(), 1u);
    sndLoadScript(kScript);
    EXPECT_EQ(Named("one").size(), 2u);
    EXPECT_EQ(Named("same").size(), 2u);
    EXPECT_EQ(Named("two").size(), 2u);

    // A third sound named "one" beside the two from the script. The three unloads below take that
    // name from 3 to 2, 1 and 0, while "two" goes from 2 to 1 and 0 and is already gone at the
    // last.
    EngineSound* copy = sndLoad("one", kSndGroupEffects);
    ASSERT_NE(copy, nullptr);
    sndUnloadScript(kScript);
    EXPECT_EQ(Named("one").size(), 2u); // the first of the name goes, the copies stay
    EXPECT_EQ(Named("two").size(), 1u);
    sndUnloadScript(kScript);
    sndUnloadScript(kScript);
    EXPECT_TRUE(Named("one").empty());
    EXPECT_TRUE(Named("two").empty());
    EXPECT_EQ(sndLoad("two", kSndGroupEffects), nullptr);
    // No expectation follows: with a null, empty or missing script these calls only have to
    // return.
    sndLoadScript(nullptr);
    sndLoadScript("");
    sndUnloadScript("data\\missing.ini");
}

} // namespace
