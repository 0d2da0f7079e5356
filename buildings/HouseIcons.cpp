/*
 * Creates a house's signs and lays them out around its hot spot. The sizes come from the icon's
 * current animation frame through IconFrame, so a sign stays aligned while its picture changes.
 * PlaceCollectSign and PlaceUpgradeIcons only move and update icons, leaving it to other methods
 * to show or hide them, whereas RefreshStars both places the stars and decides which appear. The
 * offsets come from the building's records and count as zero when the record is absent.
 */
#include "buildings/House.h"

#include "framework/core/New.h"
#include "framework/render/FloatRect.h"
#include "gui/AnimatedInfoIcon.h"
#include "gui/InfoIcon.h"
#include "objects/Animation.h"

#include <cmath>

namespace Game {

namespace {

Handle NewAnimatedIcon(const char* path)
{
    HandleOf<AnimatedInfoIcon> icon = New<AnimatedInfoIcon>();
    icon->SetImage(String(path));
    icon->scale = 1.0f;
    return icon;
}

// The swell of a sign while its house is hovered.
void SwellWithHover(InfoIcon& icon, const InfoIcon& shield, float hoverFade)
{
    auto* animated = dynamic_cast<AnimatedInfoIcon*>(&icon);
    // The sine keeps the swell within a tenth of the normal size: a hoverFade of 1 gives a scale
    // of about 1.084. A fading shield stops the swell for the coin too, since both calls pass the
    // shield.
    if (hoverFade > 0.0f && !shield.fading && animated != nullptr) {
        animated->scale = 1.0f + 0.1f * std::sin(hoverFade);
    }
}

} // namespace

FloatRect IconFrame(InfoIcon& icon)
{
    // Without a picture the frame is all zeros, so the placement falls back to the bare spot and
    // offsets.
    if (!icon.image || !icon.image->sprite) {
        return {};
    }
    Animation& image = *icon.image;
    // The frame index has to be brought up to date before it is used to pick the sprite below.
    image.UpdateFrame();
    const AnimationSprite& first = image.sprite->frames.At(image.frame).At(0);
    return {first.x, first.y, first.width, first.height};
}

Handle NewUpgradeIcon()
{
    return New<InfoIcon>(String("data\\images\\gui\\icons\\upgrade"));
}

Handle NewUpgradeGrayIcon()
{
    return New<InfoIcon>(String("data\\images\\gui\\icons\\upgrade_gray"));
}

Handle NewSilverCoinIcon()
{
    return NewAnimatedIcon("data\\images\\gui\\resource_icons\\silver_big");
}

Handle NewStarIcon()
{
    return New<InfoIcon>(String("data\\images\\gui\\icons\\star"));
}

Handle NewShieldIcon()
{
    return NewAnimatedIcon("data\\images\\gui\\icons\\shield");
}

void House::PlaceCollectSign(float dt)
{
    const Handle self(ownIndex);
    InfoIcon& shield = *shieldIcon;
    shield.SyncAttachedDepth(self, 1.0f);
    shield.Update(dt);
    SwellWithHover(shield, shield, hoverFade);
    const FloatPoint spot = HotSpotPoint();
    const IntPoint offset =
        buildingFields ? buildingFields->record->ResourcesShieldOffset : IntPoint{};
    const FloatRect frame = IconFrame(shield);
    // Centres the shield on the spot and stands it above, with the record's offset subtracted.
    // With spot.x 100, offset 10, a frame 40 wide and frame.x 0, the left edge is 100 - 10 - 20 +
    // 4 = 74.
    shield.SetPosition({spot.x - static_cast<float>(offset.x) - frame.width / 2 - frame.x + 4,
                        spot.y - static_cast<float>(offset.y) - frame.height - frame.y});
    if (!silverIcon) {
        return;
    }
    InfoIcon& silver = *silverIcon;
    SwellWithHover(silver, shield, hoverFade);
    // Uses the shield's new position, so the shield must be placed first. The coin is centred in
    // the shield less 4 in width and 10 in height: a shield at x 100 and 64 wide puts a coin 40
    // wide at 100 + (60 - 40) * 0.5 = 110.
    silver.SetPosition({shield.x + ((shield.w - 4) - silver.w) * 0.5f,
                        shield.y + ((shield.h - 10) - silver.h) * 0.5f});
    silver.SyncAttachedDepth(self, 1.1f);
    silver.Update(dt);
}

void PlaceUpgradeIcon(InfoIcon& icon, const Handle& owner, const FloatPoint& spot,
                      const IntPoint& upOffset, float dt)
{
    icon.SyncAttachedDepth(owner, 1.0f);
    const FloatRect frame = IconFrame(icon);
    // Here the offset is added, unlike the shield's. With spot.x 200, offset 30, a frame 24 wide
    // and frame.x 0, the icon lands at 200 + 30 - 24 + 20 = 226.
    icon.SetPosition({spot.x + static_cast<float>(upOffset.x) - frame.width - frame.x + 20,
                      spot.y + static_cast<float>(upOffset.y) + frame.height / 2 - frame.y - 15});
    icon.Update(dt);
}

void House::PlaceUpgradeIcons(float dt)
{
    const IntPoint offset = metadata != nullptr ? metadata->UpOffset : IntPoint{};
    // Both variants get the same treatment though at most one is wanted, so swapping them leaves
    // the sign in place.
    for (InfoIcon* icon : {upgradeIcon.Get(), upgradeGrayIcon.Get()}) {
        PlaceUpgradeIcon(*icon, Handle(ownIndex), HotSpotPoint(), offset, dt);
    }
}

void House::RefreshStars(bool show)
{
    if (!show) {
        for (const HandleOf<InfoIcon>& star : starIcons) {
            star->Disappear(0.0f);
        }
        return;
    }
    // A first-step house has earned no star.
    if (step < 2) {
        return;
    }
    const FloatPoint spot = HotSpotPoint();
    const IntPoint offset = metadata != nullptr ? metadata->StarOffset : IntPoint{};
    for (int32_t i = 0; i < starIcons.Count(); ++i) {
        InfoIcon& star = *starIcons.At(i);
        star.SetPosition({spot.x + static_cast<float>(offset.x) + static_cast<float>(i) * star.w,
                          spot.y + static_cast<float>(offset.y)});
        star.SyncAttachedDepth(Handle(ownIndex), 1.0f);
        // Step 2 shows the first star and step 3 both. The shown test matters because
        // FollowUpgradeIcons calls this on each update, and Appear should run only once.
        if (!star.shown && (i == 0 || step == kTopStep)) {
            star.Appear(0.0f);
        }
    }
}

} // namespace Game
