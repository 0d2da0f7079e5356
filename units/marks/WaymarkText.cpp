// The text pop-up of a read waymark.
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/FormattedText.h"
#include "gamedata/TextInfo.h"
#include "gui/PopUpWindow.h"
#include "units/marks/Waymark.h"

namespace Game {

// A value of 0 or more builds nothing: it only finishes the rows of a pop-up that is already
// there.
void Waymark::ShowTooltip(float value)
{
    if (readProgress < 1.0f) {
        MapObject::ShowTooltip(value);
        return;
    }
    if (value < 0.0f) {
        if (tooltipPopUp) {
            RemoveTooltipPopUp();
        }
        MakePopUp(tooltipPopUp, firstShowing != 0 ? kFirstShowTime : PopUpWindow::kForever);
        // The pop-up has to exist by now, since ShowCostIcons returns without one; the empty
        // titles go unused once the sign is read.
        ShowCostIcons(WString(), WString());
        tooltipPopUp->open = true;
    }
    if (tooltipPopUp) {
        FinishRows(*tooltipPopUp, 1, value);
    }
}

void Waymark::ShowCostIcons(const WString& profitTitle, const WString& costTitle)
{
    if (readProgress < 1.0f) {
        MapObject::ShowCostIcons(profitTitle, costTitle);
        return;
    }
    if (!tooltipPopUp) {
        return;
    }
    const WString text = gGame->stringsInfo.GetString(readTextKey);
    HandleOf<TextInfo> item = New<TextInfo>(text, gGame->defaultFont, 0, 0, kNameColour);
    item->Text = NewFormattedText(text, gGame->defaultFont, kTextWidth, false);
    PopUpWindow& popUp = *tooltipPopUp;
    // The old rows go first, so a second call leaves one text row and not two.
    popUp.rows.Clear();
    popUp.rows.Add(Array<Handle>());
    popUp.rows.At(0).Add(item);
}

} // namespace Game
