/*
 * Draws a cobweb as two pictures laid over each other, the whole web and its torn remains, and
 * cross-fades them as the work proceeds. Init chooses the pictures, row and goal by variant;
 * Update moves the fade and decides whether the web can be clicked. DoAction supplies its own
 * finish callback, which runs the common clearing before moving the remains to a lower layer.
 */
#include "obstacles/RoadWeb.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace Game {

namespace {

constexpr float kWebMinFade = 0.5f;
constexpr float kWebMaxFade = 1.0f;
// Under the objects on the road.
constexpr int32_t kClearedWebLayer = -2;

// The pictures by variant: the catalogue's names without the underscore
// after "web".
constexpr const char* kWebNames[] = {"web36_0",    "web36_1",   "web37_0", "web37_1",
                                     "web37_2",    "web37_3",   "web37_4", "bigweb36_0",
                                     "bigweb37_0", "bigweb39_0"};

void DrawWebPicture(Animation* image, Renderer* renderer, const FloatPoint& at, float alpha)
{
    if (image != nullptr && image->sprite) {
        image->Draw(renderer, at, Color::White.WithAlpha(alpha));
    }
}

} // namespace

RoadWeb::RoadWeb(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

RoadWeb::~RoadWeb()
{
    remainsImage.Release();
}

bool RoadWeb::HasVariant(int32_t variant)
{
    return variant >= 0 && variant < static_cast<int32_t>(std::size(kWebNames));
}

void RoadWeb::Init(ObjectEditor* type)
{
    const int32_t variant = type->Variant;
    if (HasVariant(variant)) {
        // Variant 2 gives data\images\Web\web37_0 for the web and the same path with _null added
        // for the remains.
        const std::string picture = std::string("data\\images\\Web\\") + kWebNames[variant];
        mainImage = NewAnimation(picture.c_str());
        remainsImage = NewAnimation((picture + "_null").c_str());
    }
    // Tested apart from the table range, so a variant above 9 still gets the big row and text,
    // only without pictures.
    const bool big = variant > kLastSmallVariant;
    actionInfo = big ? &gGame->objectsInfo.BigRoadWeb : &gGame->objectsInfo.RoadWeb;
    textKey = String(big ? "big road web info" : "road web info");
    goalLink = LevelGoal(kRemoveWebGoal);
    goalBound = true;
}

void RoadWeb::Update(float dt)
{
    MapObject::Update(dt);
    // The fade rises by dt while shown and falls by dt otherwise; a fully shown web needs a total
    // dt of 0.5 to reach the lower limit and never goes below it.
    fade = std::clamp(fade + (shown ? dt : -dt), kWebMinFade, kWebMaxFade);
    // The first bit of progress ends selection and highlighting, even while the web is still
    // shown.
    selectable = hoverHighlight = shown && progress == 0.0f;
}

float RoadWeb::RemainsAlpha() const
{
    // The root brings the remains in early: at progress 0.25 and full fade they are already at
    // 0.5.
    return AlphaFactor(std::sqrt(progress) * fade);
}

void RoadWeb::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    DrawWebPicture(mainImage.Get(), renderer, at, DrawAlpha());
    DrawWebPicture(remainsImage.Get(), renderer, at, RemainsAlpha());
}

void RoadWeb::DoAction()
{
    OrderClearing("action", false, Delegate(ownIndex, &RoadWeb::OnWorkFinished));
}

void RoadWeb::OnWorkFinished(Handle step)
{
    OnCleared(std::move(step));
    if (instanceDescriptor != nullptr && !instanceDescriptor->Broken) {
        layer = kClearedWebLayer;
    }
}

} // namespace Game
