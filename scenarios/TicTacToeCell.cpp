/*
 * Runs one board square through a round: a person is sent in, stands as the piece, reacts to the
 * result and walks off. PlacePerson and Leave give him a chain of steps, and the callbacks on
 * those steps drive the rest. They set pressed and pieceShown, and Update moves the platform and
 * the pictures towards these flags a little each frame. Arrival asks the game to evaluate the
 * board; the last departure, tracked by the game's leavingCount, starts the next round.
 */
#include "scenarios/TicTacToeCell.h"

#include "buildings/MainBuilding.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Random.h"
#include "npcs/NorthenIndian.h"
#include "objects/Animation.h"
#include "objects/AnimationObject.h"
#include "scenarios/TicTacToeAnounce.h"
#include "scenarios/TicTacToeGame.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>

namespace Game {

namespace {

// Long enough that the person simply stands there until Leave clears his queue.
constexpr float kCellArrivalWait = 2000000.0f;
constexpr float kCellReactionDelay = 1.0f;
constexpr float kCellLeaveWait = 10.0f;
constexpr float kCellDrawIdleSeconds = 5.0f;
constexpr float kCellDrawIdleSpread = 0.5f;
// The pictures sort this far before and behind the person standing there.
constexpr float kCellPieceDepth = 2.0f;

// Null when there is no level or its mini game is not tic-tac-toe, so callers check the result.
TicTacToeGame* CellGame()
{
    const Level* level = Level::Current();
    return level != nullptr ? ObjectAs<TicTacToeGame>(level->miniGame) : nullptr;
}

// An action without a cycle length counts as 0 seconds. A cycle of 0.5 seconds played 4 times
// gives 2.
float PlaysOf(const ActiveObject& unit, const char* action, float plays)
{
    return ActionCycle(unit, action).value_or(0.0f) * plays;
}

// Four plays of the main building's first worker's cheer; a worker made for
// the count alone when the building has none (yet).
float KelvorCelebrationSeconds()
{
    const MainBuilding* home = CurrentMainBuilding();
    const auto* first = home != nullptr && home->workers.Count() > 0
                            ? ObjectAs<ActiveObject>(home->workers.At(0))
                            : nullptr;
    if (first != nullptr) {
        return PlaysOf(*first, "happy1", TicTacToeCell::kKelvorCelebrationPlays);
    }
    const HandleOf<Worker> stand = NewWorker();
    return PlaysOf(*stand, "happy1", TicTacToeCell::kKelvorCelebrationPlays);
}

// This Indian is made only to measure the action and is not put on the level.
float IndianCelebrationSeconds()
{
    const HandleOf<NorthenIndian> stand = NewNorthenIndian();
    return PlaysOf(*stand, "jump_fun", TicTacToeCell::kIndianCelebrationPlays);
}

// The list must not be empty and its handles must be live, as neither is checked. The zones
// therefore have to be filled in before a person is placed or sent away.
const GameObject& PickZone(const Array<Handle>& zones)
{
    return *ObjectOf(zones.At(Random::Int(0, zones.Count() - 1)));
}

// Starts invisible, and takes no touches so that clicks on the square are left to the cell.
HandleOf<AnimationObject> NewPieceImage(const char* path)
{
    HandleOf<AnimationObject> image = New<AnimationObject>(path);
    image->colour.a = 0;
    image->acceptsTouch = false;
    return image;
}

} // namespace

TicTacToeCell::TicTacToeCell()
{
    Init();
}

TicTacToeCell::~TicTacToeCell()
{
    // The pictures may outlive the cell on a screen's list: their depth
    // records go with the cell.
    for (AnimationObject* image : PieceImages()) {
        if (image != nullptr) {
            image->typeDescriptor = nullptr;
        }
    }
    crossBack.Release();
    crossFront.Release();
    zeroBack.Release();
    zeroFront.Release();
    person.Release();
    platform.Release();
}

void TicTacToeCell::Init()
{
    platform = NewAnimation("data\\images\\objects\\questitems\\tictac_platform");
    piece = 0;
    clickable = false;
    layer = -1;
    row = column = 0;
    kelvorCelebrationTime = KelvorCelebrationSeconds();
    indianCelebrationTime = IndianCelebrationSeconds();
    press = 0.0f;
    pressed = false;
    zeroFront = NewPieceImage("data\\images\\objects\\questitems\\zero_front");
    zeroBack = NewPieceImage("data\\images\\objects\\questitems\\zero_back");
    crossFront = NewPieceImage("data\\images\\objects\\questitems\\cross_front");
    crossBack = NewPieceImage("data\\images\\objects\\questitems\\cross_back");
    const std::array<AnimationObject*, 4> images = PieceImages();
    for (size_t i = 0; i < images.size(); ++i) {
        // The index follows the order of PieceImages(). The picture keeps a pointer into this
        // cell, which the destructor clears again.
        images[i]->typeDescriptor = &pieceDepths[i];
    }
    pieceAlpha = 0.0f;
    pieceShown = false;
}

std::array<AnimationObject*, 4> TicTacToeCell::PieceImages() const
{
    return {zeroFront.Get(), zeroBack.Get(), crossFront.Get(), crossBack.Get()};
}

void TicTacToeCell::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    for (const HandleOf<AnimationObject>* image :
         {&zeroFront, &zeroBack, &crossFront, &crossBack}) {
        GameScreen::Add(screen, *image);
    }
}

void TicTacToeCell::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    for (const HandleOf<AnimationObject>* image :
         {&zeroFront, &zeroBack, &crossFront, &crossBack}) {
        GameScreen::Remove(screen, *image);
    }
}

// The flags are set before the base update so that it works with this frame's values, and
// progressFade is zeroed after it so that nothing set there stays. The piece fade takes one second
// each way. ShowPieces comes last to use the new alpha.
void TicTacToeCell::Update(float dt)
{
    selectable = clickable && piece == 0;
    affordable = hasFreeUnits = true;
    MapObject::Update(dt);
    progressFade = 0.0f;
    SinkStep(dt);
    pieceAlpha = std::clamp(pieceAlpha + (pieceShown ? dt : -dt), 0.0f, 1.0f);
    ShowPieces();
}

// Moves press towards 0 or 1, half a second for the full way. The person is shifted by the change
// alone, not to a fixed height, so he sinks and rises by the same amount as the platform. With dt
// 0.1 the step is 0.2 and he moves 0.4 points.
void TicTacToeCell::SinkStep(float dt)
{
    float step = dt * kPressRate;
    auto* standing = ObjectOf(person);
    if (pressed && press < 1.0f) {
        // Cut to what is left, so that press ends exactly at 1: from 0.9 a step of 0.2 becomes
        // 0.1.
        step = std::min(step, 1.0f - press);
        press += step;
    } else if (!pressed && press > 0.0f) {
        step = -std::min(step, press);
        press += step;
    } else {
        return;
    }
    if (standing != nullptr) {
        standing->y += kSinkDepth * step;
    }
}

// Squaring makes the picture come in slowly: a half fade gives alpha 63.
int32_t TicTacToeCell::PieceAlpha() const
{
    return static_cast<int32_t>(pieceAlpha * pieceAlpha * 255.0f);
}

// Hides all four pictures first, then shows the front and back of the piece's own side. The person
// is tested as well as the piece, because piece keeps its value after he has left.
void TicTacToeCell::ShowPieces()
{
    const FloatPoint at = PlacedPosition();
    for (AnimationObject* image : PieceImages()) {
        image->colour.a = 0;
        image->SetPosition(at);
    }
    if (!person || piece == 0) {
        return;
    }
    const bool zero = piece < 0;
    AnimationObject& front = zero ? *zeroFront : *crossFront;
    AnimationObject& back = zero ? *zeroBack : *crossBack;
    front.colour.a = back.colour.a = static_cast<uint8_t>(PieceAlpha());
    front.SyncAttachedDepth(person, kCellPieceDepth);
    back.SyncAttachedDepth(person, -kCellPieceDepth);
}

void TicTacToeCell::UpdateBounds()
{
    FitToSprite(PlacedPosition(), platform.Get());
}

// Only the drawing sinks; the bounds stay at the placed position.
void TicTacToeCell::Draw(Renderer* renderer)
{
    if (!platform || !platform->sprite) {
        return;
    }
    const FloatPoint at = PlacedPosition();
    platform->Draw(renderer, {at.x, at.y + press * kSinkDepth}, Color::White);
}

void TicTacToeCell::DoAction()
{
    const TicTacToeGame* game = CellGame();
    if (auto* banner = game != nullptr ? ObjectAs<TicTacToeAnounce>(game->banner) : nullptr) {
        banner->fast = true;
    }
    PlaceCross();
}

// The cells are disabled before the worker sets out, so the turn is closed while he is still
// walking.
void TicTacToeCell::PlaceCross()
{
    if (TicTacToeGame* game = CellGame()) {
        game->DisableCells();
    }
    ClearActionUI();
    PlacePerson(NewWorker(), kelvorZones, 1);
}

void TicTacToeCell::PlaceZero()
{
    if (TicTacToeGame* game = CellGame()) {
        game->DisableCells();
    }
    PlacePerson(NewNorthenIndian(), indianZones, -1);
}

// Sends newPerson, who must be a Human, from a random zone to this cell. The steps are the walk
// and then a long idle, whose start marks his arrival. The piece is set at once, so the cell
// counts as taken during the walk, but its picture waits for OnPersonArrived.
void TicTacToeCell::PlacePerson(Handle newPerson, const Array<Handle>& zones, int32_t newPiece)
{
    workProgress = 0.0f;
    person = newPerson;
    auto& walker = *ObjectAs<Human>(person);
    GameScreen::Add(gGame->currentLevel, person);
    const GameObject& zone = PickZone(zones);
    const FloatPoint spot = walker.GetHotSpot();
    // Puts his hot spot, not his corner, on the zone's centre: zone x 100, width 40 and hot spot
    // 10 give x = 110.
    walker.SetPosition({zone.x + zone.w * 0.5f - spot.x, zone.y + zone.h * 0.5f - spot.y});
    walker.NewTask();
    walker.AddStep(Handle(ownIndex));
    auto* wait = ObjectAs<Task>(walker.AddStep(String("idle"), false, kCellArrivalWait));
    wait->currentTarget = Handle(ownIndex);
    wait->onStart = Delegate(ownIndex, &TicTacToeCell::OnPersonArrived);
    walker.SubmitTask();
    piece = newPiece;
}

// Both flags are set before the board is evaluated, so a Leave begun from there can clear
// pieceShown without it being set again here.
void TicTacToeCell::OnPersonArrived(Handle)
{
    workProgress = -1.0f;
    pressed = true;
    pieceShown = true;
    TicTacToeGame* game = CellGame();
    if (game != nullptr && game->IsValid()) {
        game->EvaluateBoard();
    }
}

// Runs when the reaction step ends, just before the walk back. The platform rises and any piece
// still shown fades while he goes; person stays set until OnPersonLeft, which lets that fade be
// seen.
void TicTacToeCell::OnCelebrationDone(Handle)
{
    pressed = false;
    pieceShown = false;
}

void TicTacToeCell::OnPersonLeft(Handle step)
{
    // Flagged, not removed: the step that called us still runs on him.
    LeaveLevelAfterStep(step);
    person.Release();
    TicTacToeGame* game = CellGame();
    // Each person sent away was counted in by Leave, so the last of four brings the count to 0 and
    // starts the round. All must be sent before the first one is gone, or the count would reach 0
    // early.
    if (game != nullptr && --game->leavingCount <= 0) {
        game->NextRound();
    }
}

void TicTacToeCell::LeaveWinningLine()
{
    Leave({"happy1", "jump_fun", false}, kelvorCelebrationTime, indianCelebrationTime);
}

void TicTacToeCell::LeaveAsWinner()
{
    Leave({"happy2", "sound_fun", true}, kelvorCelebrationTime, indianCelebrationTime);
}

void TicTacToeCell::LeaveAsLoser()
{
    // The times are swapped on purpose: a losing worker idles for as long as the Indians
    // celebrate, and a losing Indian for as long as the workers do.
    Leave({"idle", "idle", true}, indianCelebrationTime, kelvorCelebrationTime);
}

void TicTacToeCell::LeaveAfterDraw()
{
    if (!person) {
        return;
    }
    // Each person waits 5 to 5.5 seconds, so they do not all set off at the same moment.
    const float seconds = kCellDrawIdleSeconds + Random::Float(0.0f, kCellDrawIdleSpread);
    Leave({"idle", "idle", true}, seconds, seconds);
}

// Replaces the endless idle with a new chain: a second's pause, the reaction, the walk to a zone
// of his side and a last idle whose start reports him gone. A cell without a person returns early
// and is not counted.
void TicTacToeCell::Leave(const Reaction& reaction, float workerSeconds, float indianSeconds)
{
    auto* walker = ObjectAs<Human>(person);
    if (walker == nullptr) {
        return;
    }
    // Only the picture fades now; the platform stays down until the reaction ends.
    if (reaction.fadesAtOnce) {
        pieceShown = false;
    }
    const bool indian = ObjectAs<NorthenIndian>(person) != nullptr;
    walker->ClearRunQueue();
    walker->NewTask();
    walker->AddStep(String("idle"), false, kCellReactionDelay);
    auto* show = ObjectAs<Task>(
        walker->AddStep(String(indian ? reaction.indianAction : reaction.workerAction), false,
                        indian ? indianSeconds : workerSeconds));
    show->onFinish = Delegate(ownIndex, &TicTacToeCell::OnCelebrationDone);
    // Picked afresh, so he may leave by another zone than he came from.
    walker->AddStep(Handle(PickZone(indian ? indianZones : kelvorZones).ownIndex));
    auto* gone = ObjectAs<Task>(walker->AddStep(String("idle"), true, kCellLeaveWait));
    gone->onStart = Delegate(ownIndex, &TicTacToeCell::OnPersonLeft);
    walker->SubmitTask();
    if (TicTacToeGame* game = CellGame()) {
        ++game->leavingCount;
    }
}

} // namespace Game
