// STAND-IN until the build shop is built: an empty dialog with its fields,
// the refresh of its items and the icon blinks of its two refusals.
#pragma once

#include "framework/core/FixedArray.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "gui/Dialog.h"

namespace Game {

class ShopItemDescriptionWindow;
class ShopProblemBar;
class TabControl;
class TabItem;

// The shop of the buildings a level offers; not modal, so the level runs and
// takes touches beside it.
class ShopDialog : public Dialog {
public:
    ShopDialog();

    void Init();
    void RefreshItems() {}
    // The refusals of a purchase: the resource icons the item's costs exceed
    // blink, or the people icon.
    void ShowNoResources(Handle item);
    void ShowNoWorkers(Handle item);

    // The site the shop was opened for.
    Handle buildPlace;
    HandleOf<TabControl> tabControl;
    HandleOf<TabItem> housesTab;
    HandleOf<TabItem> resourcesTab;
    HandleOf<TabItem> druidTab;
    // The shop items of each page, row by row.
    FixedArray<HandleArray> pages;
    // Its info rows are faded out under the problem bar.
    Handle hiddenInfoItem;
    HandleOf<ShopItemDescriptionWindow> descriptionWindow;
    HandleOf<ShopProblemBar> problemBar;
    // The pointer left an item while a problem bar was up.
    bool problemBarLeaving = false;
    // A new problem bar waits for its item's info rows to fade out.
    bool problemBarPending = false;
};

} // namespace Game
