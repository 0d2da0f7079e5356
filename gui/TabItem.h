#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "gui/Control.h"
#include "objects/Animation.h"

namespace Game {

// One page of a tab control: its header images, the page picture behind its
// controls, the framed page and the page's child controls.
class TabItem : public Control {
public:
    // The shop's border and header pictures; a missing one is a ProgramError.
    TabItem();

    void Init();
    // The header icon from the path, and its selected form from the path
    // followed by "_selected".
    void SetIcon(const String& path);
    // The header of an unselected tab, and of the selected one.
    void DrawTab(Renderer* renderer);
    void DrawSelectedTab(Renderer* renderer);
    // The page: its fill, picture, border and child controls.
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> topBorder;
    HandleOf<Animation> topCorner;
    HandleOf<Animation> side;
    HandleOf<Animation> bottomBorder;
    HandleOf<Animation> bottomCorner;
    HandleOf<Animation> header;
    HandleOf<Animation> headerIcon;
    HandleOf<Animation> selectedHeader;
    HandleOf<Animation> selectedHeaderIcon;
    HandleOf<Animation> pagePicture;
    WString caption;
    // The header's left edge in the tab control.
    float headerX = 0.0f;
    // Headers are drawn at y = 3 whatever this holds.
    float headerY = 0.0f;
    float headerWidth = 0.0f;
    float headerHeight = 0.0f;

private:
    void DrawHeader(Renderer* renderer, Animation& image, Animation* icon);
    void DrawBorder(Renderer* renderer);
    void DrawChildren(Renderer* renderer);
};

} // namespace Game
