/*
 * Restores the trees around a stone when a druid's cast on it finishes, then watches over them.
 * The first Update collects the trees in range and settles whether they stand whole; after that
 * the whole flag decides between looking for a lost tree and offering the stone for use. DoAction
 * orders the cast, whose end runs OnWorkFinished. The fields goalLink and pointGiven carry the
 * goal's side of this from a finished cast to a later loss.
 */
#include "npcs/ForestRestorator.h"

#include "buildings/BuildingEvents.h"
#include "buildings/Tree.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "hud/GoalItem.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "obstacles/ForestFirePatch.h"
#include "units/tasks/WorkOrder.h"

#include <cmath>
#include <set>

namespace Game {

namespace {

// The sparks sort just in front of the stone.
constexpr float kSparksDepth = 1.0f;

FloatPoint HotSpotOf(const GameObject& object)
{
    const FloatPoint hotSpot = object.GetHotSpot();
    return {object.x + hotSpot.x, object.y + hotSpot.y};
}

} // namespace

ForestRestorator::ForestRestorator()
{
    Init();
}

ForestRestorator::~ForestRestorator()
{
    treesInRange.Clear();
    sparks.Release();
    snowImage.Release();
    image.Release();
}

void ForestRestorator::Init()
{
    image = NewAnimation("data\\images\\objects\\questitems\\forest_restorator");
    snowImage = NewAnimation("data\\images\\objects\\questitems\\forest_restorator_snow");
    actionInfo = &gGame->objectsInfo.ForestRestorator;
    textKey = String("forest restorator info");
    usesDruids = true;
    sparks = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\bear_food_sparks.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\ForestRestorator\\Particles")), false));
    sparks->SyncAttachedDepth(Handle(ownIndex), kSparksDepth);
    // The check waits for the first Update, so trees that join the level after this stone but
    // before that update are counted as well.
    firstCheckDone = false;
    available = true;
    selectable = false;
    goalLink = LevelGoal(kRestoreTreesGoal);
    goalBound = true;
}

void ForestRestorator::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    GameScreen::Add(gGame->currentScreen, sparks);
}

void ForestRestorator::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(gGame->currentScreen, sparks);
}

void ForestRestorator::CollectTrees()
{
    treesInRange.Clear();
    const Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    // Without a placement the range is 0, and only a tree whose hot spot falls exactly on the
    // stone's is taken.
    const float range = instanceDescriptor != nullptr ? instanceDescriptor->Range : 0.0f;
    const FloatPoint centre = HotSpotOf(*this);
    for (const Handle& object : level->objects) {
        const Tree* tree = ObjectAs<Tree>(object);
        if (tree == nullptr) {
            continue;
        }
        const FloatPoint at = HotSpotOf(*tree);
        // The edge counts as inside: at range 200 a tree 120 across and 160 down is exactly 200
        // away and is added.
        if (std::hypot(at.x - centre.x, at.y - centre.y) <= range) {
            treesInRange.Add(object);
        }
    }
}

void ForestRestorator::RecollectAll()
{
    const Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    for (const Handle& object : level->objects) {
        if (auto* restorator = ObjectAs<ForestRestorator>(object)) {
            // Just the lists change here. The whole flag, goal and sparks stay as they are, and a
            // whole stone judges a loss by the new list at its next Update.
            restorator->CollectTrees();
        }
    }
}

void ForestRestorator::CheckForestWhole()
{
    // Starting from true means that a stone with no trees in range counts as whole, and LostATree
    // finds nothing to lose while the list is empty.
    whole = true;
    CollectTrees();
    for (const Handle& handle : treesInRange) {
        const Tree& tree = *ObjectAs<Tree>(handle);
        if (!tree.present || tree.IsOnFire()) {
            whole = false;
            break;
        }
    }
    if (whole) {
        sparks->Start(0.0f);
    } else {
        sparks->Stop();
    }
}

bool ForestRestorator::LostATree() const
{
    for (const Handle& handle : treesInRange) {
        // Fire alone is no loss here, unlike in CheckForestWhole: a whole forest that catches fire
        // stays whole until a tree is gone.
        if (!ObjectAs<Tree>(handle)->present) {
            return true;
        }
    }
    return false;
}

void ForestRestorator::LoseWholeness()
{
    // OnWorkFinished releases the link, so it must be fetched again before the goal is looked up
    // below.
    goalLink = LevelGoal(kRestoreTreesGoal);
    selectable = available;
    whole = false;
    sparks->Stop();
    // A reached goal stays reached: the regrown trees are there to be felled,
    // and undoing the goal then would leave the level short of it unawares.
    // A goal still counting takes the stone's point back.
    auto* goal = ObjectAs<GoalItem>(goalLink);
    if (goal != nullptr && pointGiven) {
        goal->AddProgress(-1, Handle(ownIndex));
    }
    pointGiven = false;
}

void ForestRestorator::Update(float dt)
{
    if (!firstCheckDone) {
        CheckForestWhole();
        firstCheckDone = true;
    }
    if (whole) {
        selectable = false;
        // OnWorkFinished sets the flag without touching the sparks, so after a cast they begin
        // here.
        sparks->Start(0.0f);
        if (LostATree()) {
            LoseWholeness();
        }
    }
    // This is a separate test and not an else: when wholeness has just been lost above, selectable
    // is settled by the goal's group in the same update, not by available alone. A missing goal
    // leaves the stone unselectable.
    if (!whole) {
        auto* goal = ObjectAs<GoalItem>(goalLink);
        selectable = available && goal != nullptr && goal->IsGroupCompleted();
    }
    sparks->anchor = {x + w / 2.0f, y + h / 2.0f};
    MapObject::Update(dt);
}

void ForestRestorator::UpdateBounds()
{
    FitToSprite(PlacedPosition(), image.Get());
}

void ForestRestorator::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    image->Draw(renderer, at, Color::White);
    if (instanceDescriptor != nullptr && instanceDescriptor->Snow) {
        snowImage->Draw(renderer, at, Color::White);
    }
    sparks->DrawParticles(renderer);
}

void ForestRestorator::DoAction()
{
    WorkStep cast;
    cast.druidCast = true;
    cast.workBonus = false;
    cast.onStart = Delegate(ownIndex, &MapObject::OnPlainWorkStarted);
    cast.onProgress = Delegate(ownIndex, &MapObject::OnPlainWorkProgress);
    cast.onFinish = Delegate(ownIndex, &ForestRestorator::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, cast);
}

void ForestRestorator::OnWorkFinished(Handle)
{
    workProgress = -1.0f;
    // Setting whole makes Update watch for a lost tree, and pointGiven lets LoseWholeness take
    // back the point counted below.
    whole = pointGiven = true;
    std::set<int32_t> groups;
    for (const Handle& handle : treesInRange) {
        Tree& tree = *ObjectAs<Tree>(handle);
        tree.Restore();
        // Order -1 stands for no group. Without this test one such tree would fade every patch
        // whose own order is -1. Trees of orders 3, 3 and -1 give the set {3}, so just the patches
        // of order 3 fade.
        if (tree.instanceDescriptor != nullptr && tree.instanceDescriptor->Order != -1) {
            groups.insert(tree.instanceDescriptor->Order);
        }
    }
    for (const Handle& object : Level::Current()->objects) {
        auto* patch = ObjectAs<ForestFirePatch>(object);
        if (patch != nullptr && patch->instanceDescriptor != nullptr &&
            groups.contains(patch->instanceDescriptor->Order)) {
            patch->fading = true;
        }
    }
    ReportExperience(String("action_activate_totem"));
    AdvanceGoal(goalLink, Handle(ownIndex));
    // Released only after AdvanceGoal has used it; LoseWholeness fetches a new link if a tree is
    // lost later.
    goalLink.Release();
}

} // namespace Game
