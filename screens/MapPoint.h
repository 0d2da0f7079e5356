#pragma once

#include "framework/core/Array.h"
#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundSample.h"
#include "gui/PopUpWindow.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class TextInfo;

// The rating of level 1 to 44 in the current profile's selected mode; a new
// profile's without a profile.
int32_t MapLevelRating(int32_t level);
// The header's star and empty star slot.
HandleOf<TextInfo> NewMapStarIcon();
HandleOf<TextInfo> NewMapStarSlotIcon();

// One level on the chapter map: locked, open or won, the flag of the selected
// level, the three-star sign, and while the pointer rests on it a header
// with the level's name, points and stars, or a lock notice.
class MapPoint : public GameObject {
public:
    // Levels 41 to 44 are the chapters' bonus levels.
    static constexpr int32_t kFirstBonusLevel = 41;

    explicit MapPoint(int32_t level);

    void Init(int32_t level);
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnDoubleTap(const FloatPoint& point) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void Update(float dt) override;
    // The map position plus the yellow picture's bounding box.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    // dt < 0 makes the header first.
    void ShowHeader(float dt);
    void BuildHeader();
    void BuildLockedInfo();
    void RemoveHeader();
    void RemoveLockInfo();

    HandleOf<Animation> yellow;
    HandleOf<Animation> yellowSelected;
    HandleOf<Animation> green;
    HandleOf<Animation> greenSelected;
    HandleOf<Animation> red;
    HandleOf<Animation> redSelected;
    HandleOf<Animation> star;
    HandleOf<Animation> flag;
    HandleOf<PopUpWindow> header;
    int32_t stars = 0;
    bool open = true;
    bool won = false;
    bool selected = false;
    int32_t level = 1;
    int32_t index = 0;
    float flagFade = 0.0f;
    Delegate onSelected;
    ResourceRef<SoundSample> clickSound;
    HandleOf<PopUpWindow> lockNotice;
    bool bonus = false;
    HandleOf<Animation> bonusSelected;
    HandleOf<Animation> bonusPicture;

private:
    Animation& FacePicture();
    void UpdatePopUps(float dt);
    // Adds a fresh pop-up of `rows` empty rows to the current screen.
    HandleOf<PopUpWindow> MakePopUp(int32_t rows);
};

} // namespace Game
