#include "flow/GameScreen.h"

#include "descriptors/GameObjectEditor.h"
#include "engine/graphics/BlendState.h"
#include "engine/sound/Sound.h"
#include "flow/CameraClass.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "flow/ScreenTransforms.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "framework/render/Transform2D.h"
#include "objects/GameObject.h"
#include "objects/GameObjectDepth.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Game {

namespace {

constexpr int32_t kObjectsGrowth = 128;
// Hover glow: rises and falls at 5 per second, and holds this long after a press.
constexpr float kHoverFadeRate = 5.0f;
constexpr float kHoverHold = 0.75f;
// Objects of higher layers (the in-level interface and above) do not shake.
constexpr int32_t kLastShakingLayer = 99;
constexpr float kQuakeFrequency = 100.0f;
constexpr float kQuakeAmplitude = 5.0f;

// x -> 2 * axis - x.
Transform2D MirrorX(float axis)
{
    return Transform2D{{-1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 2.0f * axis, 0.0f, 1.0f}, false};
}

bool IsFlipped(const GameObject& object)
{
    return object.instanceDescriptor != nullptr && object.instanceDescriptor->Flip;
}

} // namespace

GameScreen::GameScreen()
{
    Init();
}

void GameScreen::Init()
{
    objects.SetGrowBy(kObjectsGrowth);
    time = 0.0f;
    camera = New<CameraClass>();
    paused = false;
    quakeActive = false;
    quakeTimer = 0.0f;
}

GameScreen::~GameScreen()
{
    UnlinkAll();
}

void GameScreen::InitHud() {}

Handle GameScreen::AddObject(Handle object)
{
    objects.Add(object);
    ObjectOf(object)->OnAdd(Handle(ownIndex));
    return object;
}

void GameScreen::RemoveObject(Handle object)
{
    const int32_t index = objects.IndexOf(object);
    if (index >= 0) {
        RemoveObjectAt(index);
    }
}

void GameScreen::RemoveObjectAt(int32_t index)
{
    const Handle object = objects.At(index);
    objects.RemoveAt(index);
    for (Array<Handle>* list : linkedLists) {
        if (const int32_t at = list->IndexOf(object); at >= 0) {
            list->RemoveAt(at);
        }
    }
    ObjectOf(object)->OnRemove(Handle(ownIndex));
}

FloatPoint GameScreen::ScreenToMap(Handle, const FloatPoint& point)
{
    return point;
}

void GameScreen::OnTypedCode(const String&) {}

bool GameScreen::AddEditedObject(Handle)
{
    return false;
}

bool GameScreen::RemoveEditedObject(Handle)
{
    return false;
}

Handle GameScreen::Add(const Handle& screen, const Handle& object)
{
    return ObjectAs<GameScreen>(screen)->AddObject(object);
}

void GameScreen::Remove(const Handle& screen, const Handle& object)
{
    ObjectAs<GameScreen>(screen)->RemoveObject(object);
}

FloatPoint GameScreen::ToMap(const Handle& screen, const Handle& object, const FloatPoint& point)
{
    return ObjectAs<GameScreen>(screen)->ScreenToMap(object, point);
}

void GameScreen::UnlinkAll()
{
    for (int32_t i = 0; i < objects.Count(); ++i) {
        ObjectOf(objects.At(i))->Unlink();
    }
}

float GameScreen::QuakeShift() const
{
    return Math::Sin(quakeTimer * kQuakeFrequency) * quakeIntensity * kQuakeAmplitude;
}

FloatPoint GameScreen::CameraOffset() const
{
    return ObjectAs<CameraClass>(camera)->Offset();
}

void GameScreen::Update(float dt)
{
    time += dt;
    quakeIntensity = std::clamp(quakeIntensity + (quakeActive ? dt : -dt), 0.0f, 1.0f);
    if (quakeActive) {
        if (quakeTimer > 0.0f) {
            quakeTimer -= dt;
        } else {
            quakeActive = false;
        }
    }
    // The count is read again on every pass: objects added by an update are
    // updated in the same pass.
    for (int32_t i = 0; i < objects.Count(); ++i) {
        UpdateObjectAt(i, dt);
    }
    ObjectAs<CameraClass>(camera)->Update(dt);
}

// Inline: it runs for every object in every step.
inline void GameScreen::UpdateHoverFade(GameObject& object, float dt) const
{
    if (hovered.Index() == object.ownIndex && object.hoverHighlight) {
        object.hoverFade = std::min(object.hoverFade + kHoverFadeRate * dt, 1.0f);
        return;
    }
    if (object.hoverAge < 0.0f || object.hoverAge > kHoverHold) {
        object.hoverFade -= kHoverFadeRate * dt;
    }
    if (object.hoverFade < 0.0f) {
        object.hoverFade = 0.0f;
    }
}

void GameScreen::UpdateObjectAt(int32_t& index, float dt)
{
    // Counted for the call, so an object that leaves the screen during its
    // own update is still whole until it returns.
    const Handle handle = objects.At(index);
    GameObject& object = *ObjectOf(handle);
    if (paused && !object.runsWhilePaused) {
        return;
    }
    UpdateHoverFade(object, dt);
    object.hoverAge += dt;
    object.Update(dt);
    object.readyToDraw = true;
    // An update may take objects off the screen, this one too: the index
    // follows the object, so that the next one is neither skipped nor run twice.
    // The index was in range before the update and is not negative.
    const bool inPlace = index < objects.Count() && objects.ElementAt(index) == handle;
    const int32_t now = inPlace ? index : objects.IndexOf(handle);
    if (now < 0) {
        --index;
        return;
    }
    index = now;
    if (object.flaggedForRemoval) {
        RemoveObjectAt(index);
        --index;
    }
}

int GameScreen::CompareDepth(const Handle& a, const Handle& b)
{
    const GameObject& first = *ObjectOf(a);
    const GameObject& second = *ObjectOf(b);
    const float keyA = first.DepthKey();
    const float keyB = second.DepthKey();
    if (keyA != keyB) {
        return keyA < keyB ? -1 : 1;
    }
    if (first.id != second.id) {
        return first.id < second.id ? -1 : 1;
    }
    return 0;
}

void GameScreen::SortByDepth()
{
    // Each object's key is worked out once: the sort's comparisons looked
    // both objects up anew every time, many times an object in every frame.
    struct Entry {
        float key;
        int32_t id;
        int32_t at;
    };
    const auto before = [](const Entry& a, const Entry& b) {
        return a.key != b.key ? a.key < b.key : a.id < b.id;
    };
    // Most steps nothing has moved past another: the list stays as it is. A
    // key that is not a number orders nothing, so the sort decides then.
    Entry last{};
    int32_t inOrder = 0;
    for (const Handle& handle : objects) {
        const GameObject& object = *ObjectOf(handle);
        const Entry entry{object.DepthKey(), object.id, inOrder};
        if (std::isnan(entry.key) || (inOrder > 0 && before(entry, last))) {
            break;
        }
        last = entry;
        ++inOrder;
    }
    if (inOrder == objects.Count()) {
        return;
    }
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(objects.Count()));
    for (int32_t at = 0; at < objects.Count(); ++at) {
        const GameObject& object = *ObjectOf(objects.At(at));
        entries.push_back({object.DepthKey(), object.id, at});
    }
    // A merge sort: it stays in bounds whatever the keys hold, and the list is
    // nearly in order from the last frame. The order is CompareDepth's.
    std::stable_sort(entries.begin(), entries.end(), before);
    std::vector<Handle> sorted;
    sorted.reserve(entries.size());
    for (const Entry& entry : entries) {
        sorted.push_back(std::move(objects.At(entry.at)));
    }
    for (int32_t at = 0; at < objects.Count(); ++at) {
        objects.At(at) = std::move(sorted[static_cast<size_t>(at)]);
    }
}

void GameScreen::Draw(Renderer* renderer)
{
    if (objects.Count() > 0) {
        SortByDepth();
    }
    const FloatPoint offset = CameraOffset();
    const Transform2D base = renderer->transform2D;
    const Transform2D cameraTransform = Then(Translation(offset.x, offset.y), base);
    const bool shaking = quakeIntensity > 0.0f;
    if (shaking) {
        renderer->transform2D = Then(Translation(0.0f, QuakeShift()), base);
    }
    for (int32_t i = 0; i < objects.Count(); ++i) {
        const Handle handle = objects.At(i);
        GameObject& object = *ObjectOf(handle);
        if (shaking && object.layer > kLastShakingLayer) {
            renderer->transform2D = base;
        }
        if (object.readyToDraw && !object.flaggedForRemoval) {
            DrawObject(*renderer, object, cameraTransform);
        }
    }
}

void GameScreen::DrawObject(Renderer& renderer, GameObject& object,
                            const Transform2D& cameraTransform)
{
    const Transform2D kept = renderer.transform2D;
    if (object.IsInCameraSpace()) {
        renderer.transform2D = Then(cameraTransform, kept);
    }
    if (IsFlipped(object)) {
        renderer.transform2D = Then(MirrorX(object.x + object.w / 2.0f), renderer.transform2D);
    }
    object.Draw(&renderer);
    DrawHighlight(renderer, object);
    renderer.transform2D = kept;
}

void GameScreen::DrawHighlight(Renderer& renderer, GameObject& object)
{
    if (object.hoverFade > 0.0f) {
        renderer.SetBlendState(&BlendState::Additive);
        renderer.tint = Color::White.WithAlpha(object.hoverFade * 0.5f);
    } else if (object.secondHighlight > 0.0f) {
        renderer.tint = Color::Red.WithAlpha(object.secondHighlight);
    } else {
        return;
    }
    object.Draw(&renderer);
    renderer.tint = Color::White;
    if (renderer.GetBlendState() != nullptr) {
        renderer.Flush();
        renderer.SetBlendState(nullptr);
    }
}

void GameScreen::StartEarthquake(float duration)
{
    if (const auto* level = ObjectAs<Level>(gGame->currentLevel); level && level->completed) {
        return;
    }
    float shakeTime = duration;
    // A sample without an engine sound is a missing sound: the given time holds.
    // A sound exactly 1 s long is taken for a placeholder and not played.
    const EngineRef<SoundSample> sound = Resources::GetSound(String("earthquake"));
    if (sound && sound->sound != nullptr && sndGetDuration(sound->sound) != 1.0f) {
        const ResourceRef<SoundInstance> played = sound->Play(false);
        shakeTime = sndGetDuration(played ? played->sound : nullptr);
    }
    quakeActive = true;
    quakeTimer = std::fabs(shakeTime);
}

} // namespace Game
