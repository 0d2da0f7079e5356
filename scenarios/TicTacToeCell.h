#pragma once

#include "descriptors/ObjectEditor.h"
#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <array>
#include <cstdint>

namespace Game {

class Animation;
class AnimationObject;
class Human;

// One square of the tic-tac-toe board: a platform on the map. A piece is a
// person standing on it, a kelvor worker for a cross, a northern Indian for
// a zero, who runs in from a spawn zone of his side; the platform sinks under
// him and the piece fades in at his feet. At the end of a round he reacts,
// walks back to a zone and leaves, and the game counts him out.
class TicTacToeCell : public MapObject {
public:
    // Plays of the celebrations that time the end of a round.
    static constexpr float kKelvorCelebrationPlays = 4.0f;
    static constexpr float kIndianCelebrationPlays = 5.0f;
    // How far the platform and the person sink, in points, and how fast.
    static constexpr float kSinkDepth = 2.0f;
    static constexpr float kPressRate = 2.0f;

    TicTacToeCell();
    ~TicTacToeCell() override;

    void Init();
    // The piece pictures join and leave the screen with the cell.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // The player's click: hurries the banner, then a cross.
    void DoAction() override;

    // A person of the side sent onto the cell.
    void PlaceCross();
    void PlaceZero();
    // The end-of-round reactions; each sends the person away and counts him.
    void LeaveWinningLine();
    void LeaveAsWinner();
    void LeaveAsLoser();
    void LeaveAfterDraw();

    void OnPersonArrived(Handle step);
    void OnCelebrationDone(Handle step);
    void OnPersonLeft(Handle step);

    // The alpha of the shown pieces: the fade squared, of 255.
    int32_t PieceAlpha() const;

    HandleOf<Animation> platform;
    Handle person;
    int32_t piece = 0;
    bool clickable = false;
    int32_t column = 0;
    int32_t row = 0;
    float kelvorCelebrationTime = 0.0f;
    float indianCelebrationTime = 0.0f;
    Array<Handle> kelvorZones;
    Array<Handle> indianZones;
    float press = 0.0f;
    bool pressed = false;
    HandleOf<AnimationObject> zeroFront;
    HandleOf<AnimationObject> zeroBack;
    HandleOf<AnimationObject> crossFront;
    HandleOf<AnimationObject> crossBack;
    float pieceAlpha = 0.0f;
    bool pieceShown = false;

private:
    struct Reaction {
        const char* workerAction;
        const char* indianAction;
        bool fadesAtOnce;
    };

    void PlacePerson(Handle newPerson, const Array<Handle>& zones, int32_t newPiece);
    // A reaction of the given length, then the walk back to a zone.
    void Leave(const Reaction& reaction, float workerSeconds, float indianSeconds);
    void SinkStep(float dt);
    void ShowPieces();
    std::array<AnimationObject*, 4> PieceImages() const;

    // Own depth records, so that the front pictures sort before the person
    // and the back ones behind him.
    std::array<ObjectEditor, 4> pieceDepths;
};

} // namespace Game
