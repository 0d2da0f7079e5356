/*
 * Drives a bear that runs to chests from a dig list and otherwise plays at its playground. Each
 * Update settles the sounds and then takes one branch: wait while the first dig at a chest is
 * pending, else work on the dig list, else play, else stay with the current chest. RunToDig sets
 * the state (digging, atPlayground, currentChest), and the step handlers change the two flags when
 * the dig or the walk home ends. StayWithChest repeats the dig until the chest no longer needs it,
 * then orders the way back.
 */
#include "npcs/DruidBear.h"

#include "descriptors/GetOrCreate.h"
#include "descriptors/KindEditor.h"
#include "descriptors/ObjectEditor.h"
#include "engine/config/Log.h"
#include "environment/AmbientSoundManager.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Random.h"
#include "gui/GUI.h"
#include "hud/GoalsPanel.h"
#include "hud/TimePanel.h"
#include "npcs/DruidBearPlayground.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"
#include "objects/OrientedAnimation.h"
#include "units/navigation/LevelMap.h"
#include "units/tasks/Task.h"

#include <array>

namespace Game {

namespace {

constexpr const char* kBearImages = "Data\\Images\\druid\\";
constexpr float kRunFrameTime = 0.05f;

struct Facing {
    const char* image;
    bool mirrored;
};

// N, NE, E, SE, S, SW, W, NW.
using FacingSet = std::array<Facing, OrientedAnimation::kDirections>;

// The three eastern facings are the western pictures mirrored, so five pictures cover eight
// directions.
constexpr FacingSet kRun = {{{"bear_run\\n", false},
                             {"bear_run\\nw", true},
                             {"bear_run\\w", true},
                             {"bear_run\\sw", true},
                             {"bear_run\\s", false},
                             {"bear_run\\sw", false},
                             {"bear_run\\w", false},
                             {"bear_run\\nw", false}}};
// Digging uses only a south and a south-west picture: north takes the south one, and the other
// directions take the south-west one, mirrored for south-east alone.
constexpr FacingSet kDig = {{{"bear_dig\\s", false},
                             {"bear_dig\\sw", false},
                             {"bear_dig\\sw", false},
                             {"bear_dig\\sw", true},
                             {"bear_dig\\s", false},
                             {"bear_dig\\sw", false},
                             {"bear_dig\\sw", false},
                             {"bear_dig\\sw", false}}};

FacingSet AllFacings(const char* image)
{
    FacingSet set{};
    set.fill({image, false});
    return set;
}

ResourceRef<SoundSample> BearSound(const char* name)
{
    return ResourceRef<SoundSample>(Resources::GetSound(String(name)));
}

// The freeze-time bonus holds the clock, or a dialog or the pause menu is open.
bool SoundsPaused()
{
    const auto* ambient = ObjectAs<AmbientSoundManager>(gGame->ambientSound);
    if (ambient != nullptr && (ambient->pauseMenuOpen || ambient->conversationOpen)) {
        return true;
    }
    const Level* level = Level::Current();
    const auto* hud = level != nullptr ? ObjectAs<GUI>(level->hud) : nullptr;
    const TimePanel* panel = hud != nullptr ? hud->goalsPanel->timePanel.Get() : nullptr;
    return panel != nullptr && panel->frozen;
}

void Drop(ResourceRef<SoundInstance>& playing)
{
    // These sounds are started as loops, so they are stopped explicitly before the reference goes.
    if (playing && playing->sound != nullptr) {
        sndStop(playing->sound);
    }
    playing.Release();
}

void Loop(ResourceRef<SoundInstance>& playing, const ResourceRef<SoundSample>& sample)
{
    // May be called every frame: a loop that is still playing is left alone rather than started
    // over.
    if (sample && !(playing && playing->IsPlaying())) {
        playing = sample->Play(true);
    }
}

} // namespace

DruidBear::DruidBear()
{
    Init();
}

DruidBear::~DruidBear()
{
    currentChest.Release();
    digList.Clear();
    playingDigging.Release();
    playingRun.Release();
    diggingSound.Release();
    runSound.Release();
    callSound.Release();
    butterfly.Release();
    funAnimation.Release();
}

void DruidBear::Init()
{
    typeDescriptor = GetOrCreate<DruidBearEditor>(String(kDescriptor));
    x = y = 0.0f;
    w = h = kSize;
    walkSpeed = kWalkSpeed;
    acceptsTouch = hoverHighlight = false;
    AddSets();
    butterfly = NewAnimation(String(kBearImages) + String("bear_fun_butterfly"));
    callSound = BearSound("treasure_bear_call");
    runSound = BearSound("treasure_bear_run");
    diggingSound = BearSound("treasure_bear_digging");
    funCountdown = Random::Float(15.0f, 20.0f);
}

void DruidBear::AddSets()
{
    const auto add = [this](const char* action, const FacingSet& facings) {
        HandleOf<OrientedAnimation> set = NewOrientedAnimation();
        // The index runs in the order of FacingSet, so both tables must keep N first and NW last.
        for (int32_t i = 0; i < OrientedAnimation::kDirections; ++i) {
            HandleOf<Animation> look = New<Animation>();
            look->Load(String(kBearImages) + String(facings.at(i).image), facings.at(i).mirrored);
            set->directions.At(i) = Handle(look);
        }
        animations.Insert(String(action), Handle(set));
        return set;
    };
    animationSet = add("idle", AllFacings("bear_idle\\sw"));
    animationSet->sharedTime = Random::Float(0.0f, 1.0f);
    add("move", kRun)->SetFrameTime(kRunFrameTime);
    add("dig", kDig)->sharedTime = Random::Float(0.0f, 1.0f);
    // Kept besides the map entry because UpdateSounds and Draw recognise the fun play by comparing
    // the current set with this one.
    funAnimation = add("fun", AllFacings("bear_fun"));
    idleAnimation = String("idle");
    walkAnimation = String("move");
}

void DruidBear::OnMouseEnter()
{
    ActiveObject::OnMouseEnter();
    if (hoverCooldown <= 0.0f) {
        funRequested = true;
        funCountdown = Random::Float(15.0f, 20.0f);
        hoverCooldown = Random::Float(10.0f, 12.0f);
    }
}

void DruidBear::OnMouseLeave()
{
    ActiveObject::OnMouseLeave();
    // Withdraws a request that Play has not taken up yet; a fun step already submitted runs on.
    funRequested = false;
}

void DruidBear::Update(float dt)
{
    acceptsTouch = atPlayground;
    ActiveObject::Update(dt);
    UpdateSounds(dt);
    hoverCooldown -= dt;
    // True from RunToDig until OnDigFinished, so entries added to the dig list meanwhile have to
    // wait.
    if (digging) {
        return;
    }
    if (digList.Count() > 0) {
        TakeDigList();
    } else if (atPlayground) {
        Play(dt);
    } else if (currentChest) {
        StayWithChest(dt);
    }
}

void DruidBear::UpdateSounds(float dt)
{
    const Task* step = currentStep ? ObjectAs<Task>(currentStep) : nullptr;
    if (step == nullptr) {
        Drop(playingRun);
        Drop(playingDigging);
    } else if (step->planRoute != 0) {
        Loop(playingRun, runSound);
        Drop(playingDigging);
    } else {
        Drop(playingRun);
        if (step->action == String("dig")) {
            // Asked again every frame, so the digging loop falls silent during a pause and starts
            // anew after it.
            if (SoundsPaused()) {
                Drop(playingDigging);
            } else {
                Loop(playingDigging, diggingSound);
            }
            return;
        }
        Drop(playingDigging);
        // The butterfly is no part of the bear's own animation set, so its frames are advanced
        // here, and only while the fun set is shown.
        if (animationSet.Get() == funAnimation.Get()) {
            butterfly->previousFrame = butterfly->frame;
            butterfly->elapsed += dt;
            butterfly->UpdateFrame();
        }
    }
}

void DruidBear::TakeDigList()
{
    auto* map = ObjectAs<LevelMap>(Level::Current() ? Level::Current()->levelMap : Handle());
    // The index moves on only past entries that stay; after a removal the next entry already sits
    // at the same index.
    for (int32_t i = 0; i < digList.Count();) {
        const Handle entry = digList.At(i);
        const GameObject* chest = ObjectOf(entry);
        if (chest == nullptr || chest->typeDescriptor == nullptr ||
            chest->typeDescriptor->WorkerPoints.Count() == 0) {
            // Nowhere to dig at: the bear could never reach it.
            LogPrintf("druid bear: dig list entry %d has no worker point, dropped\n",
                      entry.Index());
            digList.RemoveAt(i);
            continue;
        }
        const DescriptorPoint& point = chest->typeDescriptor->WorkerPoints.At(0);
        // The chest's position is cut to whole numbers first: a chest at x 100.7 with a worker
        // point at 10 gives 110.
        const IntPoint target{static_cast<int32_t>(chest->x) + point.X,
                              static_cast<int32_t>(chest->y) + point.Y};
        Array<RoutePoint> route;
        // An entry without a route stays in the list and is tried again by a later Update, as the
        // way may open.
        if (map == nullptr || !map->FindRoute(Handle(ownIndex), target, route, false)) {
            ++i;
            continue;
        }
        RunToDig(entry);
        digList.RemoveAt(i);
    }
}

void DruidBear::RunToDig(const Handle& chest)
{
    // Steps for the former chest may still be queued, so they are cleared before the new run is
    // built.
    if (currentChest) {
        ClearRunQueue();
        currentChest.Release();
        redigCountdown = kRedigSeconds;
    }
    atPlayground = false;
    NewTask();
    HandleOf<Task> run(AddStep(chest));
    run->onStart = Delegate(ownIndex, &DruidBear::OnRunStarted);
    HandleOf<Task> dig(AddStep(String("dig"), true, kDigSeconds));
    dig->currentTarget = chest;
    dig->onFinish = Delegate(ownIndex, &DruidBear::OnDigFinished);
    SubmitTask();
    currentChest = chest;
    digging = true;
}

void DruidBear::Play(float dt)
{
    // A request made by the countdown is carried out on the next Update, because this branch
    // returns. The new hover cooldown keeps the mouse from asking for another play right after it.
    if (!funRequested) {
        if (funCountdown > 0.0f) {
            funCountdown -= dt;
        } else {
            funCountdown = Random::Float(15.0f, 20.0f);
            hoverCooldown = Random::Float(5.0f, 10.0f);
            funRequested = true;
        }
        return;
    }
    NewTask();
    // The step lasts exactly one butterfly play: 40 frames of 0.05 s make 2 s. Both animations are
    // rewound below so that they begin together.
    AddStep(String("fun"), true,
            static_cast<float>(butterfly->sprite->FrameCount()) * butterfly->frameTime);
    butterfly->elapsed = 0.0f;
    butterfly->frame = butterfly->previousFrame = butterfly->cycles = 0;
    funAnimation->Reset();
    SubmitTask();
    funRequested = false;
}

void DruidBear::StayWithChest(float dt)
{
    const auto* chest = ObjectAs<MapObject>(currentChest);
    // The bear keeps digging only while the chest exists, has no work progress and can still be
    // selected; otherwise it goes home.
    if (chest != nullptr && chest->workProgress < 0.0f && chest->selectable) {
        // The countdown runs only between digs, so the full pause follows the end of each one.
        if (currentStep) {
            return;
        }
        if (redigCountdown > 0.0f) {
            redigCountdown -= dt;
            return;
        }
        redigCountdown = kRedigSeconds;
        PlayCall();
        SubmitDig(currentChest);
        return;
    }
    // Cuts off a dig still under way. With currentChest released and atPlayground still false,
    // later updates order nothing more, so the walk home is submitted once, unless a new dig list
    // entry comes in.
    ClearRunQueue();
    redigCountdown = kRedigSeconds;
    currentChest.Release();
    const Level* level = Level::Current();
    NewTask();
    HandleOf<Task> back(AddStep(level != nullptr ? level->bearPlayground : Handle()));
    back->onFinish = Delegate(ownIndex, &DruidBear::OnBackAtPlayground);
    SubmitTask();
}

void DruidBear::SubmitDig(const Handle& chest)
{
    // Unlike the first dig this one neither sets the digging flag nor has a finish handler, so a
    // new dig list entry can interrupt it.
    NewTask();
    HandleOf<Task> dig(AddStep(String("dig"), true, kDigSeconds));
    dig->currentTarget = chest;
    SubmitTask();
}

void DruidBear::PlayCall()
{
    if (callSound) {
        callSound->PlayAt({x, y}, false);
    }
}

void DruidBear::OnRunStarted(Handle step)
{
    // A walk step reports its start again when it arrives.
    const auto* run = ObjectAs<Task>(step);
    // The call is heard once for each run, at its real start, where actionStarted is still 0.
    if (run != nullptr && run->actionStarted == 0) {
        PlayCall();
    }
}

void DruidBear::OnDigFinished(Handle)
{
    digging = false;
}

void DruidBear::OnBackAtPlayground(Handle)
{
    // From here on the bear accepts touches and plays again, until RunToDig clears the flag.
    atPlayground = true;
}

void DruidBear::Draw(Renderer* renderer)
{
    ActiveObject::Draw(renderer);
    // Drawn after the bear, so the butterfly appears in front of it.
    if (animationSet.Get() == funAnimation.Get() && butterfly->sprite) {
        butterfly->Draw(renderer, {x, y}, Color::White);
    }
}

} // namespace Game
