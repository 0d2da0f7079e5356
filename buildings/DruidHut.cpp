/*
 * Sets up a druid's home and keeps three things in step: the hut's druid handle, the druid's link
 * back to the hut, and the level's list of huts. GiveDruid makes these ties, called from OnAdd for
 * a hut that already stands and from OnBuildFinished for one just completed. OnDemolishFinished
 * undoes them. Update and Draw run the base class first and then add the hut's own flags and
 * pictures.
 */
#include "buildings/DruidHut.h"
#include "metadata/wrappers/Buildings.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "metadata/Metadata.h"
#include "objects/Animation.h"
#include "units/navigation/LevelMap.h"
#include "units/people/Druid.h"

namespace Game {

namespace {

constexpr int32_t kDruidHutGoal = 53;

} // namespace

DruidHut::DruidHut()
{
    Init();
}

void DruidHut::Init()
{
    canBurn = false;
    typeDescriptor = DruidHutEditor::GetOrCreate(String("Objects\\Buildings\\DruidHut"));
    instanceDescriptor = GameObjectEditor::GetOrCreate(String("Objects\\Building\\DruidHut"));
    instanceDescriptor->TypeDescriptor = typeDescriptor;
    snowLook = NewAnimation("data\\images\\objects\\buildings\\druidhut\\snow");
    mossLook = NewAnimation("data\\images\\objects\\buildings\\druidhut\\moss");
    decorationLook = NewAnimation("data\\images\\objects\\buildings\\druidhut\\decoration");
    textKey = String("druid hut info");
    actionInfo = &gGame->objectsInfo.DruidHut;
    metadata = &MetadataNative::Metadata::Instance()->Objects.Buildings.DruidHut;
    // Wraps the fields inside the record that metadata points to, and is set before InitBuilding.
    buildingFields = Metadata::NewBuildingFields(&metadata->BuildingFields);
    InitBuilding();
}

void DruidHut::GiveDruid()
{
    Level* level = Level::Current();
    // The druid handle keeps a second call, such as after a repair, from adding another druid or
    // list entry. Without a level nothing is recorded, so a later call can still succeed.
    if (druid || level == nullptr) {
        return;
    }
    const Handle self(ownIndex);
    level->druidHuts.Add(self);
    HandleOf<Druid> settler = New<Druid>(self);
    const IntPoint entrance = GetEnterPoint();
    const FloatPoint spot = settler->GetHotSpot();
    // Places the druid so that its hot spot lands on the entrance: an entrance at (200, 150) and a
    // hot spot of (16, 40) give the position (184, 110).
    settler->SetPosition(
        {static_cast<float>(entrance.x) - spot.x, static_cast<float>(entrance.y) - spot.y});
    druid = settler;
    GameScreen::Add(gGame->currentLevel, settler);
}

void DruidHut::OnAdd(Handle screen)
{
    BuildingObject::OnAdd(screen);
    // A broken or unfinished hut gets no druid here; OnBuildFinished brings it later.
    if (!broken && buildProgress == 1.0f) {
        GiveDruid();
    }
}

void DruidHut::Update(float dt)
{
    BuildingObject::Update(dt);
    // Written after the base update, so these values replace whatever it set. An intact hut takes
    // no clicks this way.
    hoverHighlight = selectable = broken;
    // -1 means no work is under way, so a hut cannot be marked for demolition in the middle of a
    // job.
    demolishable = workProgress == -1.0f;
}

void DruidHut::Draw(Renderer* renderer)
{
    BuildingObject::Draw(renderer);
    DrawDecorations(renderer);
    DrawIce(renderer);
}

void DruidHut::OnBuildFinished()
{
    BuildingObject::OnBuildFinished();
    textKey = String("druid hut info");
    ReportExperience(String("action_build_druid_hut"));
    AdvanceGoal(LevelGoal(kDruidHutGoal), Handle(ownIndex));
    GiveDruid();
    PlayEffectSound("house_finish", {x, y});
    RefreshLevelWalkGrid();
}

void DruidHut::OnDemolishFinished()
{
    BuildingObject::OnDemolishFinished();
    if (Level* level = Level::Current()) {
        const int32_t at = level->druidHuts.IndexOf(Handle(ownIndex));
        // The hut may not be in the list, for example if it was never completed.
        if (at >= 0) {
            level->druidHuts.RemoveAt(at);
        }
    }
    // The druid may be gone already; if it is still there, its link to the demolished hut has to
    // be cut.
    if (auto* settler = ObjectAs<Druid>(druid)) {
        settler->hut = Handle();
    }
    // Emptying the handle lets GiveDruid work again if this hut is completed once more.
    druid = Handle();
}

} // namespace Game
