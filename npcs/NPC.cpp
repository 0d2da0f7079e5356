/*
 * Gives a map character its fading figure, its quest icon and its talk. SetUpTalker stores the
 * name from which LoadSpeechClip finds the clip, and Update then runs the fade, the figure's
 * frames and the icon. DoAction places a work order whose callbacks lead through Talk to
 * OpenDialog. speechClips links the two halves, since a talker without a clip opens no dialog.
 * workProgress is shared as well: -1 means that no talk is under way, and the icon shows or hides
 * by it.
 */
#include "npcs/NPC.h"

#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "gui/AnimatedInfoIcon.h"
#include "npcs/NPCDialogDunmeli.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <string_view>

namespace Game {

namespace {

constexpr float kFigureFadeRate = 0.5f;
constexpr float kIconDepthOffset = 1.0f;
constexpr float kIconShiftX = 2.0f;

} // namespace

// The dot is sought only after the last separator, so dots in folder names do not cut the title,
// and the first one found ends it: "data\comics\npc_preacher_speech_0.anm2" gives
// "npc_preacher_speech_0".
String FileTitle(const String& path)
{
    const std::string_view text(path.Chars(), static_cast<size_t>(path.Length()));
    const size_t slash = text.find_last_of("\\/");
    const size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    const size_t dot = text.find('.', start);
    const size_t end = dot == std::string_view::npos ? text.size() : dot;
    return String(std::string(text.substr(start, end - start)).c_str());
}

NPC::NPC()
{
    Init();
}

NPC::~NPC()
{
    speechClips.Clear();
    questIcon.Release();
    figure.Release();
}

void NPC::Init()
{
    dialogueName = String();
    speechNumber = 0;
    questWanted = false;
    figureShown = true;
    figureAlpha = 1.0f;
    questIcon = New<AnimatedInfoIcon>();
    questIcon->SetImage(String("data\\images\\gui\\NPCDialog\\quest"));
    questIcon->owner = Handle(ownIndex);
    questIcon->acceptsTouch = true;
    questIcon->hoverHighlight = true;
    questIcon->hoverForwardingOff = true;
}

void NPC::SetUpTalker(const char* name)
{
    dialogueName = String(name);
    textKey = dialogueName;
    actionInfo = &gGame->objectsInfo.SimpleNpc;
    speechNumber = 0;
    // Comes last, because the clip's name is built from dialogueName and speechNumber.
    LoadSpeechClip();
}

namespace {

bool IsAnimationFile(const String& title)
{
    for (const String& path : gGame->animationFiles) {
        if (FileTitle(path) == title) {
            return true;
        }
    }
    return false;
}

} // namespace

// A character placed on several levels may have words for one of them: that
// level's clip, named after it, comes before the character's own.
void NPC::LoadSpeechClip()
{
    speechClips.Clear();
    String clip = dialogueName + String("_speech_") + String::FromInt(speechNumber);
    if (const Level* level = Level::Current()) {
        // For npc_preacher with speech 0 on level 12 this asks for
        // "npc_preacher_speech_0_level_12" and falls back to "npc_preacher_speech_0"; if neither
        // is listed, speechClips stays empty.
        const String own = clip + String("_level_") + String::FromInt(level->levelNumber, 2);
        if (IsAnimationFile(own)) {
            clip = own;
        }
    }
    if (IsAnimationFile(clip)) {
        speechClips.Add(WString(clip + String(".anm2")));
    }
}

void NPC::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    GameScreen::Add(screen, questIcon);
}

void NPC::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(screen, questIcon);
}

void NPC::AdvanceFigure(Animation& animation, float dt)
{
    animation.elapsed += dt;
    animation.previousFrame = animation.frame;
    animation.UpdateFrame();
}

void NPC::Update(float dt)
{
    MapObject::Update(dt);
    // At 0.5 per second a full fade takes two seconds, and changing figureShown midway reverses it
    // from the alpha reached.
    const float step = (figureShown ? kFigureFadeRate : -kFigureFadeRate) * dt;
    figureAlpha = std::clamp(figureAlpha + step, 0.0f, 1.0f);
    if (figure) {
        AdvanceFigure(*figure, dt);
    }
    UpdateQuestIcon(dt);
}

void NPC::UpdateQuestIcon(float dt)
{
    // The icon appears only over a touchable talker who wants his quest and has no talk running;
    // the work timer at 0 already keeps it away.
    if (!questIcon->shown && questWanted && acceptsTouch && workProgress < 0.0f) {
        questIcon->Appear(0.0f);
    }
    const Level* level = Level::Current();
    const bool goalsDone = level != nullptr && level->completed;
    if (questIcon->shown &&
        (!acceptsTouch || workProgress != -1.0f || !questWanted || IsInfoShown() || goalsDone)) {
        questIcon->Disappear(0.0f);
    }
    questIcon->SyncAttachedDepth(Handle(ownIndex), kIconDepthOffset);
    questIcon->Update(dt);
    const FloatPoint anchor = IconAnchor();
    const Animation* image = questIcon->image.Get();
    AnimationSprite frame;
    if (image != nullptr && image->sprite && image->sprite->FrameCount() > 0 &&
        image->sprite->frames.At(image->frame).Count() > 0) {
        frame = image->sprite->frames.At(image->frame).At(0);
    }
    // Centres the sprite on the anchor and takes out its offset within the image: anchor 100,
    // width 40 and offset 5 give 100 - 20 - 5 + 2 = 77.
    questIcon->x = anchor.x - 0.5f * frame.width - frame.x + kIconShiftX;
    questIcon->y = anchor.y - frame.height - frame.y;
}

FloatPoint NPC::IconAnchor() const
{
    const ObjectEditor* type = typeDescriptor;
    // A touch area with a size wins over the bounds: TouchX 10, TouchWidth 80 and HotSpotX 0.5 put
    // the anchor 50 to the right of x.
    if (type != nullptr && type->TouchWidth != 0.0f && type->TouchHeight != 0.0f) {
        return {x + type->TouchX + type->HotSpotX * type->TouchWidth, y + type->TouchY};
    }
    const float hotSpotX = type != nullptr ? type->HotSpotX : 0.5f;
    return {x + hotSpotX * w, y};
}

void NPC::UpdateBounds()
{
    FitToSprite(PlacedPosition(), figure.Get());
}

void NPC::Draw(Renderer* renderer)
{
    if (figureAlpha == 0.0f || !figure) {
        return;
    }
    if (!DrawsInHighlightPass(*renderer)) {
        return;
    }
    figure->Draw(renderer, PlacedPosition(), Color::White.WithAlpha(figureAlpha));
}

void NPC::OnTouchDown(const FloatPoint& point, int32_t id)
{
    if (selectable) {
        MapObject::OnTouchDown(point, id);
    }
}

void NPC::DoAction()
{
    WorkStep talk;
    // Druids cast, so their step gets no action or duration here; settlers play "talk" for the
    // row's TimeCost.
    if (usesDruids) {
        talk.druidCast = true;
        talk.workBonus = false;
    } else {
        talk.action = String("talk");
        talk.duration = actionInfo->TimeCost;
        talk.idleAfter = false;
    }
    talk.onStart = Delegate(ownIndex, &NPC::OnTalkStepStarted);
    talk.onFinish = Delegate(ownIndex, &NPC::OnTalkStepDone);
    // The work timer stays 0 through the talk step: it cancels until then.
    lateCancelJob = OrderStandardJob(*this, *actionInfo, talk);
}

void NPC::OnTalkStepStarted(Handle)
{
    OnTalkStarted();
}

void NPC::OnTalkStepDone(Handle)
{
    lateCancelJob.Release();
    Talk();
}

void NPC::Talk()
{
    workProgress = -1.0f;
    OpenDialog();
}

void NPC::OpenDialog()
{
    if (speechClips.Count() == 0) {
        return;
    }
    // The dialog's constructor reads the first clip unchecked, so an empty list has to be turned
    // away before this.
    const HandleOf<NPCDialogDunmeli> dialog = New<NPCDialogDunmeli>(Handle(ownIndex));
    GameScreen::Add(gGame->currentScreen, dialog);
    dialog->Show();
}

} // namespace Game
