/*
 * Loads a small XML list through cResManager and checks the records it returns for sprites, fonts,
 * sounds, events and music. Each test first writes data/resources.xml into the working folder, and
 * lookups find nothing until Load has read it. Records are then reached by name or by path, and a
 * null result means that there is no such record. A file that is not well formed yields no sprite
 * record and a log message.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FilesFixture.h"
#include "LogCapture.h"
#include "engine/graphics/cResManager.h"

namespace {

class ResourceDescriptions : public FilesTest {
protected:
    static cResManager& Descriptions() { return *cResManager::Instance(); }
};

// The values are uneven on purpose: a padded number, signs, an exponent, a frame count without
// digits, and "yes", "True", "1" and "t" as spellings of true. Names and paths also repeat, to
// show which record wins.
constexpr const char* kResources = R"(<?xml version="1.0" encoding="utf-8"?>
<properties>
  <sprites_properties>
    <sprite name="menu" path="images/menu.png" quality=" 2" localized="yes" anim="0"
            frames="12" time="-40"/>
    <sprite name="menu_copy" path="images/menu.png" quality="7"/>
    <other name="hero" path="images/hero_old.png" anim="True"/>
    <sprite name="hero" path="images/hero.png" frames="abc"/>
  </sprites_properties>
  <fonts_properties>
    <font name="main" path="fonts/main.fxml" quality="1" localized="1"/>
  </fonts_properties>
  <sounds_properties>
    <sound name="click" path="sounds/click.ogg" minVol="0.5" maxVol="1" minFrq="-2.25"
           maxFrq="3e2" once="t" pan="+0.25"/>
  </sounds_properties>
  <events_properties>
    <event name="battle"><sound name="click"/><x name="boom"/></event>
    <event name="battle"><sound name="later"/></event>
  </events_properties>
  <music_properties>
    <music name="theme" path="music/theme.ogg" minVol="0.1" maxVol="0.9"/>
  </music_properties>
</properties>
)";

} // namespace

TEST_F(ResourceDescriptions, NothingIsKnownBeforeLoading)
{
    // The file is already in place, so the null results show that a lookup does not load it by
    // itself.
    WriteWork("data/resources.xml", kResources);
    EXPECT_EQ(Descriptions().GetSpriteInfo("menu"), nullptr);
    EXPECT_EQ(Descriptions().GetFontInfo("main"), nullptr);
    EXPECT_EQ(Descriptions().GetSoundInfo("click"), nullptr);
    EXPECT_EQ(Descriptions().GetMusicInfo("theme"), nullptr);
    EXPECT_EQ(Descriptions().GetEventInfo("battle"), nullptr);
    EXPECT_EQ(Descriptions().GetSpriteInfo(nullptr), nullptr);
}

TEST_F(ResourceDescriptions, RecordsByPathAndByName)
{
    WriteWork("data/resources.xml", kResources);
    Descriptions().Load();

    const sSpriteInfo* menu = Descriptions().GetSpriteInfo("menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->path, "images/menu.png");
    EXPECT_EQ(menu->quality, 2);
    EXPECT_TRUE(menu->localized);
    EXPECT_FALSE(menu->anim);
    EXPECT_EQ(menu->frames, 12);
    EXPECT_EQ(menu->time, -40);
    // The same path under another name keeps the first record.
    EXPECT_EQ(Descriptions().GetSpriteInfo("menu_copy"), menu);
    // A path is a key too. Comparing pointers proves that there is one shared record, whose
    // quality stays 2 despite the 7 given with menu_copy.
    EXPECT_EQ(Descriptions().GetSpriteInfo("images/menu.png"), menu);
    // The same name with another path: the name follows the later record.
    const sSpriteInfo* hero = Descriptions().GetSpriteInfo("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->path, "images/hero.png");
    // "abc" holds no number and reads as 0.
    EXPECT_EQ(hero->frames, 0);
    // The earlier record can still be reached by its path. It came from an <other> element, so the
    // tag name inside the section does not matter.
    const sSpriteInfo* old = Descriptions().GetSpriteInfo("images/hero_old.png");
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(old->anim);
    // Names are case-sensitive, and each kind has its own table: "menu" is a sprite and therefore
    // unknown as a font.
    EXPECT_EQ(Descriptions().GetSpriteInfo("MENU"), nullptr);
    EXPECT_EQ(Descriptions().GetFontInfo("menu"), nullptr);

    const sFontInfo* font = Descriptions().GetFontInfo("main");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->quality, 1);
    EXPECT_TRUE(font->localized);

    const sSoundInfo* click = Descriptions().GetSoundInfo("sounds/click.ogg");
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->minVol, 0.5f);
    EXPECT_FLOAT_EQ(click->maxVol, 1.0f);
    EXPECT_FLOAT_EQ(click->minFrq, -2.25f);
    EXPECT_FLOAT_EQ(click->maxFrq, 300.0f);
    EXPECT_FLOAT_EQ(click->pan, 0.25f);
    EXPECT_TRUE(click->once);

    const sEventInfo* battle = Descriptions().GetEventInfo("battle");
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->text, "");
    // The first event of a name wins, so "later" is absent, and children count whatever their tag,
    // as <x> shows.
    EXPECT_EQ(battle->names, (std::vector<std::string>{"click", "boom"}));

    const sMusicInfo* theme = Descriptions().GetMusicInfo("theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_FLOAT_EQ(theme->minVol, 0.1f);
    EXPECT_FLOAT_EQ(theme->maxVol, 0.9f);
}

TEST_F(ResourceDescriptions, UnreadableFileLeavesTheTablesEmpty)
{
    // Cut inside a tag, and between two tags.
    for (const char* text : {"<properties><sprites_properties><sprite name=\"a\"",
                             "<properties><sprites_properties><sprite name=\"a\"/>\n"}) {
        WriteWork("data/resources.xml", text);
        LogCapture log;
        Descriptions().Load();
        // In the second text the sprite element is complete, yet it is not kept, because the
        // enclosing elements are never closed.
        EXPECT_EQ(Descriptions().GetSpriteInfo("a"), nullptr) << text;
        EXPECT_NE(log.Text().find("XML data/resources.xml: "), std::string::npos) << log.Text();
    }
}
