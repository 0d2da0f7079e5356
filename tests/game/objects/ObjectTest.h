#pragma once

// Game objects in a fresh engine folder: the controller for object ids, and
// sprite descriptions written into the folder and entered in the list.

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/SpriteAnimation.h"
#include "tests/framework/media/MediaTest.h"

#include <string>
#include <utility>
#include <vector>

namespace objecttest {

class ObjectTest : public MediaTest {
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        CreateGame();
    }
    void TearDown() override
    {
        DestructGame();
        ReleaseGameBlock();
        MediaTest::TearDown();
    }

    // One description file "data\<folder>\set.xml" of animations with that
    // many frames each, entered as "data\<folder>\<name>".
    void WriteSprites(const std::string& folder,
                      const std::vector<std::pair<std::string, int>>& animations)
    {
        std::string xml = "<animations>";
        for (const auto& [name, frames] : animations) {
            xml += "<animation name=\"" + name + "\">";
            for (int i = 0; i < frames; ++i) {
                xml += "<frame><sprite image=\"0\" left=\"0\" top=\"0\" width=\"40\" "
                       "height=\"60\" x=\"-20\" y=\"-50\"/></frame>";
            }
            xml += "</animation>";
        }
        WriteWork("data/" + folder + "/set.xml", xml + "</animations>");
        std::string path = "data\\" + folder + "\\set.xml";
        for (char& c : path) {
            c = c == '/' ? '\\' : c;
        }
        LoadSpriteAnimationFile(String(path.c_str()));
    }
};

} // namespace objecttest
