/*
 * Sets up and runs a building that can be demolished but not repaired. Init fills in the
 * descriptors, text and goal around the shared InitBuilding set-up. A touch may bring up the
 * demolition arrow, DoAction either starts the demolition job or refuses, and the end of the
 * demolition advances the goal taken in Init.
 */
#include "buildings/Ruins.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "gui/GUI.h"
#include "gui/PopUpWindow.h"
#include "hud/DemolitionButtonArrowTip.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Buildings.h"
#include "objects/Animation.h"

namespace Game {

void Ruins::Init()
{
    canBurn = false;
    textKey = String("ruins info");
    actionInfo = &gGame->objectsInfo.Ruins;
    typeDescriptor = HouseEditor::GetOrCreate(String("Objects\\Buildings\\Ruins"));
    instanceDescriptor = GameObjectEditor::GetOrCreate(String("Objects\\Building\\Ruins_"));
    // The placement made here points to the type made just above, so both exist before
    // InitBuilding runs.
    instanceDescriptor->TypeDescriptor = typeDescriptor;
    // The set-up gives every building the wood factory's ice, which the ruins
    // wear too.
    InitBuilding();
    buildingFields =
        Metadata::NewBuildingFields(&MetadataNative::Metadata::Instance()->Objects.Buildings.Ruins);
    brokenSnowLook = NewAnimation("data\\images\\objects\\buildings\\ruins\\snow");
    demolishable = true;
    selectable = false;
    goalLink = LevelGoal(kGoal);
    goalBound = true;
}

void Ruins::OnTouchDown(const FloatPoint& point, int32_t id)
{
    const Level* level = Level::Current();
    const auto* gui = level != nullptr ? ObjectAs<GUI>(level->hud) : nullptr;
    // Each lookup passes null on to the next. A non-null arrow therefore proves that there is a
    // level, which makes the DemolitionMode call below valid.
    auto* arrow =
        gui != nullptr ? ObjectAs<DemolitionButtonArrowTip>(gui->demolitionArrow) : nullptr;
    if (arrow != nullptr && !level->DemolitionMode()) {
        arrow->Show(0.0f, {0.0f, 0.0f});
    }
    BuildingObject::OnTouchDown(point, id);
}

void Ruins::Draw(Renderer* renderer)
{
    BuildingObject::Draw(renderer);
    DrawDecorations(renderer);
    DrawIce(renderer);
}

void Ruins::DoAction()
{
    // Unlike the touch handler, this needs a current level.
    if (Level::Current()->DemolitionMode()) {
        StartDemolitionJob();
        return;
    }
    RefuseRepair();
}

void Ruins::OnDemolishFinished()
{
    BuildingObject::OnDemolishFinished();
    // The link must still be held when the goal advances. Releasing it afterwards leaves the ruins
    // with no goal to count towards again.
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
}

bool IsRuins(const Handle& building)
{
    return ObjectAs<Ruins>(building) != nullptr;
}

bool IsRuinsObject(const Handle& object)
{
    return ObjectAs<Ruins>(object) != nullptr;
}

} // namespace Game
