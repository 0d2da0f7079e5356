#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"
#include "objects/ObjectInfo.h"

#include <cstdint>

namespace Game {

class Animation;
class GameObjectEditor;
class ObjectEditor;

// A merchant who swaps one resource for another as often as the player
// likes: the price is paid at the click, a worker walks over and talks with
// him, and the goods come when the talk ends. The placement sets the trade.
class Trader : public MapObject {
public:
    // The talk lasts this many plays of the workers' "talk".
    static constexpr int32_t kTalkPlays = 3;

    Trader(const ObjectEditor* type, const GameObjectEditor* placement);
    ~Trader() override;

    void Init(const ObjectEditor* type, const GameObjectEditor* placement);
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DoAction() override;

    void OnTalkStarted(Handle task);
    void OnTalkProgress(Handle task);
    void OnTalkFinished(Handle task);

    // The length of the talk: the plays of "talk" of a worker made for the
    // timing, 0 when workers have no such animation.
    static float TalkLength();

    HandleOf<Animation> image;
    // The trade: the price as the build cost, the goods as the profit.
    ObjectInfo row;
};

} // namespace Game
