// Every talking character that the demo levels place answers the pointer
// where it is drawn: the middle of its picture, drawn alone and read back,
// hovers it (mirrored figures included). Figures that the game mirrors stay
// in their own cell when turned.
#include "../buildings/QuestLevel.h"

#include "descriptors/ObjectEditor.h"
#include "framework/media/Resources.h"
#include "framework/render/SpriteAnimation.h"
#include "npcs/Druid1.h"
#include "npcs/Indian17.h"
#include "npcs/NPC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct PlacedCharacter {
    const char* kind;
    int x;
    int y;
};

// Two rows, far enough apart that no picture reaches a neighbour's.
constexpr PlacedCharacter kCharacters[] = {
    {"Objects\\druid_1", 120, 330},          {"Objects\\druid_5", 300, 330},
    {"Objects\\druid_16", 480, 330},         {"Objects\\Preacher", 660, 330},
    {"Objects\\indian_priest_40", 840, 330}, {"Objects\\Indian_npc", 120, 690},
    {"Objects\\Indian", 300, 690},           {"Objects\\indian_boss", 480, 690},
    {"Objects\\head_hunter", 660, 690},      {"Objects\\burned_quest_indian", 840, 690},
};

// The box round the pixels that the drawing lit on black.
struct InkBox {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;

    bool Empty() const { return right < left; }
    FloatPoint Middle() const
    {
        return {static_cast<float>(left + right) / 2.0f, static_cast<float>(top + bottom) / 2.0f};
    }
};

InkBox InkOf(const platform::PixelImage& frame)
{
    constexpr int kLit = 40;
    InkBox box;
    for (uint32_t y = 0; y < frame.height; ++y) {
        for (uint32_t x = 0; x < frame.width; ++x) {
            const uint8_t* p = frame.At(x, y);
            if (std::max({p[0], p[1], p[2]}) > kLit) {
                box.left = std::min(box.left, static_cast<int>(x));
                box.right = std::max(box.right, static_cast<int>(x));
                box.top = std::min(box.top, static_cast<int>(y));
                box.bottom = std::max(box.bottom, static_cast<int>(y));
            }
        }
    }
    return box;
}

class NPCPictureTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        for (const PlacedCharacter& placed : kCharacters) {
            levelObjects += std::string(R"(<editor name=")") + placed.kind + R"(" type="3" x=")" +
                            std::to_string(placed.x) + R"(" y=")" + std::to_string(placed.y) +
                            R"("/>)";
        }
        QuestLevel::SetUp();
    }

    // Shown in full and taking the pointer, as each is once its quest is on.
    static void Wake(Game::NPC& npc)
    {
        npc.figureAlpha = 1.0f;
        npc.acceptsTouch = true;
        if (auto* druid = dynamic_cast<Game::Druid1*>(&npc)) {
            druid->appearance = 1.0f;
        }
        if (auto* lovers = dynamic_cast<Game::Indian17*>(&npc)) {
            lovers->shown = true;
            lovers->appearance = 1.0f;
        }
    }
};

TEST_F(NPCPictureTest, TheMiddleOfEachCharactersPictureHoversIt)
{
    const std::vector<Game::NPC*> characters = ObjectsOf<Game::NPC>();
    ASSERT_EQ(characters.size(), std::size(kCharacters));
    for (Game::NPC* npc : characters) {
        Wake(*npc);
    }
    const FloatPoint camera = Level().CameraOffset();
    for (Game::NPC* npc : characters) {
        SCOPED_TRACE(npc->typeDescriptor->Name.Chars());
        const InkBox ink = InkOf(DrawnAlone([npc](Renderer* renderer) { npc->Draw(renderer); }));
        ASSERT_FALSE(ink.Empty());
        const FloatPoint middle = ink.Middle();
        Level().OnMouseMove({middle.x + camera.x, middle.y + camera.y});
        EXPECT_EQ(Level().hovered, Handle(npc->ownIndex))
            << "picture " << ink.left << ".." << ink.right << ", touch from " << npc->TouchArea().x;
        EXPECT_TRUE(npc->isHovered);
    }
}

// The settlers' and the druids' pictures that are drawn mirrored: the cocoon's
// settler and the head hunter's victims, and samples of the units' sets that
// the west side mirrors (figures and boats). Mirrored, each picture's ink stays
// inside the cell its unmirrored picture is drawn in.
TEST_F(NPCPictureTest, MirroredFiguresStayInTheirOwnCell)
{
    constexpr FloatPoint kAt{512.0f, 400.0f};
    for (const char* path : {"data\\images\\kelvor\\idle", "data\\images\\kelvor\\prison",
                             "data\\images\\kelvor\\happy1", "data\\images\\kelvor\\run\\ne",
                             "data\\images\\kelvor\\build\\se", "data\\images\\kelvor\\boat\\sw",
                             "data\\images\\kelvor\\water\\nw", "data\\images\\kelvor\\idle\\ne",
                             "data\\images\\kelvor\\move\\se", "data\\images\\druid\\stand\\sw",
                             "data\\images\\druid\\run\\e", "data\\images\\druid\\cast\\nw",
                             "data\\images\\druid\\boat\\sw"}) {
        SCOPED_TRACE(path);
        const EngineRef<SpriteAnimation> sprite = Resources::GetSpriteAnimation(String(path));
        ASSERT_TRUE(sprite);
        const AnimationSprite& cell = sprite->frames.At(0).At(0);
        const InkBox ink = InkOf(DrawnAlone([&](Renderer* renderer) {
            sprite->Draw(*renderer, 0, kAt, true, false, Color::White);
        }));
        ASSERT_FALSE(ink.Empty());
        EXPECT_GE(static_cast<float>(ink.left), kAt.x + cell.x - 1.0f);
        EXPECT_LE(static_cast<float>(ink.right), kAt.x + cell.x + cell.width + 1.0f);
    }
}

} // namespace
