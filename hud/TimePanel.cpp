/*
 * Runs the level's time bar, turning the level clock into a band width, star markers, warnings,
 * ice and a green stretch for returned time. Update places the markers, compares the star count
 * with them, then advances the level-end count, the ice and the gain. ClockValue switches between
 * the level's elapsed time and the count, so stars and band follow whichever is in charge.
 * UpdateIce and UpdateGain also write back to the level, setting clockRunning and lowering
 * elapsed. Init has to build the parts before Update or Draw, which dereference them without a
 * check.
 */
#include "hud/TimePanel.h"

#include "descriptors/ObjectEditor.h"
#include "engine/config/Log.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "framework/render/Widescreen.h"
#include "gamedata/LevelInfo.h"
#include "gamedata/Player.h"
#include "gui/PopUpWindow.h"
#include "gui/WidgetStyle.h"
#include "hud/LevelCompletedDialog.h"
#include "hud/LevelCompletedManager.h"
#include "hud/LevelCompletedStar.h"
#include "hud/LevelCompletedStarSlot.h"
#include "hud/TimePanelIce.h"
#include "hud/TimeStarIcon.h"
#include "scenarios/TicTacToeGame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game {

namespace {

constexpr int32_t kTimePanelLayer = 100;
constexpr int32_t kTimeParticleLayer = 101;
constexpr int32_t kIceOverlayLayer = 103;
// Each warning sounds this long before its time.
constexpr float kWarningLead = 20.0f;
constexpr float kIceBreakSeconds = 1.5f;
// The overlay stands this far above the band.
constexpr float kIceRaise = 15.0f;
constexpr float kGainIdle = 99999.0f;

bool TimeBarRelaxed()
{
    return Level::SelectedMode() == Player::Relax;
}

Level* TimeBarLevel()
{
    return ObjectAs<Level>(gGame->currentLevel);
}

HandleOf<ParticlesObject> NewTimeBarParticles(const char* name, const char* file)
{
    HandleOf<ParticlesObject> effect(NewParticlesObject(
        String("data\\particles\\") + String(file),
        GameObjectEditor::GetOrCreate(String("Objects\\TimePanel\\") + String(name)), false));
    effect->layer = kTimeParticleLayer;
    return effect;
}

ResourceRef<SoundSample> TimeBarSound(const char* name)
{
    return ResourceRef<SoundSample>(Resources::GetSound(String(name)));
}

void PlayTimeBarSoundAt(const ResourceRef<SoundSample>& sample, const GameObject& at)
{
    if (sample) {
        sample->PlayAt({at.x, at.y}, false);
    }
}

// The result window that the level's end sequence opened; null before.
LevelCompletedDialog* ResultWindow()
{
    const Level* level = TimeBarLevel();
    const auto* manager =
        level != nullptr ? ObjectAs<LevelCompletedManager>(level->completedManager) : nullptr;
    return manager != nullptr ? ObjectAs<LevelCompletedDialog>(manager->dialog) : nullptr;
}

// An alpha of exactly 0 also keeps TimeStarIcon::Update from snapping the marker back to full
// opacity while its pop is still above a half.
void HideMarkerAtOnce(TimeStarIcon& marker)
{
    marker.Disappear(0.0f);
    marker.alpha = 0.0f;
}

void PlaceAt(GameObject& object, float px, float py)
{
    object.x = px;
    object.y = py;
}

void PlaceAt(ParticlesObject& effect, float px, float py)
{
    effect.anchor = {px, py};
}

} // namespace

TimePanel::TimePanel()
{
    Init();
}

// The parts are made anew here, and only OnAdd puts them on a screen, so calling Init on a panel
// that is already on one would leave the new parts off it.
void TimePanel::Init()
{
    LoadTimes();
    const char* folder = "data\\images\\gui\\menu_achieve\\";
    panelImage = NewAnimation(String(folder) + String("time_panel"));
    bandImage = NewAnimation(String(folder) + String("time_band"));
    frozenBandImage = NewAnimation(String(folder) + String("time_band_frozen"));
    greenBandImage = NewAnimation(String(folder) + String("time_band_green"));
    freezeSound = TimeBarSound("time_bar_freeze");
    iceBreakSound = TimeBarSound("time_bar_ice_break");
    LoadParticles();
    iceOverlay = New<TimePanelIce>();
    iceOverlay->layer = kIceOverlayLayer;
    for (HandleOf<TimeStarIcon>& marker : starMarkers) {
        marker = New<TimeStarIcon>(String("data\\images\\gui\\icons\\star"));
    }
    layer = kTimePanelLayer;
    acceptsTouch = true;
    frozen = false;
    counting = false;
    countValue = -1.0f;
    starsHanded = 0;
    gainMarker = 0.0f;
    gainAlpha = 0.0f;
    pendingGain = -1.0f;
    gainStart = 999999.0f;
    iceBreakTimer = -1.0f;
    freezeProgress = 0.0f;
    warningsPlayed = 0;
    UpdateBounds();
}

void TimePanel::LoadTimes()
{
    const LevelInfo& row = Level::CurrentRow();
    const bool hardcore = Level::SelectedMode() == Player::Hardcore;
    starTime1 = hardcore ? row.Time1Hardcore : row.Time1;
    starTime2 = hardcore ? row.Time2Hardcore : row.Time2;
    timeLimit = hardcore ? row.Time3Hardcore : row.Time3;
    // The value is logged but kept: TimeStars then answers 1 and FillAt 0, so the band is empty
    // and nothing is divided by the limit.
    if (timeLimit <= 0.0f) {
        LogPrintf("Time bar: level %d has the time limit %g; taken as used up", row.LevelNumeration,
                  static_cast<double>(timeLimit));
    }
}

void TimePanel::LoadParticles()
{
    iceFillParticles = NewTimeBarParticles("ice_fillup", "ice_fillup.pyro");
    iceParticles = NewTimeBarParticles("ice", "ice.pyro");
    iceSparkleParticles = NewTimeBarParticles("icesparkles", "icesparkles.pyro");
    iceBreakParticles = NewTimeBarParticles("ice_break", "ice_break.pyro");
    greenParticles = NewTimeBarParticles("green", "green_time.pyro");
}

int32_t TimePanel::GetStars() const
{
    const int32_t earned = TimeStars();
    return MiniGameSkipped() ? std::max(earned - 1, 1) : earned;
}

int32_t TimePanel::TimeStars() const
{
    if (TimeBarRelaxed()) {
        return 3;
    }
    // A limit of 0 or less counts as used up: one star.
    if (timeLimit <= 0.0f) {
        return 1;
    }
    // With starTime1 at 60 and a later starTime2, a clock of 59.9 shows 60 and keeps three stars,
    // while a clock of 60.0 shows 61 and drops to two.
    const float shown = ShownSeconds(ClockValue());
    return shown <= starTime1 ? 3 : (shown <= starTime2 ? 2 : 1);
}

bool TimePanel::MiniGameSkipped()
{
    const Level* level = Level::Current();
    const auto* game = level != nullptr ? ObjectAs<TicTacToeGame>(level->miniGame) : nullptr;
    return game != nullptr && game->skipped;
}

WString TimePanel::FormatTime(float seconds)
{
    // The fraction is cut off: 3725.9 becomes 3725, which splits into 1 hour, 125 / 60 = 2 minutes
    // and 5 seconds, giving 01:02:05.
    const auto s = static_cast<int32_t>(seconds);
    const auto twoDigits = [](int32_t value) {
        return WString(value < 10 ? u"0" : u"") + WString::FromInt(value);
    };
    return twoDigits(s / 3600) + WString(u":") + twoDigits(s % 3600 / 60) + WString(u":") +
           twoDigits(s % 60);
}

float TimePanel::ShownSeconds(float clock)
{
    return std::floor(clock) + 1.0f;
}

float TimePanel::ClockValue() const
{
    // During the count the level's elapsed time is ignored, so GetStars and DrawBand run through
    // the rest of the clock as countValue climbs.
    if (counting) {
        return countValue;
    }
    const Level* level = TimeBarLevel();
    return level != nullptr ? level->elapsed : 0.0f;
}

FloatRect TimePanel::Band() const
{
    return bandImage->sprite ? bandImage->sprite->bounds : FloatRect{};
}

float TimePanel::FillAt(float v) const
{
    // Not clamped: a limit of 120 gives 0.75 at 30 seconds but -0.25 at 150, so DrawBand and
    // UpdateGain bound the result themselves.
    return timeLimit > 0.0f ? 1.0f - v / timeLimit : 0.0f;
}

std::array<Handle, 9> TimePanel::ScreenParts() const
{
    return {starMarkers[2],   starMarkers[1],      starMarkers[0], iceParticles,  iceBreakParticles,
            iceFillParticles, iceSparkleParticles, iceOverlay,     greenParticles};
}

void TimePanel::OnAdd(Handle screen)
{
    if (TimeBarRelaxed()) {
        return;
    }
    for (const Handle& part : ScreenParts()) {
        GameScreen::Add(screen, part);
    }
}

void TimePanel::OnRemove(Handle screen)
{
    if (TimeBarRelaxed()) {
        return;
    }
    for (const Handle& part : ScreenParts()) {
        GameScreen::Remove(screen, part);
    }
}

void TimePanel::OnMouseEnter()
{
    isHovered = true;
}

void TimePanel::OnMouseLeave()
{
    isHovered = false;
}

void TimePanel::UpdateBounds()
{
    const FloatRect placement = panelImage->sprite ? panelImage->sprite->bounds : FloatRect{};
    x = placement.x + float(gWidescreenOffset);
    y = placement.y;
    w = placement.width;
    h = placement.height;
}

void TimePanel::Update(float dt)
{
    UpdateBounds();
    if (!TimeBarRelaxed()) {
        PlaceMarkers();
        if (!counting) {
            PlayWarning();
        }
        FollowStars();
        FollowPointer(dt);
    }
    // Runs after FollowStars, which therefore judges the stars on the previous update's count
    // value. Outside relax mode the first two markers are handed over there and the third here.
    if (counting) {
        CountToEnd(dt);
    }
    UpdateIce(dt);
    UpdateGain(dt);
}

void TimePanel::PlaceMarkers()
{
    const FloatRect band = Band();
    const float left = band.x + float(gWidescreenOffset);
    const std::array<float, 2> times = {starTime1, starTime2};
    for (size_t i = 0; i < starMarkers.size(); ++i) {
        TimeStarIcon& marker = *starMarkers[i];
        const float top = band.y + (band.height - marker.h) / 2.0f;
        if (i < times.size()) {
            // Half the marker's width is taken off so that its centre sits on the star time. With
            // a band 200 wide, a limit of 120 and a star time of 30, the centre is 150 points from
            // the left edge.
            PlaceAt(marker, left + FillAt(times[i]) * band.width - marker.w / 2.0f, top);
        } else {
            PlaceAt(marker, left, top);
        }
    }
}

void TimePanel::PlayWarning()
{
    const Level* level = TimeBarLevel();
    if (level == nullptr || warningsPlayed > 2) {
        return;
    }
    const std::array<float, 3> times = {starTime1, starTime2, timeLimit};
    // A star time of 60 triggers at 40 seconds elapsed. At most one warning plays per update, and
    // the counter is not lowered when time is given back, so a warning is not repeated.
    if (level->elapsed + kWarningLead >= times[warningsPlayed]) {
        PlaySound(TimeBarSound(warningsPlayed < 2 ? "20sec_to_star" : "20sec_to_fail"));
        ++warningsPlayed;
    }
}

void TimePanel::FollowStars()
{
    const int32_t stars = GetStars();
    for (int32_t i = 0; i < 2; ++i) {
        TimeStarIcon& marker = *starMarkers[i];
        // The first marker goes below 3 stars, the second below 2.
        if (marker.shown && stars <= 2 - i) {
            // If HandOver leaves the marker shown, the condition holds again on the next update
            // and the star is tried again. Lose clears shown, so a star falls once per loss.
            if (counting) {
                HandOver(marker);
            } else {
                marker.Lose();
            }
        }
    }
    // Time given back brings a star back; the second only at exactly 2.
    if (!counting && !starMarkers[0]->shown && stars == 3) {
        starMarkers[0]->Appear(0.0f);
    }
    if (!counting && !starMarkers[1]->shown && stars == 2) {
        starMarkers[1]->Appear(0.0f);
    }
}

void TimePanel::CountToEnd(float dt)
{
    TimeStarIcon& last = *starMarkers[2];
    if (countValue >= timeLimit && last.shown) {
        HideMarkerAtOnce(last);
        if (!TimeBarRelaxed()) {
            SendStar(starMarkers[2]);
        }
        // SendStar picks the slot by starsHanded, so the counter may go up only after the call.
        ++starsHanded;
        countValue = timeLimit;
        return;
    }
    const bool anyShown = std::any_of(starMarkers.begin(), starMarkers.end(),
                                      [](const HandleOf<TimeStarIcon>& m) { return m->shown; });
    if (anyShown) {
        // A quarter of the span per second, so the whole sweep takes four seconds however much
        // time was left.
        countValue += countSpan * dt * 0.25f;
    }
    // FollowStars does not run in relax mode, so stars are released here at thirds of countSpan:
    // with 90, at count values of 30, 60 and 90. Until the window exists nothing is counted as
    // handed, and the test repeats.
    if (TimeBarRelaxed() && starsHanded < 3 &&
        countValue >= float(starsHanded + 1) * (countSpan / 3.0f)) {
        if (ResultWindow() != nullptr) {
            SendStar(Handle());
            ++starsHanded;
        }
    }
}

void TimePanel::HandOver(TimeStarIcon& marker)
{
    // Returning before the marker is hidden keeps the star waiting for the window instead of
    // losing it.
    if (ResultWindow() == nullptr) {
        return;
    }
    HideMarkerAtOnce(marker);
    if (!TimeBarRelaxed()) {
        SendStar(Handle(marker.ownIndex));
    }
    ++starsHanded;
}

void TimePanel::SendStar(Handle marker)
{
    LevelCompletedDialog* window = ResultWindow();
    if (window == nullptr || starsHanded >= window->starSlots.Count()) {
        return;
    }
    const HandleOf<LevelCompletedStarSlot>& slot = window->starSlots.At(starsHanded);
    HandleOf<LevelCompletedStar> star = marker.IsNull()
                                            ? New<LevelCompletedStar>(Handle(slot))
                                            : New<LevelCompletedStar>(marker, Handle(slot));
    star->slotCallback = Delegate(slot->ownIndex, &LevelCompletedStarSlot::OnStarArrived);
}

void TimePanel::UpdateIce(float dt)
{
    const FloatRect band = Band();
    TimePanelIce& ice = *iceOverlay;
    // The widescreen offset is left out because TimePanelIce::Draw adds it itself; the particle
    // positions below do include it.
    PlaceAt(ice, band.x, band.y - kIceRaise);
    ice.w = band.width;
    ice.h = band.height;
    const float left = band.x + float(gWidescreenOffset);
    if (frozen) {
        // Freezing over takes two seconds, and the sine eases it at both ends: a progress of 0.25
        // gives a fill of about 0.15, and 0.5 gives 0.5.
        freezeProgress = std::clamp(freezeProgress + dt * 0.5f, 0.0f, 1.0f);
        ice.iceFill = freezeProgress >= 1.0f ? 1.0f
                      : freezeProgress <= 0.0f
                          ? 0.0f
                          : (std::sin(freezeProgress * std::numbers::pi_v<float> -
                                      std::numbers::pi_v<float> / 2.0f) +
                             1.0f) /
                                2.0f;
        // Set again on each frozen update, so the first update after the freeze ends finds 0 and
        // starts the break.
        iceBreakTimer = 0.0f;
        if (ice.iceFill < 1.0f) {
            // The held instance keeps the sound from starting again on each update; it is let go
            // once the ice is full, so that the next freeze can play it.
            if (!freezeSoundInstance && freezeSound) {
                freezeSoundInstance = freezeSound->PlayAt({x, y}, false);
            }
            iceFillParticles->Start(0.0f);
            const float iceWidth = ice.iceImage->GetWidth();
            const float pw = iceFillParticles->w;
            // The effect follows the ice's growing edge from right to left: with ice 200 wide, an
            // effect 40 wide and a fill of 0.25, it stands 120 - 20 = 100 points from the band's
            // left edge.
            PlaceAt(*iceFillParticles,
                    left + std::floor((1.0f - ice.iceFill) * (iceWidth - pw)) - pw / 2.0f, band.y);
        } else {
            freezeSoundInstance.Release();
            iceFillParticles->Stop();
            iceParticles->Start(0.0f);
            iceSparkleParticles->Start(0.0f);
        }
    } else {
        BreakIce(dt);
    }
    const float anchorX = left + ice.iceImage->GetWidth() / 2.0f - 10.0f;
    for (ParticlesObject* effect :
         {iceParticles.Get(), iceSparkleParticles.Get(), iceBreakParticles.Get()}) {
        PlaceAt(*effect, anchorX, band.y);
    }
}

void TimePanel::BreakIce(float dt)
{
    // The timer has three states: 0 starts the break, above 0 counts it down, and below 0 falls
    // through to the reset.
    if (iceBreakTimer == 0.0f) {
        iceParticles->Stop();
        iceSparkleParticles->Stop();
        iceBreakParticles->Stop();
        iceBreakParticles->Start(0.0f);
        PlayTimeBarSoundAt(iceBreakSound, *this);
        iceBreakTimer = kIceBreakSeconds;
    }
    if (iceBreakTimer > 0.0f) {
        iceBreakTimer -= dt;
        return;
    }
    // With no freeze and no break in progress this runs on each update and forces clockRunning to
    // true. Code elsewhere that stops the clock has to keep frozen set, or the next panel update
    // starts it again.
    iceOverlay->iceFill = 0.0f;
    freezeProgress = 0.0f;
    if (Level* level = TimeBarLevel()) {
        level->clockRunning = true;
    }
    iceBreakTimer = -1.0f;
}

void TimePanel::UpdateGain(float dt)
{
    Level* level = TimeBarLevel();
    if (level == nullptr) {
        return;
    }
    const FloatRect band = Band();
    const float fill = std::max(FillAt(level->elapsed), 0.0f) * band.width;
    if (pendingGain > 0.0f) {
        greenParticles->Start(0.0f);
        // The marker would cross the whole band in two seconds, first over time that is still
        // filled and then past the fill.
        gainMarker += band.width * dt * 0.5f;
        if (gainMarker > fill) {
            // The distance past the fill is turned into seconds and taken off elapsed, which moves
            // the fill up to the marker. With a band 200 wide, a limit of 100 and the marker 4
            // points ahead, that is 2 seconds, capped by what is still pending.
            const float back =
                std::min((gainMarker - fill) / band.width * std::max(timeLimit, 0.0f), pendingGain);
            pendingGain -= back;
            level->elapsed -= back;
        } else {
            // The last position before the marker passes the fill stays as the left edge of the
            // green stretch.
            gainStart = gainMarker;
        }
        PlaceAt(*greenParticles,
                band.x + float(gWidescreenOffset) + gainMarker - greenParticles->w / 2.0f, band.y);
    }
    // gainHold builds while the marker trails the fill and drains otherwise; only at 0 does the
    // green stretch begin to fade, by a sixth per second.
    const bool behind = gainMarker > 0.0f && fill > gainMarker;
    gainHold = std::clamp(gainHold + (behind ? dt : -dt), 0.0f, 1.0f);
    if (gainHold > 0.0f && gainMarker > 0.0f && gainMarker > gainAlpha) {
        gainAlpha = std::clamp(gainAlpha + 2.0f * dt, 0.0f, 1.0f);
    } else if (gainHold == 0.0f && gainAlpha != 0.0f) {
        gainAlpha = std::clamp(gainAlpha - dt / 6.0f, 0.0f, 1.0f);
    } else if (gainAlpha == 0.0f) {
        gainMarker = 0.0f;
        gainAlpha = kGainIdle;
        greenParticles->Stop();
    }
}

void TimePanel::Draw(Renderer* renderer)
{
    if (TimeBarRelaxed()) {
        return;
    }
    // The sprite's own offset is its placement.
    panelImage->Draw(renderer, {float(gWidescreenOffset), 0.0f}, Color::White);
    DrawBand(renderer);
    DrawGain(renderer);
    renderer->Flush();
    DrawParticles(renderer);
}

void TimePanel::DrawBand(Renderer* renderer) const
{
    const Level* level = TimeBarLevel();
    // With no level, or with its clock stopped, the frozen picture is drawn, still in the
    // placement of bandImage.
    const Animation& band = level != nullptr && level->clockRunning ? *bandImage : *frozenBandImage;
    if (!band.sprite) {
        return;
    }
    ResourceRef<Image> picture;
    FloatRect source;
    band.sprite->GetFrameImage(picture, source);
    const FloatRect rect = Band();
    const float f = std::clamp(FillAt(ClockValue()), 0.0f, 1.0f);
    const float filled = rect.width * f;
    const float whole = std::floor(filled);
    const float left = rect.x + float(gWidescreenOffset);
    // Texture units per screen point, so the crop matches the part shown even when picture and
    // band differ in size.
    const float texPerPoint = source.width / rect.width;
    renderer->DrawImage(picture, {left, rect.y, whole, rect.height},
                        {source.x, source.y, whole * texPerPoint, source.height}, Color::White);
    if (f < 1.0f) {
        // The partly filled column fades by its share, for a smooth edge.
        renderer->DrawImage(picture, {left + whole, rect.y, 1.0f, rect.height},
                            {source.x + whole * texPerPoint, source.y, texPerPoint, source.height},
                            WhiteAlpha(filled - whole));
    }
}

void TimePanel::DrawGain(Renderer* renderer) const
{
    // Holds before the first gain, when gainStart lies far beyond the band, and after a reset,
    // when gainMarker is back at 0.
    if (gainStart >= gainMarker || !greenBandImage->sprite) {
        return;
    }
    ResourceRef<Image> picture;
    FloatRect source;
    greenBandImage->sprite->GetFrameImage(picture, source);
    const FloatRect rect = Band();
    const float texPerPoint = source.width / rect.width;
    const float span = gainMarker - gainStart;
    renderer->DrawImage(
        picture, {rect.x + float(gWidescreenOffset) + gainStart, rect.y, span, rect.height},
        {source.x + gainStart * texPerPoint, source.y, span * texPerPoint, source.height},
        WhiteAlpha(std::min(gainAlpha, 1.0f)));
}

void TimePanel::DrawParticles(Renderer* renderer) const
{
    for (ParticlesObject* effect :
         {iceParticles.Get(), iceBreakParticles.Get(), iceFillParticles.Get(),
          iceSparkleParticles.Get(), greenParticles.Get()}) {
        effect->DrawParticles(renderer);
    }
}

} // namespace Game
