/*
 * Runs a sick deer from its idle loop through a druid's cast to its recovery. Init loads the look
 * for the variant and shifts the animation and the cloud by random amounts. Update offers the deer
 * once its goal is open, plays the current cycle, counts down the eating time and keeps the cloud
 * in place. The cast's callbacks set eatTimer and healProgress, and ChooseNextCycle reads both
 * when a cycle ends.
 */
#include "npcs/SantaDeer.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/Random.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <iterator>

namespace Game {

namespace {

// The pictures and the sickness descriptor of one facing; mirrored flips both the idle and the
// eating picture.
struct DeerLook {
    const char* idle;
    const char* eat;
    const char* sickness;
    bool mirrored;
};

// The variant is the index into this table, so the order of the rows matters. The last two share
// their pictures and differ in the mirroring and the descriptor.
constexpr DeerLook kDeerLooks[] = {
    {"data\\images\\NPCs\\SantaDeer\\idle_nw", "data\\images\\NPCs\\SantaDeer\\eat_nw",
     "Objects\\Deers\\sick_0", false},
    {"data\\images\\NPCs\\SantaDeer\\idle_s", "data\\images\\NPCs\\SantaDeer\\eat_s",
     "Objects\\Deers\\sick_1", false},
    {"data\\images\\NPCs\\SantaDeer\\idle_sw", "data\\images\\NPCs\\SantaDeer\\eat_sw",
     "Objects\\Deers\\sick_2", false},
    {"data\\images\\NPCs\\SantaDeer\\idle_sw", "data\\images\\NPCs\\SantaDeer\\eat_sw",
     "Objects\\Deers\\sick_3", true},
};

// Out of step: the cloud 0 to 4 s on, the idle pace 90 to 110 % and 0 to 3 s
// into its loop.
constexpr float kSicknessLatestPhase = 4.0f;
constexpr float kIdleSlowest = 0.9f;
constexpr float kIdleFastest = 1.1f;
constexpr float kIdleLatestPhase = 3.0f;
// The cloud sorts this far in front of the deer.
constexpr float kSicknessDepth = 1.0f;

HandleOf<Animation> DeerAnimation(const char* path, bool mirrored)
{
    HandleOf<Animation> animation = NewAnimation(path);
    animation->mirrorX = mirrored;
    return animation;
}

} // namespace

SantaDeer::SantaDeer(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

SantaDeer::~SantaDeer()
{
    sickEffect.Release();
    currentImage.Release();
    eatImage.Release();
    idleImage.Release();
}

bool SantaDeer::HasVariant(int32_t variant)
{
    // This check guards the table index in Init: with four rows, 0 to 3 pass, while -1 and 4 fail
    // and leave the deer without pictures or cloud.
    return variant >= 0 && variant < static_cast<int32_t>(std::size(kDeerLooks));
}

void SantaDeer::Init(ObjectEditor* type)
{
    actionInfo = &gGame->objectsInfo.SantaDeer;
    textKey = String("santa deer info");
    if (HasVariant(type->Variant)) {
        const DeerLook& look = kDeerLooks[type->Variant];
        idleImage = DeerAnimation(look.idle, look.mirrored);
        eatImage = DeerAnimation(look.eat, look.mirrored);
        // The cloud is created as self-registering, so the deer neither adds it to a screen nor
        // draws it, and only starts, places and stops it.
        sickEffect = HandleOf<ParticlesObject>(
            NewParticlesObject(String("data\\particles\\deer_sick.pyro"),
                               GameObjectEditor::GetOrCreate(String(look.sickness)), true));
    }
    if (sickEffect) {
        sickEffect->Start(0.0f);
        sickEffect->Update(Random::Float(0.0f, kSicknessLatestPhase));
    }
    // Both handles now name one animation, so the pace and phase set below belong to the idle
    // picture itself and its pace still holds when the deer returns to idling.
    currentImage = idleImage;
    if (currentImage) {
        Animation& idle = *currentImage;
        idle.frameTime *= Random::Float(kIdleSlowest, kIdleFastest);
        idle.previousFrame = idle.frame;
        idle.elapsed += Random::Float(0.0f, kIdleLatestPhase);
        // The elapsed time was just moved by hand, so the frame is brought into line with it
        // before the first draw.
        idle.UpdateFrame();
    }
    eatTimer = -1.0f;
    healProgress = 0.0f;
    usesDruids = true;
    // Clickable once its goal may be worked on.
    selectable = false;
    goalLink = LevelGoal(kCareDeersGoal);
    goalBound = true;
}

void SantaDeer::Update(float dt)
{
    // Once the cast has made progress this test fails for good, which also keeps a healed deer, at
    // 1, from becoming selectable again.
    if (healProgress == 0.0f && GoalOpenForWork(goalLink)) {
        selectable = true;
    }
    MapObject::Update(dt);
    if (Animation* current = currentImage.Get()) {
        // A true result means the cycle has played to its end; pictures are changed only here, so
        // no movement is cut off halfway.
        if (current->AdvanceUnlessCycleDone(dt)) {
            ChooseNextCycle();
        }
    }
    if (eatTimer > 0.0f) {
        eatTimer -= dt;
    } else {
        // A timer that has just run below zero, say to -0.006, is set back to the plain idle value
        // on the next update.
        eatTimer = -1.0f;
    }
    PlaceSickEffect();
}

void SantaDeer::ChooseNextCycle()
{
    // The timer starts with the cast, but the deer eats only once healing has made progress. After
    // the healing it goes on eating for as long as the timer runs.
    currentImage = healProgress > 0.0f && eatTimer > 0.0f ? eatImage : idleImage;
    // The chosen picture may be standing at the end of its last cycle, so it has to start over.
    currentImage->Rewind();
}

void SantaDeer::PlaceSickEffect()
{
    if (!sickEffect) {
        return;
    }
    sickEffect->anchor = {x + w / 2.0f, y + h / 2.0f};
    sickEffect->SetDepthAbove(Handle(ownIndex), kSicknessDepth);
}

void SantaDeer::UpdateBounds()
{
    // The idle picture sets the bounds even while the deer eats, so they do not change with the
    // cycle being shown.
    FitToSprite(PlacedPosition(), idleImage.Get());
}

void SantaDeer::Draw(Renderer* renderer)
{
    if (currentImage) {
        currentImage->Draw(renderer, PlacedPosition(), Color::White);
    }
}

void SantaDeer::DoAction()
{
    WorkStep cast;
    cast.druidCast = true;
    cast.workBonus = false;
    cast.idleAfter = false;
    cast.onStart = Delegate(ownIndex, &SantaDeer::OnCastStarted);
    cast.onProgress = Delegate(ownIndex, &SantaDeer::OnHealProgress);
    cast.onFinish = Delegate(ownIndex, &SantaDeer::OnHealed);
    OrderStandardJob(*this, *actionInfo, cast);
}

void SantaDeer::OnCastStarted(Handle)
{
    eatTimer = kEatingTime;
}

void SantaDeer::OnHealProgress(Handle step)
{
    healProgress = workProgress = StepFraction(step);
}

void SantaDeer::OnHealed(Handle)
{
    workProgress = -1.0f;
    healProgress = 1.0f;
    if (sickEffect) {
        sickEffect->Stop();
    }
    // The goal gets its step while the link is still held, and only then is the link dropped.
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
    acceptsTouch = hoverHighlight = selectable = false;
}

} // namespace Game
