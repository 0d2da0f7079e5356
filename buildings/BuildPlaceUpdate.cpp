/*
 * Runs the plot from frame to frame: it fades the ground and the sign, draws the ground and
 * answers clicks by opening the build shop or explaining why it will not. SetAvailable dims the
 * plot at once, and Update brings it back gradually; IsAvailable asks for the full fade, so a
 * freed plot counts as usable only when that is done. Plot, sign and arrow take their positions
 * from the placement, and the sign and arrow enter and leave the screen with the plot.
 */
#include "buildings/BuildPlace.h"

#include "descriptors/GameObjectEditor.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "gui/GUI.h"
#include "gui/InfoIcon.h"
#include "hud/ArrowIcon.h"
#include "hud/ShopDialog.h"
#include "objects/Animation.h"
#include "objects/AnimationObject.h"
#include "objects/ObjectSelection.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kPlaceArrowDelay = 1.0f;
// Change of the sign's alpha per second, so a full fade in or out takes half a second.
constexpr float kPlaceSignRate = 2.0f;

} // namespace

FloatPoint BuildPlace::PlacementPoint() const
{
    if (instanceDescriptor == nullptr) {
        return {};
    }
    return {static_cast<float>(instanceDescriptor->X), static_cast<float>(instanceDescriptor->Y)};
}

FloatPoint BuildPlace::ArrowPoint() const
{
    const FloatPoint at = PlacementPoint();
    // Without settings the arrow points at the placement itself.
    const IntPoint offset = settings != nullptr ? settings->ArrowOffset : IntPoint{};
    return {at.x + static_cast<float>(offset.x), at.y + static_cast<float>(offset.y)};
}

void BuildPlace::SetAvailable(bool value)
{
    // The old value is kept so that only a change from unavailable to available shows the arrow; a
    // repeated true must not bring it back.
    const bool was = available;
    available = value;
    if (!value) {
        fade = 0.5f;
    } else if (!was && empty && !hintArrow->shown) {
        hintArrow->Show(kPlaceArrowDelay, ArrowPoint());
    }
    signShown = true;
}

void BuildPlace::Update(float dt)
{
    // From the dimmed 0.5 the plot needs half a second to return. The clamp ends at exactly 1,
    // which the equality test in IsAvailable relies on.
    fade = std::clamp(available ? fade + dt : fade - dt, 0.5f, 1.0f);
    if (empty) {
        const float step = (signShown ? kPlaceSignRate : -kPlaceSignRate) * dt;
        signAlpha = std::clamp(signAlpha + step, 0.0f, 1.0f);
    } else {
        // On a taken plot the sign is gone at once, without a fade.
        signAlpha = 0.0f;
    }
    if (available) {
        selectionRing->ringColour = reachable ? ObjectSelection::Green : ObjectSelection::Red;
        hintArrow->SetPosition(ArrowPoint());
        MapObject::Update(dt);
    } else {
        // An unavailable plot also skips the shared update, so it takes no touches while it stays
        // that way.
        acceptsTouch = hoverHighlight = false;
    }
    if (sign) {
        sign->SetPosition(PlacementPoint());
        sign->colour.a = static_cast<uint8_t>(static_cast<int32_t>(signAlpha * 255.0f));
    }
}

void BuildPlace::UpdateBounds()
{
    if (instanceDescriptor == nullptr) {
        return;
    }
    SetPosition(PlacementPoint());
    // The size comes from the ground picture even where the snow or the stone look is drawn.
    if (ground && ground->sprite) {
        w = ground->sprite->bounds.width;
        h = ground->sprite->bounds.height;
    }
}

void BuildPlace::Draw(Renderer* renderer)
{
    Color colour = Color::White;
    colour.a = static_cast<uint8_t>(static_cast<int32_t>(fade * 255.0f));
    const FloatPoint at = PlacementPoint();
    // Snow goes before stone: a placement with both shows the snow look only. If that picture is
    // missing, nothing is drawn in its place.
    if (instanceDescriptor != nullptr && instanceDescriptor->Snow) {
        if (snowLook && snowLook->sprite) {
            snowLook->Draw(renderer, at, colour);
        }
        return;
    }
    const bool stony = instanceDescriptor != nullptr && instanceDescriptor->Stone;
    Animation& look = stony ? *stone : *ground;
    if (look.sprite) {
        look.Draw(renderer, at, colour);
    }
}

void BuildPlace::OnTouchDown(const FloatPoint&, int32_t)
{
    const Level* level = Level::Current();
    const auto* gui = level != nullptr ? ObjectAs<GUI>(level->hud) : nullptr;
    auto* shop = gui != nullptr ? ObjectAs<ShopDialog>(gui->shopDialog) : nullptr;
    // A reachable plot without a shop to open does nothing but hide the arrow. The plot is handed
    // over before Show, so the shop already knows it when it opens.
    if (reachable && shop != nullptr) {
        shop->buildPlace = Handle(ownIndex);
        shop->Show();
    } else if (!reachable) {
        ExplainRefusal();
    }
    hintArrow->shown = false;
}

void BuildPlace::ExplainRefusal()
{
    HideCostIcons();
    // While a job is under way, from 0 up to but not including 1, the click only hides the cost
    // icons. A progress of -1 means no job.
    if (workProgress >= 0.0f && workProgress != 1.0f) {
        return;
    }
    refusalCross->Appear(0.0f);
    hoverAge = 10.0f;
    if (wrongClickSound) {
        wrongClickSound->PlayAt({x, y}, false);
    }
    if (!reachable) {
        UpdateRoutePreview();
        StartVoiceLine(noPathVoice, "worker_no_path");
    }
}

void BuildPlace::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    GameScreen::Add(screen, hintArrow);
    GameScreen::Add(screen, sign);
}

void BuildPlace::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(screen, hintArrow);
    GameScreen::Remove(screen, sign);
}

} // namespace Game
