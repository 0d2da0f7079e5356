/*
 * Takes a cocoon from closed web to freed person. Init picks the person by the descriptor's
 * variant and closes the walk grid, then DoAction orders a cut and a talk whose callbacks do the
 * rest. currentImage doubles as the state: the idle picture until the cut starts, the right ruin
 * during it, the broken one after; Update and Draw both test it. When a talk ends, personKind
 * decides between a walker sent home and the narrator's dialog, and both paths end by advancing
 * and releasing goalLink.
 */
#include "npcs/Cocoon.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Random.h"
#include "framework/render/SpriteAnimation.h"
#include "npcs/Indian38.h"
#include "npcs/NPC.h"
#include "npcs/NorthenIndian.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Game {

namespace {

using CocoonRecord = MetadataNative::CocoonSettings MetadataNative::OtherSettingsFields::*;

struct CocoonPerson {
    int32_t variant;
    const char* animation;
    bool mirrored;
    bool pingPong;
    Cocoon::PersonKind kind;
    // A pointer to member, so the table can be constant while the record itself is looked up in
    // the metadata when Init runs.
    CocoonRecord settings;
};

using CocoonSettingsOf = MetadataNative::OtherSettingsFields;
// Indian variants 0 and 1 share one picture, mirrored for the second; for the kelvor it is the
// first, 10, that is mirrored. Variant 20 borrows the settings of variant 0.
constexpr CocoonPerson kCocoonPeople[] = {
    {0, "data\\images\\northen_indians\\stand\\sw", false, true, Cocoon::NorthernIndian,
     &CocoonSettingsOf::CocoonIndian_sw},
    {1, "data\\images\\northen_indians\\stand\\sw", true, true, Cocoon::NorthernIndian,
     &CocoonSettingsOf::CocoonIndian_se},
    {10, "Data\\Images\\kelvor\\idle", true, false, Cocoon::Kelvor,
     &CocoonSettingsOf::CocoonKelvor_sw},
    {11, "data\\images\\kelvor\\idle", false, false, Cocoon::Kelvor,
     &CocoonSettingsOf::CocoonKelvor_se},
    {20, "data\\images\\NPCs\\indians\\South\\1\\sw", false, true, Cocoon::SouthernIndian,
     &CocoonSettingsOf::CocoonIndian_sw},
};

// Null for a variant outside the table; HasVariant and Init both rely on that.
const CocoonPerson* CocoonPersonOf(int32_t variant)
{
    const auto* found =
        std::find_if(std::begin(kCocoonPeople), std::end(kCocoonPeople),
                     [&](const CocoonPerson& person) { return person.variant == variant; });
    return found != std::end(kCocoonPeople) ? found : nullptr;
}

// Sways out of step with its neighbours: up to 3 s into the loop.
constexpr float kCocoonLatestPhase = 3.0f;

// Draws nothing for an empty handle or an animation without a sprite, so a person whose picture is
// absent does no harm.
void DrawCocoonPicture(Animation* image, Renderer* renderer, const FloatPoint& at)
{
    if (image != nullptr && image->sprite) {
        image->Draw(renderer, at, Color::White);
    }
}

// Frame and previousFrame go back together, and the cycle count with them, so the animation looks
// as if it had never run.
void RestartCocoonPicture(Animation& image)
{
    image.elapsed = 0.0f;
    image.frame = image.previousFrame = 0;
    image.cycles = 0;
}

} // namespace

Cocoon::Cocoon(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

Cocoon::~Cocoon()
{
    settings.Release();
    person.Release();
    brokenImage.Release();
    ruinLeftImage.Release();
    ruinRightImage.Release();
    idleImage.Release();
    currentImage.Release();
}

bool Cocoon::HasVariant(int32_t variant)
{
    return CocoonPersonOf(variant) != nullptr;
}

void Cocoon::Init(ObjectEditor* type)
{
    actionInfo = &gGame->objectsInfo.Cocoon;
    textKey = String("cocoon info");
    idleImage = NewAnimation("data\\images\\objects\\cocoon\\idle");
    ruinRightImage = NewAnimation("data\\images\\objects\\cocoon\\ruin_right");
    ruinLeftImage = NewAnimation("data\\images\\objects\\cocoon\\ruin_left");
    brokenImage = NewAnimation("data\\images\\objects\\cocoon\\broken");
    // Refers to the same animation as idleImage, so the play mode set next holds for both. Update
    // and Draw compare these handles to learn the phase.
    currentImage = idleImage;
    currentImage->playMode = Animation::PingPong;
    personKind = NorthernIndian;
    personVisible = false;
    // An unlisted variant leaves settings and person empty: nobody is drawn, and the end of a talk
    // releases nobody.
    if (const CocoonPerson* look = CocoonPersonOf(type->Variant)) {
        settings = New<Metadata::CocoonSettings>(
            &(MetadataNative::Metadata::Instance()->Objects.OtherSettings.*look->settings));
        // The southern Indian is the narrator's figure: without it the
        // cocoon still works, with nobody drawn inside.
        person = New<Animation>(Resources::GetSpriteAnimation(String(look->animation)),
                                look->mirrored, false);
        if (look->pingPong) {
            person->playMode = Animation::PingPong;
        }
        personKind = look->kind;
    }
    goalLink = LevelGoal(kRemoveCocoonGoal);
    goalBound = true;
    acceptsTouch = hoverHighlight = selectable = true;
    outlineIndex = kClosedArea;
    // Must follow the change of outlineIndex, so that the grid is rebuilt with the closed area.
    RefreshLevelWalkGrid();
    NPC::AdvanceFigure(*currentImage, Random::Float(0.0f, kCocoonLatestPhase));
}

void Cocoon::Update(float dt)
{
    MapObject::Update(dt);
    NPC::AdvanceFigure(*currentImage, dt);
    // The ruin comes as two animations. The left one gets the same dt as the right one, or the
    // halves would drift apart during the cut.
    if (currentImage == ruinRightImage) {
        NPC::AdvanceFigure(*ruinLeftImage, dt);
    }
    if (person) {
        NPC::AdvanceFigure(*person, dt);
    }
}

void Cocoon::UpdateBounds()
{
    // Measured on the idle picture in every phase, so the bounds do not change with the picture
    // shown.
    FitToSprite(PlacedPosition(), idleImage.Get());
}

FloatPoint Cocoon::PersonPosition() const
{
    const FloatPoint at = PlacedPosition();
    const IntPoint offset = settings ? settings->record->HumanOffset : IntPoint{};
    return {at.x + static_cast<float>(offset.x), at.y + static_cast<float>(offset.y)};
}

void Cocoon::Draw(Renderer* renderer)
{
    if (!DrawsInHighlightPass(*renderer)) {
        return;
    }
    // The order makes the depth: the right half of the ruin, then the person, then the left half
    // over him.
    DrawCocoonPicture(currentImage.Get(), renderer, PlacedPosition());
    if (personVisible && settings) {
        DrawCocoonPicture(person.Get(), renderer, PersonPosition());
    }
    if (currentImage == ruinRightImage) {
        DrawCocoonPicture(ruinLeftImage.Get(), renderer, PlacedPosition());
    }
}

void Cocoon::DoAction()
{
    const SpriteAnimation* ruin = ruinRightImage->sprite.Get();
    std::array<WorkStep, 2> steps;
    WorkStep& cut = steps[0];
    // The cut lasts one forward pass of the ruin animation: 20 frames of 0.05 s would give 1 s.
    // Without a sprite the step takes no time.
    cut.action = String("action");
    cut.duration =
        ruin != nullptr ? static_cast<float>(ruin->FrameCount()) * ruinRightImage->frameTime : 0.0f;
    cut.onStart = Delegate(ownIndex, &Cocoon::OnCutStarted);
    cut.onProgress = Delegate(ownIndex, &Cocoon::OnCutProgress);
    cut.onFinish = Delegate(ownIndex, &Cocoon::OnCutFinished);
    WorkStep& talk = steps[1];
    talk.action = String("talk");
    talk.duration = actionInfo->TimeCost;
    talk.onFinish = Delegate(ownIndex, &Cocoon::OnTalkFinished);
    // OnTalkFinished therefore runs once for every unit sent, not once for the job.
    talk.everyUnitReports = true;
    talk.carryTo = Level::Current()->mainBuilding;
    talk.carryTask = NewMoveTask;
    OrderStandardJob(*this, *actionInfo, steps);
}

void Cocoon::OnCutStarted(Handle)
{
    // None of the later steps turns this on again, so the cocoon is not offered for a second job.
    selectable = false;
    personVisible = true;
    currentImage = ruinRightImage;
    // Both halves restart at the same moment; Update then keeps them in step.
    RestartCocoonPicture(*ruinRightImage);
    RestartCocoonPicture(*ruinLeftImage);
}

void Cocoon::OnCutProgress(Handle step)
{
    workProgress = StepFraction(step);
}

void Cocoon::OnCutFinished(Handle)
{
    // -1 stands for no work under way.
    workProgress = -1.0f;
    currentImage = brokenImage;
    // The area is switched before the refresh, which opens the way where the web stood.
    outlineIndex = kOpenArea;
    RefreshLevelWalkGrid();
    layer = kBrokenLayer;
    if (const EngineRef<SoundSample> sound = Resources::GetSound(String("cocon"))) {
        sound->PlayAt({x, y}, false);
    }
}

void Cocoon::OnTalkFinished(Handle)
{
    // A released walker takes the place of the picture. The southern Indian stays where he is, so
    // CallNarrator shows him again.
    personVisible = false;
    if (personKind == SouthernIndian) {
        CallNarrator();
    } else if (settings) {
        ReleaseWalker();
    }
}

void Cocoon::ReleaseWalker()
{
    // Both branches are turned into a plain Handle because the two kinds of walker have different
    // handle types.
    const HandleOf<Human> walker(personKind == Kelvor ? Handle(NewWorker())
                                                      : Handle(NewNorthenIndian()));
    GameScreen::Add(gGame->currentLevel, walker);
    // He starts exactly where the picture was drawn, so he seems to step out of it.
    walker->SetPosition(PersonPosition());
    SendFreedPersonHome(*walker, Delegate(ownIndex, &Cocoon::OnFreedPersonArrived));
}

void Cocoon::CallNarrator()
{
    // Every unit's talk ends with a release; the narrator speaks only once.
    personVisible = true;
    // The flag is set only when a narrator is found; until then each further talk searches the
    // level again.
    if (narratorCalled) {
        return;
    }
    for (const Handle& object : Level::Current()->objects) {
        if (const HandleOf<Indian38> narrator = HandleCast<Indian38>(object)) {
            narratorCalled = true;
            narrator->OpenDialog();
            AdvanceGoal(goalLink, Level::Current()->mainBuilding);
            goalLink.Release();
            return;
        }
    }
}

void Cocoon::OnFreedPersonArrived(Handle step)
{
    LeaveLevelAfterStep(step);
    AdvanceGoal(goalLink, Level::Current()->mainBuilding);
    // With the link gone after the first arrival, walkers from further talks leave the level
    // without counting again.
    goalLink.Release();
}

} // namespace Game
