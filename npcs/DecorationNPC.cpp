/*
 * Gives a scenery person the animation of his variant and starts it at a random point. Init finds
 * the look, loads figure, switches off touch and selection and shifts the phase; from then on
 * Update and Draw leave everything to NPC. MakeInert and RandomStart are shared with derived
 * classes, and RandomStart needs figure to be set first.
 */
#include "npcs/DecorationNPC.h"

#include "descriptors/ObjectEditor.h"
#include "framework/render/Random.h"
#include "objects/Animation.h"

#include <algorithm>
#include <iterator>

namespace Game {

namespace {

struct DecorationNPCLook {
    int32_t variant;
    const char* image;
    bool pingPong;
};

constexpr DecorationNPCLook kDecorationNPCLooks[] = {
    {0, "data\\images\\NPCs\\other\\man_w_axe", false},
    {10, "data\\images\\NPCs\\other\\druid_gardener_nw", false},
    {11, "data\\images\\NPCs\\other\\druid_gardener_sw", false},
    {100, "data\\images\\NPCs\\indians\\North\\1\\sw", true},
    {101, "data\\images\\NPCs\\indians\\North\\2\\sw", true},
    {102, "data\\images\\NPCs\\indians\\North\\3\\se", true},
    {103, "data\\images\\NPCs\\indians\\North\\3\\sw", true},
    {104, "data\\images\\NPCs\\indians\\North\\4\\se", true},
    {105, "data\\images\\NPCs\\indians\\North\\4\\sw", true},
    {200, "data\\images\\NPCs\\indians\\South\\1\\nw", true},
    {201, "data\\images\\NPCs\\indians\\South\\1\\sw", true},
    {202, "data\\images\\NPCs\\indians\\South\\2\\se", true},
    {203, "data\\images\\NPCs\\indians\\South\\2\\sw", true},
    {204, "data\\images\\NPCs\\indians\\South\\3\\se", true},
    {205, "data\\images\\NPCs\\indians\\South\\3\\sw", true},
};

// Null when the variant is not listed. Variants are unique in the table, so the first match is the
// only one.
const DecorationNPCLook* FindDecorationNPCLook(int32_t variant)
{
    const auto found =
        std::find_if(std::begin(kDecorationNPCLooks), std::end(kDecorationNPCLooks),
                     [variant](const auto& look) { return look.variant == variant; });
    return found == std::end(kDecorationNPCLooks) ? nullptr : found;
}

} // namespace

DecorationNPC::DecorationNPC(ObjectEditor* type)
{
    Init(type);
}

bool DecorationNPC::HasVariant(int32_t variant)
{
    return FindDecorationNPCLook(variant) != nullptr;
}

void DecorationNPC::Init(ObjectEditor* type)
{
    const DecorationNPCLook* look = FindDecorationNPCLook(type->Variant);
    // Without a look there is no figure to load or shift; HasVariant gives the same answer
    // beforehand.
    if (look == nullptr) {
        return;
    }
    figure = NewAnimation(look->image);
    if (look->pingPong) {
        figure->playMode = Animation::PingPong;
    }
    MakeInert();
    RandomStart();
}

void DecorationNPC::MakeInert()
{
    acceptsTouch = hoverHighlight = selectable = false;
}

void DecorationNPC::RandomStart()
{
    Animation& body = *figure;
    // Without a sprite the count is 0, the random range shrinks to nothing and the phase stays
    // put.
    const int32_t frames = body.sprite ? body.sprite->FrameCount() : 0;
    body.previousFrame = body.frame;
    // Ten frames of 0.1 s give a shift of up to 1 s. It is added to the time already elapsed, and
    // UpdateFrame then brings the frame into line with it.
    body.elapsed += Random::Float(0.0f, float(frames) * body.frameTime);
    body.UpdateFrame();
}

void DecorationNPC::Update(float dt)
{
    NPC::Update(dt);
}

void DecorationNPC::Draw(Renderer* renderer)
{
    NPC::Draw(renderer);
}

} // namespace Game
