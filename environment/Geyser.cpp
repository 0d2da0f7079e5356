/*
 * Shows a geyser picture and, for some variants, a shadow as a separate object below it. Init
 * derives both paths from the variant and puts the shadow on the current screen. UpdateBounds then
 * copies the geyser's position into shadowPlacement, which the shadow uses as its own placement.
 */
#include "environment/Geyser.h"

#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "objects/AnimationObject.h"

namespace Game {

namespace {

constexpr int32_t kGeyserShadowLayer = -2;
// Variants 20 to 22 reuse the shadows of 0 to 2.
constexpr int32_t kGeyserSecondSet = 20;
constexpr int32_t kGeyserShadows = 3;

} // namespace

Geyser::Geyser(ObjectEditor* type)
{
    Init(type);
}

Geyser::~Geyser()
{
    shadow.Release();
    animation.Release();
}

bool Geyser::HasVariant(int32_t variant)
{
    return (variant >= 0 && variant <= 16) || (variant >= 20 && variant <= 35);
}

String Geyser::PicturePath(int32_t variant)
{
    return String("data\\images\\geyser\\geyser_") + String::FromInt(variant);
}

String Geyser::ShadowPath(int32_t variant)
{
    // Variant 21 maps to 1 and uses that shadow; 5 stays 5 and 23 maps to 3, both past the last
    // shadow, so they get an empty path.
    const int32_t shadowOf = variant >= kGeyserSecondSet ? variant - kGeyserSecondSet : variant;
    if (variant < 0 || shadowOf >= kGeyserShadows) {
        return {};
    }
    return String("data\\images\\geyser\\geyser_shadow_") + String::FromInt(shadowOf);
}

void Geyser::Init(ObjectEditor* type)
{
    typeDescriptor = type;
    animation = NewAnimation(PicturePath(type->Variant));
    const String shadowPath = ShadowPath(type->Variant);
    if (shadowPath.Length() == 0) {
        return;
    }
    shadow = New<AnimationObject>(shadowPath);
    // Points into this geyser, so the shadow must not be used after the geyser is gone.
    shadow->instanceDescriptor = &shadowPlacement;
    shadow->layer = kGeyserShadowLayer;
    shadow->acceptsTouch = false;
    GameScreen::Add(gGame->currentScreen, shadow);
}

void Geyser::UpdateBounds()
{
    const FloatPoint placed = PlacedPosition();
    FitToSprite(placed, animation.Get());
    // The cast drops the fraction: 10.7 becomes 10.
    shadowPlacement.X = static_cast<int32_t>(placed.x);
    shadowPlacement.Y = static_cast<int32_t>(placed.y);
    if (shadow) {
        shadow->UpdateBounds();
    }
}

void Geyser::Draw(Renderer* renderer)
{
    animation->Draw(renderer, PlacedPosition(), Color{255, 255, 255, 255});
}

} // namespace Game
