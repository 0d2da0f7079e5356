#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

namespace Game {

class Animation;
class GameObjectEditor;
class ObjectEditor;

// A treasure chest that workers open for the silver in it. Once available it
// is put on the dig list of the level's druid bear, which runs to it.
// STAND-IN beyond that: its looks and rewards come with the quest that
// specifies them; till then it opens for one silver token of its row.
class TreasureChest : public MapObject {
public:
    static constexpr const char* kImage = "data\\images\\objects\\questitems\\treasure_chest";

    TreasureChest(ObjectEditor* type, GameObjectEditor* instance);
    ~TreasureChest() override;

    void Init();
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DoAction() override;
    void OnWorkFinished(Handle step);

    // A totem's reveal of a secret chest over the fade time.
    void Reveal(float fadeTime);

    // The chest on the dig list of the level's bear, when the level has one.
    void OfferToBear();

    HandleOf<Animation> image;
    bool offered = false;
    bool opened = false;
};

} // namespace Game
