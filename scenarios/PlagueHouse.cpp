/*
 * A house that gathers resources until the plague takes it, when its action row changes from
 * profit to price. During play Infect is the way in: it marks the house, raises the scenario's
 * count and tests whether the level is lost. Init marks a house placed broken without those last
 * two steps. The house also holds its icons and particles, which OnAdd and OnRemove put on the
 * screen and take off together with it.
 */
#include "scenarios/PlagueHouse.h"

#include "buildings/House.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "gui/AnimatedInfoIcon.h"
#include "hud/LevelCompletedManager.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Buildings.h"
#include "objects/Animation.h"
#include "objects/ObjectSelection.h"
#include "objects/ObjectsInfo.h"
#include "scenarios/LevelScenarioPlague.h"

#include <array>

namespace Game {

namespace {

// Kind k places its icons as the ordinary houses of kind k + 1 do.
MetadataNative::BuildingFields& PlagueHouseFields(int32_t kind)
{
    MetadataNative::Houses& houses = MetadataNative::Metadata::Instance()->Objects.Buildings.Houses;
    const std::array<MetadataNative::House*, PlagueHouse::kKinds> records = {
        &houses.House2, &houses.House3, &houses.House4, &houses.House5, &houses.House6};
    return records.at(static_cast<size_t>(kind))->FactoriesField.BuildingFields;
}

// Kind 2 with the effect "BoostParticles" gives Objects\PlagueHouse2\BoostParticles.
String PlagueHouseDescriptor(int32_t kind, const char* effect)
{
    return String("Objects\\PlagueHouse") + String::FromInt(kind, 0) + String("\\") +
           String(effect);
}

} // namespace

bool PlagueHouse::HasVariant(int32_t variant)
{
    return variant >= 0 && variant < kKinds;
}

PlagueHouse::PlagueHouse(const ObjectEditor* type, const GameObjectEditor* instance)
{
    Init(type, instance);
}

PlagueHouse::~PlagueHouse()
{
    plagueParticles.Release();
    boostParticles.Release();
    shieldIcon.Release();
    silverIcon.Release();
    image.Release();
}

void PlagueHouse::Init(const ObjectEditor* type, const GameObjectEditor* instance)
{
    // A missing type or a variant out of range falls back to kind 0, so the lookups by kind below
    // stay within their tables.
    const int32_t kind = type != nullptr && HasVariant(type->Variant) ? type->Variant : 0;
    // Must come before actionInfo is read for the period below, as it sets that pointer.
    SwitchRow(false);
    infected = targeted = false;
    plagueFade = 0.0f;
    hoverHighlight = acceptsTouch = true;
    const float period = actionInfo->TimeUpdate;
    // A random start spreads the houses out, so that they do not all produce at the same moment: a
    // period of 20 starts the timer between -10 and 10.
    productionTimer = Random::Float(-period / 2.0f, period / 2.0f);
    image = NewAnimation(String("data\\images\\plague_houses\\") + String::FromInt(kind, 0));
    buildingFields = Metadata::NewBuildingFields(&PlagueHouseFields(kind));
    silverIcon = HandleOf<AnimatedInfoIcon>(NewSilverCoinIcon());
    shieldIcon = HandleOf<AnimatedInfoIcon>(NewShieldIcon());
    shieldIcon->acceptsTouch = shieldIcon->hoverHighlight = true;
    shieldIcon->owner = Handle(ownIndex);
    readySound = ResourceRef<SoundSample>(
        Resources::GetSound(String("building_resource_generation_completed")));
    boostParticles = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\bonus_work_buildings.pyro"),
        GameObjectEditor::GetOrCreate(PlagueHouseDescriptor(kind, "BoostParticles")), true));
    plagueParticles = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\plague_house.pyro"),
        GameObjectEditor::GetOrCreate(PlagueHouseDescriptor(kind, "PlagueParticles")), false));
    selectionRing->big = true;
    // Placed broken: infected from the start. No scenario counts yet, and the
    // level's load runs the loss test once every placed house exists.
    if (instance != nullptr && instance->Broken) {
        CatchPlague();
    }
}

// Changes this house alone. The scenario's count and the loss test belong to Infect, so Init can
// call this while the level is still being set up.
void PlagueHouse::CatchPlague()
{
    infected = true;
    SwitchRow(true);
}

// Row, text key and use of druids change together here, so they cannot disagree about the house's
// state. The infected flag is left to the caller.
void PlagueHouse::SwitchRow(bool plague)
{
    ObjectsInfo& rows = gGame->objectsInfo;
    actionInfo = plague ? &rows.PlagueHousePrice : &rows.PlagueHouseProfit;
    textKey = String(plague ? "plague house price" : "plague house profit");
    usesDruids = plague;
}

void PlagueHouse::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    // OnRemove must name the same four objects, or one of them would stay on the screen after the
    // house has gone.
    for (const Handle& object : {Handle(shieldIcon), Handle(silverIcon), Handle(boostParticles),
                                 Handle(plagueParticles)}) {
        GameScreen::Add(screen, object);
    }
}

void PlagueHouse::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    for (const Handle& object : {Handle(shieldIcon), Handle(silverIcon), Handle(boostParticles),
                                 Handle(plagueParticles)}) {
        GameScreen::Remove(screen, object);
    }
}

void PlagueHouse::UpdateBounds()
{
    // Uses the same position and image as Draw, which keeps the bounds on the visible picture.
    FitToSprite(PlacedPosition(), image.Get());
}

void PlagueHouse::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    image->Draw(renderer, at, Color::White);
    // The glow of a hover pass would light the green up as well.
    if (plagueFade <= 0.0f || renderer->GetBlendState() != nullptr) {
        return;
    }
    // The tint reaches half strength at most for a fade up to 1: a fade of 1 gives alpha 127, a
    // fade of 0.5 gives 63.
    const Color green{0, 255, 0,
                      static_cast<uint8_t>(static_cast<int32_t>(plagueFade * 0.5f * 255.0f))};
    image->Draw(renderer, at, green);
    DrawParticlesTinted(*plagueParticles, renderer, green);
}

void PlagueHouse::Infect()
{
    // A second infection must not raise infectedHouses again, as the plague goal waits for that
    // count to fall below 1.
    if (infected) {
        return;
    }
    CatchPlague();
    Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    if (auto* plague = ObjectAs<LevelScenarioPlague>(level->scenario)) {
        plague->infectedHouses += 1;
    }
    // Needs the infected flag set above, since the test looks at this house too. It runs even when
    // the level has no plague scenario.
    LoseWhenAllInfected(*level);
}

// The first healthy house ends the search without a loss. A level with no plague house is not lost
// either, and an existing completedManager keeps the end from being started twice.
void PlagueHouse::LoseWhenAllInfected(Level& level)
{
    bool anyHouse = false;
    for (const Handle& object : level.objects) {
        if (const auto* house = ObjectAs<PlagueHouse>(object)) {
            if (!house->infected) {
                return;
            }
            anyHouse = true;
        }
    }
    if (!anyHouse || !level.completedManager.IsNull()) {
        return;
    }
    HandleOf<LevelCompletedManager> end = New<LevelCompletedManager>(true);
    level.completedManager = end;
    GameScreen::Add(Handle(level.ownIndex), end);
    end->Start();
    // From here on the plague scenario sends no more waves and reveals no nests, and
    // ShowCollectIcons hides its icons even when asked to show them.
    level.completed = true;
}

bool PlagueHouse::HasStock() const
{
    return storedInfo.WoodProfit > 0 || storedInfo.StoneProfit > 0 || storedInfo.SilverProfit > 0 ||
           storedInfo.FoodProfit > 0;
}

// With a period of 20 and the timer at 5 this is 0.25. An infected house reports 0, and so does a
// period not above 0, which could not be divided by.
float PlagueHouse::GetProgress() const
{
    const float period = actionInfo->TimeUpdate;
    return infected || period <= 0.0f ? 0.0f : productionTimer / period;
}

void PlagueHouse::ShowCollectIcons(bool show)
{
    const Level* level = Level::Current();
    if (show && (level == nullptr || !level->completed)) {
        // The shield's flag answers for both icons, so they must be shown and hidden together.
        // Testing it lets callers repeat the same request without starting the appearance again.
        if (!shieldIcon->shown) {
            shieldIcon->Appear(0.0f);
            silverIcon->Appear(0.0f);
        }
    } else if (shieldIcon->shown) {
        shieldIcon->Disappear(0.0f);
        silverIcon->Disappear(0.0f);
    }
}

bool IsPlagueHouse(const Handle& object)
{
    // The cast gives null for an object of another type, which makes the answer false.
    return ObjectAs<PlagueHouse>(object) != nullptr;
}

} // namespace Game
