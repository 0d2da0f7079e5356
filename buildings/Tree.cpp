// The tree's kinds, set-up, frame and ground looks.
#include "buildings/Tree.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/EaseCurves.h"
#include "framework/render/Random.h"
#include "npcs/ForestRestorator.h"
#include "scenarios/ForestFireManager.h"

#include <algorithm>
#include <iterator>

namespace Game {

namespace {

// The one kind in the table below with the fruit flag; UseOwnRow also picks its cost row and text
// by this number.
constexpr int32_t kFruitTreeKind = 25;
constexpr float kTreeBurnTime = 10.0f;
constexpr float kTreeSwayRange = 10.0f;
constexpr float kTreeFallRate = 0.5f;
constexpr int32_t kTreeFallFadeCurve = 15;
constexpr int32_t kTreeShadowLayer = -2;

// One kind's pictures under data\images\objects\trees\<folder>\.
struct TreeKind {
    int32_t kind;
    const char* folder;
    bool burns;
    bool fruit;
    bool foliage;
    bool secondCrown;
};

// The numbers have gaps, such as 8, 9 and 15 to 20, so a kind must be looked up and not used as an
// index. A winter kind is its plain kind plus 10 (fir 0, fir_winter 10), a foliage kind plus 20
// (tree_1 is 1, tree_1_1 is 21). Each true flag makes the loaders ask for further pictures from
// the folder.
constexpr TreeKind kTreeKinds[] = {
    {0, "fir", true, false, false, true},
    {1, "tree_1", false, false, false, true},
    {2, "tree_2", false, false, false, true},
    {3, "tree_3", false, false, false, true},
    {4, "tree_4", false, false, false, true},
    {5, "tree_5", true, false, false, true},
    {6, "tree_6", false, false, false, true},
    {7, "tree_7", true, false, false, true},
    {10, "fir_winter", false, false, false, true},
    {11, "tree_1_winter", false, false, false, true},
    {12, "tree_2_winter", false, false, false, true},
    {13, "tree_3_winter", false, false, false, true},
    {14, "tree_4_winter", false, false, false, true},
    {21, "tree_1_1", false, false, true, true},
    {22, "tree_2_1", false, false, true, true},
    {23, "tree_3_1", false, false, true, true},
    {24, "tree_4_1", false, false, true, true},
    {25, "fruit_tree", true, true, false, true},
    {26, "flower_tree", true, false, false, true},
    {30, "palm0", false, false, false, true},
    {31, "palm1", false, false, false, false},
    {32, "palm2", false, false, false, false},
    {33, "palm3", false, false, false, true},
    {34, "tree_manstera", false, false, false, true},
};

// Null for a kind that is not listed. HasImages turns that into its answer, while LoadPictures and
// AddGroundLooks use the result directly and so need a listed kind.
const TreeKind* FindTreeKind(int32_t kind)
{
    const auto* found = std::find_if(std::begin(kTreeKinds), std::end(kTreeKinds),
                                     [kind](const TreeKind& k) { return k.kind == kind; });
    return found != std::end(kTreeKinds) ? found : nullptr;
}

String TreePicture(const TreeKind& kind, const char* name)
{
    return String("data\\images\\objects\\trees\\") + String(kind.folder) + String("\\") +
           String(name);
}

// An unwanted picture gives an empty handle, which UpdateBounds tests for before using a crown.
HandleOf<Animation> TreeAnimation(const TreeKind& kind, const char* name, bool wanted)
{
    return wanted ? NewAnimation(TreePicture(kind, name)) : HandleOf<Animation>();
}

// A ground look under the objects; the shadows take the tree's placement.
HandleOf<AnimationObject> NewTreeGroundLook(const Handle& screen, const TreeKind& kind,
                                            const char* name, GameObjectEditor* placement)
{
    HandleOf<AnimationObject> look = New<AnimationObject>(TreePicture(kind, name));
    // A bare pointer: for the shadows it leads to a member of the tree, which is why the
    // destructor clears it.
    look->instanceDescriptor = placement;
    look->layer = kTreeShadowLayer;
    GameScreen::Add(screen, look);
    return look;
}

// Takes an opacity from 0 to 1 and cuts it to a whole byte, so 0.5 gives 127. A look the kind does
// not have is passed over, which spares the callers the test.
void SetTreeLookAlpha(const HandleOf<AnimationObject>& look, float alpha)
{
    if (look) {
        look->colour.a = static_cast<uint8_t>(alpha * 255.0f);
    }
}

} // namespace

ForestFireManager* Tree::LevelForestFire()
{
    const Level* level = Level::Current();
    return level != nullptr ? ObjectAs<ForestFireManager>(level->forestFire) : nullptr;
}

bool Tree::HasImages(int32_t kind)
{
    return FindTreeKind(kind) != nullptr;
}

Tree::Tree(Handle screen, ObjectEditor* type, GameObjectEditor* instance)
{
    Init(screen, type, instance);
}

// Both shadows point at shadowPlacement, which goes away with the tree, so the pointers are
// cleared first. The foliage was made without a placement and needs nothing.
Tree::~Tree()
{
    for (const HandleOf<AnimationObject>& look : {shadow, burntShadow}) {
        if (look) {
            look->instanceDescriptor = nullptr;
        }
    }
}

// The order matters here: the pictures come before the bounds that measure them, the defaults
// before the placement flags that override them, and a placed fire last, since it uses the bounds
// and the effect.
void Tree::Init(Handle screen, ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    if (instance != nullptr) {
        instance->TypeDescriptor = type;
    }
    burningInfo = &gGame->objectsInfo.BurningTree;
    burningTextKey = String("burning tree info");
    burnTime = kTreeBurnTime;
    // Without a type the tree is kind 0, the fir.
    const int32_t kind = type != nullptr ? type->Variant : 0;
    LoadPictures(kind);
    UseOwnRow();
    busyIcon = NewAnimation("data\\images\\gui\\icons\\chop_load");
    fallSound = ResourceRef<SoundSample>(Resources::GetSound(String("tree_fall")));
    growSound = ResourceRef<SoundSample>(Resources::GetSound(String("tree_grow")));
    restoring = false;
    AddGroundLooks(screen, kind);
    fruitShare = 1.0f;
    shakeClock = 100.0f;
    fallProgress = 0.0f;
    visibility = 1.0f;
    // A random start keeps neighbouring trees from swaying in step.
    swayClock = Random::Float(0.0f, kTreeSwayRange);
    present = true;
    regrowing = false;
    roadObstacle = true;
    regrowDelay = 0.0f;
    regrowSpeed = 1.0f;
    UpdateBounds();
    if (instance != nullptr) {
        TakePlacementFlags(*instance);
    }
    // Comes after the flags, when roadObstacle has its final value: a hidden or decorative tree
    // does not block the way.
    RefreshLevelWalkGrid();
    if (instance != nullptr && instance->Burning) {
        StartPlacedFire(*instance);
    }
}

void Tree::AddGroundLooks(Handle screen, int32_t kind)
{
    const TreeKind& look = *FindTreeKind(kind);
    shadowPlacement.Visible = false;
    shadow = NewTreeGroundLook(screen, look, "shadow", &shadowPlacement);
    if (look.burns) {
        burntShadow = NewTreeGroundLook(screen, look, "burn_shadow", &shadowPlacement);
        // Starts fully transparent; UpdateGroundLooks raises it as the tree glows or once it is
        // burnt.
        burntShadow->colour.a = 0;
    }
    if (look.foliage) {
        foliage = NewTreeGroundLook(screen, look, "foliage", nullptr);
    }
}

void Tree::LoadPictures(int32_t kind)
{
    const TreeKind& look = *FindTreeKind(kind);
    trunk = TreeAnimation(look, "trunk", true);
    crown1 = TreeAnimation(look, "crown_1", true);
    crown2 = TreeAnimation(look, "crown_2", look.secondCrown);
    fruit1 = TreeAnimation(look, "fruit_1", look.fruit);
    fruit2 = TreeAnimation(look, "fruit_2", look.fruit);
    // Other kinds stop here, so canBurn stays as it was and the charred pictures and the fire
    // effect stay empty.
    if (!look.burns) {
        return;
    }
    canBurn = true;
    burntTrunk = TreeAnimation(look, "burn_trunk", true);
    burntCrown1 = TreeAnimation(look, "burn_crown_1", true);
    burntCrown2 = TreeAnimation(look, "burn_crown_2", look.secondCrown);
    // Kind 25, for example, takes its place from Objects\Tree_25\burnParticles_0.
    const String effectPlace =
        String("Objects\\Tree_") + String::FromInt(kind) + String("\\burnParticles_0");
    fireParticles = HandleOf<ParticlesObject>(
        NewParticlesObject(String("data\\particles\\tree_fire.pyro"),
                           GameObjectEditor::GetOrCreate(effectPlace), false));
}

void Tree::TakePlacementFlags(const GameObjectEditor& instance)
{
    // With present cleared, Update skips all but the ground looks, and a visibility of 0 makes
    // those transparent too. A decorative tree stays present and drawn, but like a hidden one
    // takes no touch and blocks no road.
    if (instance.Hidden) {
        present = false;
        visibility = 0.0f;
        outlineIndex = 1;
    }
    if (instance.Hidden || instance.Decor) {
        roadObstacle = false;
        acceptsTouch = hoverHighlight = selectable = false;
    }
}

void Tree::StartPlacedFire(const GameObjectEditor& instance)
{
    Ignite();
    if (ForestFireManager* fire = LevelForestFire()) {
        // Books this tree on the fire patch of its placement's order; ReleasePatchRef is the
        // counterpart that gives the reference back.
        fire->AddPatchRef(instance.Order);
    }
    // Above the clamp: the first fire update brings it to 1.
    burnLevel = 2.0f;
    if (fireParticles) {
        fireParticles->anchor = {x + w / 2.0f, y + h / 2.0f};
        fireParticles->Start(0.0f);
        // Runs the effect 1 to 3 seconds ahead, so the flames are already up when the level opens
        // and differ from tree to tree.
        fireParticles->Update(Random::Float(1.0f, 3.0f));
    }
}

void Tree::UseOwnRow()
{
    const bool fruit = typeDescriptor != nullptr && typeDescriptor->Variant == kFruitTreeKind;
    actionInfo = fruit ? &gGame->objectsInfo.FruitTree : &gGame->objectsInfo.Tree;
    textKey = String(fruit ? "fruit tree info" : "tree info");
}

bool Tree::IsDecor() const
{
    return instanceDescriptor != nullptr && instanceDescriptor->Decor;
}

void Tree::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    ForestRestorator::RecollectAll();
    if (fireParticles) {
        GameScreen::Add(gGame->currentScreen, fireParticles);
    }
}

void Tree::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    // These looks were put on the screen by the tree itself, so it has to take them off too. Kinds
    // that do not burn or have no foliage leave some of the handles empty.
    for (const Handle& child :
         {Handle(shadow), Handle(burntShadow), Handle(foliage), Handle(fireParticles)}) {
        if (!child.IsNull()) {
            GameScreen::Remove(gGame->currentScreen, child);
        }
    }
}

void Tree::UpdateBounds()
{
    const FloatPoint at = PlacedPosition();
    FloatRect united = trunk->sprite->bounds;
    for (const HandleOf<Animation>& crown : {crown1, crown2}) {
        if (!crown) {
            continue;
        }
        const FloatRect& rect = crown->sprite->bounds;
        // Right and bottom are worked out before x and y move, as they need the old corner. A
        // trunk at x 10, 20 wide, and a crown at x 0, 50 wide, give a right edge of 50, then x 0
        // and width 50.
        const float right = std::max(united.x + united.width, rect.x + rect.width);
        const float bottom = std::max(united.y + united.height, rect.y + rect.height);
        united.x = std::min(united.x, rect.x);
        united.y = std::min(united.y, rect.y);
        united.width = right - united.x;
        united.height = bottom - united.y;
    }
    SetPosition({at.x + united.x, at.y + united.y});
    w = united.width;
    h = united.height;
    // The shadows are placed through their own descriptor, so it has to follow the tree's whenever
    // the bounds are renewed.
    if (instanceDescriptor != nullptr) {
        shadowPlacement.X = instanceDescriptor->X;
        shadowPlacement.Y = instanceDescriptor->Y;
    }
}

void Tree::Update(float dt)
{
    if (present) {
        MapObject::Update(dt);
        // A tree's hot spot is its foot; its signs belong on the crown.
        CentreIcons({x + w / 2.0f, y + h / 2.0f});
        shakeClock += dt;
        swayClock += dt;
        if (fallProgress > 0.0f) {
            Fall(dt);
        }
        if (regrowing) {
            // Restoring is a form of regrowing: both flags are set for it, and this one picks the
            // turn back from burnt over the growing in of a cut tree.
            if (restoring) {
                StepRestoring(dt);
            } else {
                StepRegrowth(dt);
            }
        }
    }
    // Runs for a tree that is gone as well, so that its shadows and foliage follow the visibility
    // down to nothing.
    UpdateGroundLooks();
}

// The end is tested before the step, so it is acted on one frame late: from 0.9, a frame of 0.3 s
// gives 1.05, and the next call clears present and links the places and flowers again. Update then
// stops calling, so that happens once per fall. A whole fall takes about two seconds.
void Tree::Fall(float dt)
{
    if (fallProgress >= 1.0f) {
        present = false;
        if (Level* level = Level::Current()) {
            level->LinkBuildPlaces();
            level->LinkQuestFlowers();
        }
    }
    fallProgress += kTreeFallRate * dt;
    visibility = EaseCurves[kTreeFallFadeCurve].Evaluate(fallProgress);
}

// The burn level sinks and the living look rises by 1 per second side by side, and the slower one
// sets the end: from a burn level of 0.4 and a fade of 0, the fire is out after 0.4 s but the tree
// is done after 1 s.
void Tree::StepRestoring(float dt)
{
    if (burnLevel > 0.0f || restoreFade < 1.0f) {
        burnLevel = std::clamp(burnLevel - dt, 0.0f, 1.0f);
        restoreFade = std::clamp(restoreFade + dt, 0.0f, 1.0f);
    }
    if (burnLevel > 0.0f || restoreFade < 1.0f) {
        return;
    }
    burnt = regrowing = restoring = false;
    // Restore set it to put the fire out; left on, a new fire's rise would
    // cancel against it and the tree would burn for ever.
    extinguishing = false;
    BecomeClickable();
}

void Tree::StepRegrowth(float dt)
{
    if (regrowDelay > 0.0f) {
        regrowDelay -= dt;
        return;
    }
    // Visibility is exactly 0 only before the first step of growth, so the sound plays once, after
    // the delay has run out.
    if (visibility == 0.0f && growSound) {
        growSound->PlayAt({x, y}, false);
    }
    visibility = std::clamp(visibility + regrowSpeed * dt, 0.0f, 1.0f);
    // The exact comparison holds because the clamp returns the bound itself. At a speed of 0.5 the
    // tree is back after two seconds.
    if (visibility == 1.0f) {
        regrowing = false;
        BecomeClickable();
    }
}

void Tree::BecomeClickable()
{
    if (!IsDecor()) {
        hoverHighlight = selectable = true;
    }
}

// The two shadows share one opacity between them. With a glow of 0.3 on a standing tree the living
// shadow gets 0.7 and the charred one 0.3; once burnt it is 0 and 1. While restoring, the fade
// takes over from the glow: at 0.25 they get 0.25 and 0.75.
void Tree::UpdateGroundLooks()
{
    const float glow = GetGlow();
    const float living = burnt ? 0.0f : 1.0f;
    if (restoring) {
        const float f = restoreFade * visibility;
        SetTreeLookAlpha(shadow, f);
        SetTreeLookAlpha(burntShadow, 1.0f - f);
    } else {
        SetTreeLookAlpha(shadow, (1.0f - glow) * visibility * living);
        SetTreeLookAlpha(burntShadow, (burnt ? 1.0f : glow) * visibility);
    }
    if (foliage) {
        SetTreeLookAlpha(foliage, (1.0f - glow) * visibility * living);
        const FloatPoint at = PlacedPosition();
        // The foliage has no placement to follow, unlike the shadows, so it is moved to the tree's
        // position each frame.
        foliage->SetPosition(at);
    }
}

} // namespace Game
