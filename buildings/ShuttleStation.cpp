// The station's set-up, pictures and repair.
#include "buildings/ShuttleStation.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "engine/config/Log.h"
#include "environment/BoatWave.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "metadata/Metadata.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/Spline.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <iterator>

namespace Game {

namespace {

// One row of the variant table. The settings are held as a pointer to member, so the table can be
// constexpr and ApplyLook finds the actual record in the metadata at run time.
struct ShuttleStationLook {
    int32_t variant;
    bool mirrored;
    MetadataNative::FerrySettings MetadataNative::OtherSettingsFields::*settings;
    bool reversed;
};

// The size of the number picks mirroring and ferry settings, and its sign picks the direction: 2
// and -2 share pictures and FerrySettings_150 but differ in reversed. There is no row for 0, the
// variant Init assumes without a type.
constexpr ShuttleStationLook kShuttleStationLooks[] = {
    {1, false, &MetadataNative::OtherSettingsFields::FerrySettings_30, false},
    {-1, false, &MetadataNative::OtherSettingsFields::FerrySettings_30, true},
    {2, true, &MetadataNative::OtherSettingsFields::FerrySettings_150, false},
    {-2, true, &MetadataNative::OtherSettingsFields::FerrySettings_150, true},
};

// Init walks the dust array and takes the name at the same index, so this list needs at least as
// many entries as that array has elements, which is 3.
constexpr const char* kShuttleDustDescriptors[] = {
    "Objects\\ShuttleDust\\Particles",
    "Objects\\ShuttleDust2\\Particles",
    "Objects\\ShuttleDust3\\Particles",
};

const ShuttleStationLook* ShuttleStationLookOf(int32_t variant)
{
    const auto* look =
        std::find_if(std::begin(kShuttleStationLooks), std::end(kShuttleStationLooks),
                     [variant](const ShuttleStationLook& l) { return l.variant == variant; });
    return look != std::end(kShuttleStationLooks) ? look : nullptr;
}

HandleOf<Animation> ShuttleStationPicture(const char* name, bool mirrored)
{
    HandleOf<Animation> picture = New<Animation>();
    picture->Load(String("data\\images\\ShuttleStation\\") + String(name), mirrored);
    return picture;
}

} // namespace

ShuttleStation::ShuttleStation(ObjectEditor* type, GameObjectEditor* instance)
{
    Init(type, instance);
}

ShuttleStation::~ShuttleStation() = default;

bool ShuttleStation::HasLooks(int32_t variant)
{
    return ShuttleStationLookOf(variant) != nullptr;
}

// The order of steps matters: ApplyLook loads the ferry settings whose offset PlaceBoat subtracts,
// and the path names must be built before SetPathsEnabled and PlaceBoat look the paths up.
void ShuttleStation::Init(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    actionInfo = &gGame->objectsInfo.ShuttleStation;
    textKey = String("shuttle station info");
    ApplyLook(type != nullptr ? type->Variant : 0);
    passenger.Release();
    aboard = false;
    crossings = 0;
    repairProgress = 0.0f;
    outlineIndex = 0;
    roadObstacle = true;
    // A placement of order 3 uses the level paths "shuttle_forward_3" and "shuttle_back_3";
    // without a placement the order counts as 0.
    const String order = String::FromInt(instance != nullptr ? instance->Order : 0);
    forwardPathName = String("shuttle_forward_") + order;
    backPathName = String("shuttle_back_") + order;
    LevelMap* map = CurrentGrid();
    if (map != nullptr) {
        SetPathsEnabled(*map, false);
    }
    PlaceBoat(map);
    hoverHighlight = selectable = true;
    for (size_t i = 0; i < dust.size(); ++i) {
        dust[i] = HandleOf<ParticlesObject>(NewParticlesObject(
            String("data\\particles\\build_dust.pyro"),
            GameObjectEditor::GetOrCreate(String(kShuttleDustDescriptors[i])), true));
    }
    // Draw and Update use the wake without a null check, so it has to exist from here on.
    wake = New<BoatWave>();
    goalLink = GoalsPanel::OfCurrentLevel().GetGoal(kRepairGoal);
    goalBound = true;
    ferrySample = ResourceRef<SoundSample>(Resources::GetSound(String("ferry_work")));
}

// An unknown variant changes nothing: the pictures stay as they were, which is empty on a new
// station, and Draw tests each one before using it.
void ShuttleStation::ApplyLook(int32_t variant)
{
    const ShuttleStationLook* look = ShuttleStationLookOf(variant);
    if (look == nullptr) {
        return;
    }
    brokenImage = ShuttleStationPicture("broken", look->mirrored);
    stationImage = ShuttleStationPicture("station", look->mirrored);
    boatImage = ShuttleStationPicture("boat", look->mirrored);
    ferrySettings = New<Metadata::FerrySettings>(
        &(MetadataNative::Metadata::Instance()->Objects.OtherSettings.*look->settings));
    reversed = look->reversed;
}

// The ferry offset is the point of the boat picture that lies on the path. With the path starting
// at (400, 300) and an offset of (30, 20), the boat is drawn at (370, 280). CarryPassenger
// subtracts the same offset from the passenger's hot spot, so both placements of the boat agree.
void ShuttleStation::PlaceBoat(LevelMap* map)
{
    const HandleOf<Spline> path =
        map != nullptr ? map->FindPathObject(forwardPathName) : HandleOf<Spline>();
    if (!path) {
        LogPrintf("Shuttle station: the level has no path \"%s\"; the boat waits at the station",
                  forwardPathName.Chars());
        const FloatPoint at = PlacedPosition();
        boatX = at.x;
        boatY = at.y;
        return;
    }
    const FloatPoint start = path->GetPointAt(0.0f);
    const ::Game::IntPoint offset = Ferry().OffsetForward;
    boatX = start.x - static_cast<float>(offset.x);
    boatY = start.y - static_cast<float>(offset.y);
}

const MetadataNative::FerrySettings& ShuttleStation::Ferry() const
{
    // Static because the method returns a reference, which must outlive the call when no settings
    // were loaded.
    static const MetadataNative::FerrySettings kNoFerrySettings;
    return ferrySettings ? *ferrySettings->record : kNoFerrySettings;
}

void ShuttleStation::UpdateBounds()
{
    // Measured on the repaired picture even while the station is broken, so the bounds don't
    // depend on the state of the repair.
    FitToSprite(PlacedPosition(), stationImage.Get());
}

void ShuttleStation::Draw(Renderer* renderer)
{
    wake->Draw(renderer);
    const FloatPoint at = PlacedPosition();
    // At a progress of 0.25 the broken picture has alpha 0.75 and the repaired one 0.25. The exact
    // comparison with 1 works because OnRepairFinished assigns that very value. The boat is drawn
    // last, over the wake and the station, and fades in with the repair.
    if (repairProgress != 1.0f && brokenImage) {
        brokenImage->Draw(renderer, at, Color::White.WithAlpha(1.0f - repairProgress));
    }
    if (stationImage) {
        stationImage->Draw(renderer, at, Color::White.WithAlpha(repairProgress));
    }
    if (boatImage && boatImage->sprite) {
        boatImage->Draw(renderer, {boatX, boatY}, Color::White.WithAlpha(repairProgress));
    }
}

void ShuttleStation::DoAction()
{
    WorkStep repair;
    repair.action = String("build");
    repair.duration = actionInfo->TimeCost;
    repair.onStart = Delegate(ownIndex, &ShuttleStation::OnRepairStarted);
    repair.onProgress = Delegate(ownIndex, &ShuttleStation::OnRepairProgress);
    repair.onFinish = Delegate(ownIndex, &ShuttleStation::OnRepairFinished);
    OrderStandardJob(*this, *actionInfo, repair);
}

void ShuttleStation::OnRepairStarted(Handle)
{
    // OnRepairFinished leaves these flags off, since the repair is done once.
    hoverHighlight = selectable = false;
    // The middle of the bounds: with x 100 and w 80 the dust is anchored at 140 across.
    const FloatPoint centre{x + w / 2.0f, y + h / 2.0f};
    for (const HandleOf<ParticlesObject>& effect : dust) {
        effect->anchor = centre;
        effect->Start(0.0f);
        effect->SyncAttachedDepth(Handle(ownIndex), 1.0f);
    }
}

void ShuttleStation::OnRepairProgress(Handle step)
{
    // Two values follow the step because they end differently: OnRepairFinished puts workProgress
    // back to -1, while repairProgress stays at 1 for Draw.
    repairProgress = workProgress = StepFraction(step);
}

void ShuttleStation::OnRepairFinished(Handle)
{
    workProgress = -1.0f;
    repairProgress = 1.0f;
    if (LevelMap* map = CurrentGrid()) {
        // Opens both crossing paths, closed since Init, and works the walk grid out again within
        // the same call.
        SetPathsEnabled(*map, true);
    }
    roadObstacle = false;
    for (const HandleOf<ParticlesObject>& effect : dust) {
        effect->Stop();
    }
    if (auto* goal = ObjectAs<GoalItem>(goalLink)) {
        goal->AddProgress(1, Handle(ownIndex));
    }
    // Let go only after the goal has advanced, as the lookup above needs the link.
    goalLink.Release();
    PlayEffectSound("work_finish", {x, y});
}

} // namespace Game
