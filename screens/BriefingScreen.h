#pragma once

#include "flow/GameScreen.h"
#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/FloatRect.h"
#include "gui/ProgressBar.h"
#include "gui/WindowFramePieces.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

class Label;

// The page shown before a level: its header, picture, description and goals
// in a window frame over the chapter's background, and a loading bar that
// fills in five seconds, after which a click or a key starts the level.
class BriefingScreen : public GameScreen {
public:
    explicit BriefingScreen(int32_t level);
    ~BriefingScreen() override;

    // Asks for the level once the bar is full.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // Everything of the screen; the large page when the level has a picture.
    void BuildFrame(int32_t level);
    void BuildPage();
    void BuildSmallPage();
    // The bar is full: the level may start.
    bool IsReady() const;
    // Every text of the page stands inside the page and above its loading
    // bar: the page fits its level.
    bool FitsPage() const;

    int32_t levelNumber = 0;
    // Empty when the level has none.
    HandleOf<Animation> levelPicture;
    HandleOf<Animation> backImage;
    HandleOf<Animation> separator;
    HandleOf<Animation> goalToken;
    FloatPoint levelPicturePosition;
    FloatPoint backImagePosition;
    FloatPoint separatorPosition;
    FloatRect page;
    Array<FloatPoint> goalTokenPositions;
    WindowFramePieces frame;
    HandleOf<Animation> chapterBackground;
    HandleOf<ProgressBar> loadingBar;
    // 0 to 1 over the five seconds; the bar shows it eased.
    float loadingProgress = 0.0f;
    // The small page's only.
    HandleOf<Animation> logo;
    FloatPoint logoPosition;

private:
    // What tells the two pages apart.
    struct PageVariant {
        FloatRect rect;
        // Below the page's top.
        float headerTop;
        const char* backPath;
    };

    void BuildPageOf(const PageVariant& variant);
    // The label made, centred across the page at top, and added.
    Label& AddCentred(const HandleOf<Label>& label, float top);
    // The goal lines from top on; top moves below them.
    void BuildGoalList(float& top);
    void BuildLoadingBar();
    float CentredX(float width) const;
};

} // namespace Game
