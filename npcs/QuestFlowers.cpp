/*
 * Builds, draws and runs the flowers and the dust that are picked or dug for a goal. A table maps
 * the type's variant to pictures, text and sparkle, and Init fills the handles from it; an unknown
 * variant leaves them empty, which is why later methods test them. Update works out from active,
 * uncovered and progress whether the object can be chosen. DoAction orders the job, whose
 * callbacks raise progress, fade the picture and finally free the ground and advance the goal.
 */
#include "npcs/QuestFlowers.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Random.h"
#include "npcs/QuestItem.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Game {

namespace {

// One row of the look table. The picture is a bare file name that QuestPicture completes, while
// sparkDescriptor is already a full descriptor name.
struct FlowersLook {
    int32_t variant;
    const char* picture;
    // Dust lies on a ground patch and is the druids'.
    bool dust;
    const char* textKey;
    const char* sparkDescriptor;
};

// Rows are found by their variant field and not by position, because the numbers jump from 2 to
// 10.
constexpr FlowersLook kFlowersLooks[] = {
    {0, "flowers_red", false, "quest flowers red info", "Objects\\QuestItems\\Flowers\\Red"},
    {1, "flowers_pink", false, "quest flowers pink info", "Objects\\QuestItems\\Flowers\\Pink"},
    {2, "flowers_blue", false, "quest flowers blue info", "Objects\\QuestItems\\Flowers\\Blue"},
    // Dust is named after its own colour, not after the flowers'.
    {10, "dust_yellow", true, "quest dust yellow info",
     "Objects\\QuestItems\\Flowers\\dust_yellow"},
    {11, "dust_red", true, "quest dust red info", "Objects\\QuestItems\\Flowers\\dust_red"},
    {12, "dust_blue", true, "quest dust blue info", "Objects\\QuestItems\\Flowers\\dust_blue"},
};

// Variants 20 to 22 are 10 to 12 that start active.
constexpr int32_t kActiveDustOffset = 10;
constexpr int32_t kFirstActiveDust = 20;
constexpr int32_t kLastActiveDust = 22;
constexpr float kMinVisibility = 0.5f;

bool StartsActive(int32_t variant)
{
    return variant >= kFirstActiveDust && variant <= kLastActiveDust;
}

const FlowersLook* LookOf(int32_t variant)
{
    // Variant 21 starts active, so it becomes 11 and finds dust_red; 11 itself finds the same row
    // but starts inactive. Variant 3 matches no row and gives null.
    const int32_t base = StartsActive(variant) ? variant - kActiveDustOffset : variant;
    const auto* look = std::find_if(std::begin(kFlowersLooks), std::end(kFlowersLooks),
                                    [base](const FlowersLook& l) { return l.variant == base; });
    return look != std::end(kFlowersLooks) ? look : nullptr;
}

HandleOf<Animation> QuestPicture(const char* name)
{
    return NewAnimation(String("data\\images\\objects\\questitems\\") + String(name));
}

} // namespace

Handle NewTreasureSparkParticles(GameObjectEditor* descriptor)
{
    return NewParticlesObject(String("data\\particles\\treasure_spark.pyro"), descriptor, false);
}

QuestFlowers::QuestFlowers(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

QuestFlowers::~QuestFlowers()
{
    sparks.Release();
    flowers.Release();
    dustBase.Release();
}

bool QuestFlowers::HasVariant(int32_t variant)
{
    return LookOf(variant) != nullptr;
}

void QuestFlowers::Init(ObjectEditor* type)
{
    roadObstacle = true;
    active = false;
    uncovered = true;
    visibility = 1.0f;
    progress = 0.0f;
    if (const FlowersLook* look = LookOf(type->Variant)) {
        flowers = QuestPicture(look->picture);
        if (look->dust) {
            // This flag also chooses the work in DoAction: set, the job is "dig" with nothing
            // carried; clear, it is "action" with a carry to the main building.
            usesDruids = true;
            dustBase = QuestPicture("dust_base");
        }
        active = StartsActive(type->Variant);
        textKey = String(look->textKey);
        sparks = HandleOf<ParticlesObject>(NewTreasureSparkParticles(
            GameObjectEditor::GetOrCreate(String(look->sparkDescriptor))));
        sparks->Start(0.0f);
        // Flowers placed together must not sparkle in step; Int is drawn first.
        const int32_t seconds = Random::Int(0, 5);
        const float spread = Random::Float(-1.0f, 1.0f);
        // The two draws add up to the seconds the sparkle is run ahead: 3 and 0.5 give 3.5. A draw
        // of 0 with a spread of -0.4 would be negative, so it is raised to 0.
        sparks->Update(std::max(0.0f, static_cast<float>(seconds) + spread));
    }
    busyIcon = NewAnimation("data\\images\\gui\\icons\\grab_load");
    actionInfo = &gGame->objectsInfo.QuestFlowers;
    goalLink = LevelGoal(kGoal);
    goalBound = true;
}

void QuestFlowers::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    if (sparks) {
        // The sparkle is an object of its own that was made without registering itself, so it has
        // to join and leave the screen together with the flowers.
        GameScreen::Add(screen, sparks);
    }
}

void QuestFlowers::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    if (sparks) {
        GameScreen::Remove(screen, sparks);
    }
}

void QuestFlowers::Update(float dt)
{
    MapObject::Update(dt);
    // Visibility moves by 1 per second, so going between full and the lower limit of 0.5 takes
    // half a second. The clamp also keeps it in range after a long frame.
    visibility = std::clamp(visibility + (uncovered ? dt : -dt), kMinVisibility, 1.0f);
    // Worked out anew on each update, so covering the flowers withdraws them and uncovering them
    // offers them again. Any progress other than 0 rules them out, finished ones included.
    hoverHighlight = selectable = active && uncovered && progress == 0.0f;
    if (sparks) {
        sparks->anchor = {x + w / 2.0f, y + h / 2.0f};
    }
}

void QuestFlowers::UpdateBounds()
{
    FitToSprite(PlacedPosition(), flowers.Get());
}

void QuestFlowers::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    if (dustBase) {
        // The patch is drawn first, to lie under the dust, and in plain white: it neither dims
        // when covered nor fades with the work, so it stays after the dust is gone.
        dustBase->Draw(renderer, at, Color::White);
    }
    if (flowers) {
        // The work left and the cover multiply: at progress 0.75 and visibility 0.5 the alpha is
        // the root of 0.25 times 0.5, which is 0.25. At progress 1 nothing is left to see.
        flowers->Draw(renderer, at,
                      Color::White.WithAlpha(AlphaFactor(std::sqrt(1.0f - progress) * visibility)));
    }
    if (sparks) {
        sparks->DrawParticles(renderer);
    }
}

void QuestFlowers::DoAction()
{
    WorkStep pick;
    pick.action = String(usesDruids ? "dig" : "action");
    pick.duration = actionInfo->TimeCost;
    pick.onStart = Delegate(ownIndex, &QuestFlowers::OnWorkStarted);
    pick.onProgress = Delegate(ownIndex, &QuestFlowers::OnWorkProgress);
    pick.onFinish = Delegate(ownIndex, &QuestFlowers::OnWorkFinished);
    pick.idleAfter = false;
    if (!usesDruids) {
        pick.carryTo = Level::Current()->mainBuilding;
    }
    OrderStandardJob(*this, *actionInfo, pick);
}

void QuestFlowers::OnWorkStarted(Handle)
{
    hoverHighlight = selectable = false;
}

void QuestFlowers::OnWorkProgress(Handle task)
{
    workProgress = progress = StepFraction(task);
}

void QuestFlowers::OnWorkFinished(Handle)
{
    workProgress = -1.0f;
    stateNumber = 1;
    progress = 1.0f;
    // The obstacle flag must drop before the walk grid is refreshed, or the refresh would still
    // find the spot blocked.
    roadObstacle = false;
    RefreshLevelWalkGrid();
    ReportExperience(String(QuestItem::kEarnedExperience));
    if (sparks) {
        sparks->Stop();
    }
    // The link is handed to the goal first and released after; the other way round there would be
    // no goal left to advance.
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
}

bool IsQuestFlowers(const Handle& object)
{
    return ObjectAs<QuestFlowers>(object) != nullptr;
}

} // namespace Game
