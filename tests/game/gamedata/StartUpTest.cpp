// The game's start-up on the demo content with a user folder of its own:
// the current player's display and volumes, the developer words, the files
// gathered and the first screen, seen in the first frames.
#include "engine/app/App.h"
#include "engine/app/AppState.h"
#include "engine/config/Config.h"
#include "engine/config/Ini.h"
#include "engine/graphics/Graphics.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundSystem.h"
#include "environment/AmbientSoundManager.h"
#include "flow/Game.h"
#include "framework/core/HandleOf.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"
#include "framework/main/TypedWords.h"
#include "framework/main/VideoMode.h"
#include "framework/media/SoundManager.h"
#include "platform/graphics/GraphicsDevice.h"
#include "platform/system/Clock.h"
#include "platform/system/Folders.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "screens/SplashScreen.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the start-up left, seen before the first frame and then at a frame
// of each second.
struct Seen {
    // The fields up to animationFiles are filled before the first frame, except for the later
    // samples of musicGroup. The width follows after the second frame.
    bool fullScreen = false;
    float musicVolume = 0.0f;
    float effectsVolume = 0.0f;
    float effectsGroup = 0.0f;
    std::vector<float> musicGroup; // before frame 1, then after frames 30, 60, 120
    std::vector<std::string> words;
    bool sameScreens = false;
    bool splash = false;
    bool font = false;
    std::vector<std::string> animationFiles;
    uint32_t width = 0;
};

// The frame callback takes no arguments, so it shares its findings and its frame count with the
// tests through these two globals. SetUp resets both, or a second test in the same process would
// go on counting from the first one's last frame.
Seen g_seen;
int g_frame = 0;

// The volume the sound system applies to the music right now. It moves during a fade, while
// SoundManager's MusicVolume is the level that the fade heads for.
float MusicGroup()
{
    return sndState().groupVolumes[kSndGroupMusic];
}

// Takes the place of the game's frame callback and wraps GameFrame: the first call looks before
// the frame runs, and later calls move the clock first and take their samples afterwards.
int LookAndStep()
{
    ++g_frame;
    // This look has to come before GameFrame, which could already change the screen or the
    // volumes.
    if (g_frame == 1) {
        g_seen.fullScreen = gVideoMode.fullScreen;
        g_seen.musicVolume = SoundManager::Instance->MusicVolume();
        g_seen.effectsVolume = SoundManager::Instance->EffectsVolume();
        g_seen.effectsGroup = sndState().groupVolumes[kSndGroupEffects];
        g_seen.musicGroup.push_back(MusicGroup());
        for (const String& word : TypedWords::words) {
            g_seen.words.push_back(word.Chars());
        }
        g_seen.sameScreens = gGame->currentScreen == gGame->previousScreen;
        // The cast gives an empty handle if the current screen is of another type.
        g_seen.splash = HandleCast<Game::SplashScreen>(gGame->currentScreen).Get() != nullptr;
        g_seen.font = bool(gGame->defaultFont);
        for (const String& file : gGame->animationFiles) {
            g_seen.animationFiles.push_back(file.Chars());
        }
    } else {
        // The first frame leaves the clock at 0, so frame n runs at (n - 1) * 17 ms: frame 30 at
        // 493 ms, frame 60 at 1003 ms and frame 120 at 2023 ms.
        platform::AdvanceManualClock(17);
    }
    const int result = GameFrame();
    // Sampled after the frame, so the value includes that frame's step of the fade.
    if (g_frame == 30 || g_frame == 60 || g_frame == 120) {
        g_seen.musicGroup.push_back(MusicGroup());
    }
    if (g_frame == 2) {
        g_seen.width = grGetDevice()->ReadBackBuffer().width;
    }
    // Closing earlier would lose the last music sample. The message is only queued, so this call
    // still returns the frame's own result.
    if (g_frame == 120) {
        platform::PostMessage(gAppState.window, platform::WM_CLOSE, 0, 0);
    }
    return result;
}

class StartUpTest : public testsupport::TempDirTest {
protected:
    void SetUp() override
    {
        g_seen = Seen();
        g_frame = 0;
        m_savedHome = std::getenv("XDG_DATA_HOME");
        // On Linux this variable names the base folder for a user's data. It has to be set before
        // the game works out its paths, so that profiles are read from and written to the
        // temporary folder.
        setenv("XDG_DATA_HOME", (temp / "home").c_str(), 1);
    }
    void TearDown() override { setenv("XDG_DATA_HOME", m_savedHome.c_str(), 1); }

    // The user folder the game will use, with the profile file given.
    void WriteProfiles(const std::string& xml)
    {
        // The paths are worked out from the game's folder, as they will be in Run, so that the
        // profile file lands where the game will look for it.
        testsupport::ScopedCurrentDir folder{fs::path(KELVORS_GAME_DIR)};
        // Ini files still held open from before are dropped first, so the paths come from a fresh
        // read.
        IniCloseAll();
        appInitConfigPaths();
        // The unnamed stream is destroyed at the end of this statement, which closes the file, so
        // the text is on disk before Run starts.
        std::ofstream(platform::NativePath(appGetUserFolder()) + "/players.xml") << xml;
        IniCloseAll();
    }

    // Plays the program from start to close. A test must call WriteProfiles before this, since the
    // profiles are read during the start-up.
    void Run()
    {
        // Set before the start-up, so that the fade of the music is counted from 0 and not from
        // the real time.
        platform::UseManualClock(0);
        {
            testsupport::ScopedCurrentDir folder{fs::path(KELVORS_GAME_DIR)};
            InitGlobalTables();
            EXPECT_EQ(appMain("", GameCallbacks{GameInit, LookAndStep, OnWindowMessage, GameDone}),
                      0);
            ReleaseGlobalTables();
        }
        platform::UseSystemClock();
    }

private:
    std::string m_savedHome;
};

TEST_F(StartUpTest, WithoutProfilesTheGameStartsFullScreenAndFadesTheMusicIn)
{
    Run();
    EXPECT_TRUE(g_seen.fullScreen);
    // Without a profile file these are the volumes of a player who never changed them: half for
    // the music and full for the effects.
    EXPECT_EQ(g_seen.musicVolume, 0.5f);
    EXPECT_EQ(g_seen.effectsVolume, 1.0f);
    EXPECT_EQ(g_seen.effectsGroup, 1.0f);
    // An assertion that stops the test, because the lines below index the four samples.
    ASSERT_EQ(g_seen.musicGroup.size(), 4u);
    EXPECT_EQ(g_seen.musicGroup[0], 0.0f) << "the menu music starts silent";
    // Frame 30 comes after 29 steps of 0.017 s, that is at 0.493 s. The music gains 0.25 a second,
    // half of its volume of 0.5, which makes about 0.123.
    EXPECT_NEAR(g_seen.musicGroup[1], 0.5f * 0.5f * 29 * 0.017f, 0.01f);
    EXPECT_GT(g_seen.musicGroup[2], g_seen.musicGroup[1]);
    // At that rate 0.5 is reached after 2 s. Frame 120 runs at 2.023 s, so the value must have
    // stopped exactly at the target and not gone past it.
    EXPECT_EQ(g_seen.musicGroup[3], 0.5f) << "up to the music volume after two seconds";
    EXPECT_EQ(g_seen.words,
              (std::vector<std::string>{"qorpdubelk", "trelkomb", "pimbertoxul", "hulfrodex"}));
    EXPECT_TRUE(g_seen.sameScreens);
    EXPECT_TRUE(g_seen.splash);
    EXPECT_TRUE(g_seen.font);
    // The order is that of the characters' codes: digits come before the underscore, so
    // npc_druid_16 stands before npc_druid_1_speech, and the dot comes before both. A new
    // animation file in the demo content has to be added at its place here.
    EXPECT_EQ(g_seen.animationFiles,
              (std::vector<std::string>{"01_01.anm2",
                                        "02_01.anm2",
                                        "03_01.anm2",
                                        "04_01.anm2",
                                        "05_01.anm2",
                                        "broken_door_dialog.anm2",
                                        "head_hunter_agression.anm2",
                                        "head_hunter_dialog.anm2",
                                        "head_hunter_diplomacy.anm2",
                                        "intro.anm2",
                                        "new_level20_1.anm2",
                                        "npc_burned_indian_speech_0.anm2",
                                        "npc_druid_16_speech_0.anm2",
                                        "npc_druid_16_speech_0_level_40.anm2",
                                        "npc_druid_1_speech_0.anm2",
                                        "npc_druid_5_speech_0.anm2",
                                        "npc_head_hunter_speech_1.anm2",
                                        "npc_indian_17_speech_0.anm2",
                                        "npc_indian_25_speech_0.anm2",
                                        "npc_indian_25_speech_1.anm2",
                                        "npc_indian_38_speech_0.anm2",
                                        "npc_indian_38_speech_1.anm2",
                                        "npc_indian_38_speech_2.anm2",
                                        "npc_indian_priest_40_fail_alchemy.anm2",
                                        "npc_indian_priest_40_new_alchemy_stage_1.anm2",
                                        "npc_indian_priest_40_new_alchemy_stage_2.anm2",
                                        "npc_indian_priest_40_speech_0.anm2",
                                        "npc_indian_priest_40_speech_0_level_11.anm2",
                                        "npc_indian_speech_0.anm2",
                                        "npc_indian_speech_0_level_39.anm2",
                                        "npc_indian_speech_10.anm2",
                                        "npc_preacher_speech_0.anm2",
                                        "npc_trader9_speech_0.anm2",
                                        "plague_nest_unlocked_0.anm2",
                                        "plague_nest_unlocked_1.anm2",
                                        "plague_nest_unlocked_2.anm2",
                                        "plague_nest_unlocked_3.anm2",
                                        "tic_tac_toe_continued.anm2",
                                        "tic_tac_toe_skip_dialog.anm2",
                                        "tic_tac_toe_skipped.anm2"}));
}

TEST_F(StartUpTest, AWindowedPlayerGetsAWindowAndTheirVolumes)
{
    // Ann is the current player but second in the list, and Bob has no settings of his own. If the
    // game took the first entry, the volumes would not be Ann's.
    WriteProfiles(R"(<Players CurrentPlayer="Ann"><Player Name="Bob"/>
        <Player Name="Ann" FullScreen="false" MusicVolume="0.3" EffectsVolume="0.7"/></Players>)");
    Run();
    EXPECT_FALSE(g_seen.fullScreen);
    // Read from the back buffer after the second frame, so it is the size really drawn to and not
    // just a setting.
    EXPECT_EQ(g_seen.width, 1024u);
    // The effects have their volume before the first frame runs, whereas the music has to fade in.
    EXPECT_EQ(g_seen.effectsGroup, 0.7f);
    EXPECT_EQ(g_seen.effectsVolume, 0.7f);
    EXPECT_EQ(g_seen.musicVolume, 0.3f);
    // The last sample, from frame 120. The fade ends at the player's 0.3, not at the 0.5 used
    // without a profile.
    EXPECT_EQ(g_seen.musicGroup.back(), 0.3f) << "the level the menu music fades up to";
}

} // namespace
