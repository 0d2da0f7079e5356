/*
 * Moves and draws a vessel along a level spline. Update finds the path, lets Sail turn the
 * distance covered into an offset from the placement, and then refreshes the stage picture, the
 * wake and the bounds from that offset. Draw works from those bounds and adds the bob. Subclasses
 * supply the stage pictures, rows and texts; the first picture's sprite anchors the offset, the
 * bounds and the drawing, so it has to be added first.
 */
#include "buildings/Ship.h"

#include "buildings/AirShip.h"

#include "descriptors/GameObjectEditor.h"
#include "engine/sound/Sound.h"
#include "environment/BoatWave.h"
#include "flow/Level.h"
#include "flow/ScreenTransforms.h"
#include "framework/core/New.h"
#include "framework/media/Resources.h"
#include "framework/render/Math.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "metadata/Metadata.h"
#include "objects/ObjectSelection.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/Spline.h"
#include "units/tasks/Task.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr float kShipBobHeight = 2.0f;
constexpr float kShipDegreesToRadians = 0.01745f;
// The wake runs slower than the ship's own clock.
constexpr float kShipWaveTimeScale = 1.25f;
constexpr float kShipWaveScale = 2.0f;

// Pairs a heading's settings record, named by a pointer to member, with its pictures. UseHeading
// indexes the table by the enum value, so rows and enum must keep the same order.
struct ShipHeadingRow {
    MetadataNative::Ship MetadataNative::OtherSettingsFields::*record;
    Ship::Look look;
};

// By heading.
constexpr ShipHeadingRow kShipHeadings[] = {
    {&MetadataNative::OtherSettingsFields::Ship, {"data\\images\\ship\\ne\\", true}},
    {&MetadataNative::OtherSettingsFields::ShipSE, {"data\\images\\ship\\se\\", false}},
    {&MetadataNative::OtherSettingsFields::ShipNE, {"data\\images\\ship\\ne\\", false}},
    {&MetadataNative::OtherSettingsFields::ShipSW, {"data\\images\\ship\\se\\", true}},
};

LevelMap* CurrentWalkGrid()
{
    Level* level = Level::Current();
    return level != nullptr ? ObjectAs<LevelMap>(level->levelMap) : nullptr;
}

// Maps y to 2 * row - y and leaves x alone: with row 100, a point at 90 goes to 110.
Transform2D MirrorAboutRow(float row)
{
    return Transform2D{{1.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f, 2.0f * row, 1.0f}, false};
}

// The translation keeps the centre fixed. With scale 2 and centre 50, a point at 60 goes to 2 * 60
// - 50 = 70, while 50 stays at 50.
Transform2D ScaleAbout(float scale, FloatPoint centre)
{
    return Transform2D{{scale, 0.0f, 0.0f, 0.0f, scale, 0.0f, (1.0f - scale) * centre.x,
                        (1.0f - scale) * centre.y, 1.0f},
                       false};
}

} // namespace

Ship::Ship()
{
    Init();
}

Ship::~Ship() = default;

void Ship::Init()
{
    UseHeading(kMirroredNorthEast);
    pathPrefix = String("ship_path_");
    wave = New<BoatWave>();
    stage = 0;
    nextStageFade = 0.0f;
    // A random start keeps several ships from bobbing in step.
    bobPhase = Random::Float(0.0f, Math::Pi);
    offsetX = offsetY = 0.0f;
    distance = 0.0f;
    speed = kFullSpeed;
    throttle = 0.0f;
    sailing = false;
    selectionRing->big = true;
    waveMirrored = false;
    startDelay = 0.0f;
}

void Ship::UseSettings(MetadataNative::Ship& record)
{
    settings = New<Metadata::Ship>(&record);
}

Ship::Look Ship::UseHeading(Heading heading)
{
    const ShipHeadingRow& row = kShipHeadings[heading];
    UseSettings(MetadataNative::Metadata::Instance()->Objects.OtherSettings.*row.record);
    return row.look;
}

HandleOf<Animation> Ship::AddStageImage(const Look& look, const char* name)
{
    HandleOf<Animation> image = New<Animation>();
    image->Load(String(look.folder) + String(name), look.mirrored);
    image->playMode = Animation::PingPong;
    stageImages.Add(image);
    return image;
}

void Ship::Update(float dt)
{
    bobPhase += dt;
    // The search is repeated on each update until the spline is found, so a ship told to sail
    // waits for its path.
    if (path.IsNull()) {
        FindPath();
    }
    if (sailing && path) {
        Sail(dt);
    }
    MapObject::Update(dt);
    AdvanceStageImage(dt);
    UpdateWave(dt);
    // This comes after Sail, so the rectangle takes in the offset of this very update.
    UpdateBounds();
}

FloatPoint PlacedPoint(const GameObject& object)
{
    const GameObjectEditor* placement = object.instanceDescriptor;
    if (placement == nullptr) {
        return {};
    }
    return {static_cast<float>(placement->X), static_cast<float>(placement->Y)};
}

int32_t PlacedOrder(const GameObject& object)
{
    return object.instanceDescriptor != nullptr ? object.instanceDescriptor->Order : 0;
}

void Ship::FindPath()
{
    if (LevelMap* grid = CurrentWalkGrid()) {
        path = grid->FindPathObject(PathName());
    }
}

String Ship::PathName() const
{
    return pathPrefix + String::FromInt(PlacedOrder(*this), 0);
}

void Ship::SetPathPrefix(const String& prefix)
{
    pathPrefix = prefix;
    // Dropping the path is what makes the next update search again.
    path.Release();
}

void Ship::SetSail(float delay)
{
    sailing = true;
    startDelay = delay;
}

void Ship::Sail(float dt)
{
    // The update that uses up the delay also returns, so the movement begins with the following
    // one.
    if (startDelay > 0.0f) {
        startDelay -= dt;
        return;
    }
    const float length = path->length;
    // Throttle changes by 0.25 a second, so reaching full speed from rest takes four seconds. On a
    // path of 1000 the ship speeds up until 900 and slows down from there.
    const float change = distance < kSlowDownShare * length ? kThrottleRate : -kThrottleRate;
    throttle = std::clamp(throttle + change * dt, 0.0f, 1.0f);
    if (length - distance <= 0.0f) {
        Arrive();
        return;
    }
    // Slowing from full speed takes four seconds and about 100 units. On a path of 2000 the last
    // tenth is 200 units long, so the throttle runs out early; the kick to 0.1 keeps the ship
    // creeping to the end instead of stalling.
    if (throttle == 0.0f) {
        throttle = kThrottleKick;
    }
    // The air ship has no wake.
    if (wave) {
        wave->moving = true;
    }
    distance += speed * throttle * dt;
    const FloatPoint point = path->GetPointAt(distance);
    const FloatPoint placed = PlacedPoint(*this);
    const FloatRect sprite = FirstSprite();
    // Solves placed + offset + sprite origin = path point, the sum UpdateBounds uses. With the
    // path at 500, the placement at 300 and the sprite at 20, the offset is 180 and the
    // rectangle's left edge lands on 500.
    offsetX = point.x - placed.x - sprite.x;
    offsetY = point.y - placed.y - sprite.y;
    if (!sailSound) {
        StartSailSound();
    }
}

void Ship::Arrive()
{
    // The voyage is reset before the handler runs, so a handler that calls SetSail is not
    // overruled. The offset is kept, which leaves the ship lying at the end of the path.
    distance = 0.0f;
    throttle = 0.0f;
    sailing = false;
    if (!onArrived.IsEmpty()) {
        onArrived.Invoke(Handle(ownIndex));
    }
    StopSailSound();
}

void Ship::StartSailSound()
{
    const char* name = dynamic_cast<const AirShip*>(this) != nullptr ? "air_ship_fly" : "ship_sail";
    // Without a sample sailSound stays empty, and Sail tries again on its next update.
    if (const EngineRef<SoundSample> sample = Resources::GetSound(String(name))) {
        sailSound = sample->Play(true);
    }
}

void Ship::StopSailSound()
{
    if (sailSound) {
        sndStop(sailSound->sound);
        sailSound.Release();
    }
}

void Ship::AdvanceStageImage(float dt)
{
    // Just the current stage's picture is animated; the one fading in holds its frame until its
    // stage comes.
    if (stage < 0 || stage >= stageImages.Count()) {
        return;
    }
    Animation& image = *ObjectAs<Animation>(stageImages.At(stage));
    image.previousFrame = image.frame;
    image.elapsed += dt;
    image.UpdateFrame();
}

void Ship::UpdateWave(float dt)
{
    if (!wave) {
        return;
    }
    const MetadataNative::Ship& record = *settings->record;
    const FloatPoint placed = PlacedPoint(*this);
    // The record holds degrees. The half turn is added after converting: 90 becomes about 1.57 +
    // 3.14 = 4.71 radians.
    wave->angle = record.WaveRotation * kShipDegreesToRadians + Math::Pi;
    wave->x = offsetX + placed.x + static_cast<float>(record.WaveOffset.x);
    wave->y = offsetY + placed.y + static_cast<float>(record.WaveOffset.y);
    // Dividing by 1.25 turns 0.1 seconds of ship time into 0.08 of wake time.
    wave->Update(dt / kShipWaveTimeScale);
    wave->intensity = throttle;
}

void Ship::UpdateBounds()
{
    if (stageImages.Count() == 0) {
        return;
    }
    const FloatPoint placed = PlacedPoint(*this);
    const FloatRect sprite = FirstSprite();
    x = placed.x + offsetX + sprite.x;
    y = placed.y + offsetY + sprite.y;
    w = sprite.width;
    h = sprite.height;
}

void Ship::ApplyStage()
{
    const int32_t rows = stageRows.Count();
    // With one row, stage 0 takes that row, while stage 1 gets no action and the last text. This
    // branch does not turn the touch and selection flags back on. A negative stage reads the first
    // text, so there must be one.
    if (stage >= 0 && stage < rows) {
        actionInfo = &stageRows.At(stage);
        textKey = stageTextKeys.At(stage);
        return;
    }
    actionInfo = nullptr;
    acceptsTouch = hoverHighlight = selectable = false;
    if (stage < 0) {
        textKey = stageTextKeys.At(0);
    } else if (stageTextKeys.Count() > 0) {
        textKey = stageTextKeys.At(stageTextKeys.Count() - 1);
    }
}

void Ship::OnWorkProgress(Handle task)
{
    nextStageFade = workProgress = StepFraction(task);
}

FloatRect Ship::FirstSprite() const
{
    const auto* first = stageImages.Count() > 0 ? ObjectAs<Animation>(stageImages.At(0)) : nullptr;
    return first != nullptr && first->sprite ? first->sprite->bounds : FloatRect{};
}

FloatPoint Ship::PicturePoint() const
{
    const FloatRect sprite = FirstSprite();
    // The bob is added to the drawing point alone, up to 2 units either way, so the ship's
    // rectangle stays steady. The phase grows by one a second, making a full swing about 6.3
    // seconds.
    return {x - sprite.x, y - sprite.y + kShipBobHeight * std::sin(bobPhase)};
}

void Ship::Draw(Renderer* renderer)
{
    if (!DrawsInHighlightPass(*renderer)) {
        return;
    }
    DrawWave(renderer);
    const FloatPoint at = PicturePoint();
    if (stage >= 0 && stage < stageImages.Count()) {
        ObjectAs<Animation>(stageImages.At(stage))->Draw(renderer, at, Color::White);
    }
    // The next picture goes over the opaque current one, so the ship never turns see-through
    // during the change. The last stage has no next picture.
    if (stage >= 0 && stage + 1 < stageImages.Count()) {
        ObjectAs<Animation>(stageImages.At(stage + 1))
            ->Draw(renderer, at, Color::White.WithAlpha(nextStageFade));
    }
}

// Mirrored about the ship's middle row when asked, then doubled about its own
// centre, then the screen's transform.
void Ship::DrawWave(Renderer* renderer)
{
    if (!wave) {
        return;
    }
    // The wake is drawn under its own transform; the saved one is put back at the end for whatever
    // is drawn next.
    const Transform2D saved = renderer->transform2D;
    Transform2D local = waveMirrored ? MirrorAboutRow(y + h / 2.0f) : Transform2D{};
    local.isIdentity = false;
    local.Multiply(
        ScaleAbout(kShipWaveScale, {wave->x + wave->w / 2.0f, wave->y + wave->h / 2.0f}));
    local.Multiply(saved);
    renderer->transform2D = local;
    wave->Draw(renderer);
    renderer->transform2D = saved;
}

} // namespace Game
