// Every talking character that the demo levels place answers the pointer
// where it is drawn: the middle of its picture, drawn alone and read back,
// hovers it (mirrored figures included). Figures that the game mirrors stay
// in their own cell when turned.
#include "../buildings/QuestLevel.h"

#include "descriptors/ObjectEditor.h"
#include "framework/media/Resources.h"
#include "framework/render/SpriteAnimation.h"
#include "gui/AnimatedInfoIcon.h"
#include "npcs/Druid1.h"
#include "npcs/Indian17.h"
#include "npcs/NPC.h"
#include "objects/ObjectSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct PlacedCharacter {
    const char* kind;
    int x;
    int y;
};

// Three rows, far enough apart that no picture reaches a neighbour's.
constexpr PlacedCharacter kCharacters[] = {
    {"Objects\\druid_1", 120, 330},          {"Objects\\druid_5", 300, 330},
    {"Objects\\druid_16", 480, 330},         {"Objects\\Preacher", 660, 330},
    {"Objects\\indian_priest_40", 840, 330}, {"Objects\\Indian_npc", 120, 690},
    {"Objects\\Indian", 300, 690},           {"Objects\\indian_boss", 480, 690},
    {"Objects\\head_hunter", 660, 690},      {"Objects\\burned_quest_indian", 840, 690},
    {"Objects\\Trader_quest_9", 120, 510},   {"Objects\\indian_38", 300, 510},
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

// The touch area, the quest mark and the ring sit on each figure as it is
// drawn: the area round the figure, the mark's foot on its head, the ring
// round its feet.
TEST_F(NPCPictureTest, TouchAreaMarkAndRingFollowTheDrawnFigure)
{
    constexpr int kSlack = 6;
    const std::vector<Game::NPC*> characters = ObjectsOf<Game::NPC>();
    for (Game::NPC* npc : characters) {
        Wake(*npc);
    }
    Step(1);
    const FloatPoint camera = Level().CameraOffset();
    for (Game::NPC* npc : characters) {
        SCOPED_TRACE(npc->typeDescriptor->Name.Chars());
        const InkBox figure = InkOf(DrawnAlone([npc](Renderer* renderer) { npc->Draw(renderer); }));
        ASSERT_FALSE(figure.Empty());
        const FloatRect area = npc->TouchArea();
        EXPECT_NEAR(area.y - camera.y, figure.top, kSlack) << "the area's top on the head";
        EXPECT_NEAR(area.y + area.height - camera.y, figure.bottom, kSlack) << "down to the feet";
        EXPECT_NEAR(area.x + area.width / 2.0f - camera.x, figure.Middle().x, kSlack);

        Game::AnimatedInfoIcon& mark = *npc->questIcon;
        mark.shown = true;
        mark.alpha = mark.pop = 1.0f;
        const InkBox drawnMark =
            InkOf(DrawnAlone([&mark](Renderer* renderer) { mark.Draw(renderer); }));
        ASSERT_FALSE(drawnMark.Empty());
        EXPECT_NEAR(drawnMark.bottom, figure.top, 2 * kSlack) << "the mark just over the head";

        Game::ObjectSelection& ring = *npc->selectionRing;
        ring.glow = 1.0f;
        ring.ringTime = 0.0f;
        ring.colourFades = {1.0f, 1.0f, 1.0f, 1.0f};
        const InkBox drawnRing =
            InkOf(DrawnAlone([&ring](Renderer* renderer) { ring.Draw(renderer); }));
        ASSERT_FALSE(drawnRing.Empty());
        EXPECT_NEAR(drawnRing.Middle().y, figure.bottom, kSlack) << "the ring round the feet";
        EXPECT_NEAR(drawnRing.Middle().x, figure.Middle().x, kSlack);
        EXPECT_LT(drawnRing.right - drawnRing.left, 2 * (figure.bottom - figure.top))
            << "a ring of the figure's size";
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
