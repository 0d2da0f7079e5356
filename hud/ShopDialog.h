#pragma once

#include "framework/core/Array.h"
#include "framework/core/FixedArray.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "gui/Dialog.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Game {

class BuildingObject;
class Button;
class ObjectInfo;
class ObjectShopInfo;
class ShopButton;
class ShopItemDescriptionWindow;
class ShopProblemBar;
class TabControl;
class TabItem;
class TextInfo;

// The shop of the buildings a level offers, opened over an empty build place;
// not modal, so the level runs and takes touches beside it.
class ShopDialog : public Dialog {
public:
    ShopDialog();

    void Init();
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnMouseMove(const FloatPoint& point) override;
    void OnKeyDown(int32_t key, int32_t flags) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    // Also on an open shop: a faded item comes back and a new place may zoom.
    void Show() override;
    void Hide() override;

    void ShowItemDescription(Handle item);
    void HideItemDescription(Handle item);
    void SetItemInfoShown(Handle item, bool shown);
    void RefreshItem(Handle item, bool newTexts);
    int32_t SetCostEntry(HandleArray& row, int32_t index, int32_t amount, int32_t available,
                         bool newText);
    void RefreshAllItems();
    // The click of any item: the item's building on the shop's place, or a
    // refusal that says why not.
    void OnBuy(Handle button);
    void ShowNoResources(Handle item);
    void ShowNoWorkers(Handle item);
    // Shows look a new building of each kind the shop offers on the current
    // level, made as a purchase makes it, and leaves the level and the object
    // table as they were: after its look each building is let go as a
    // purchase that could not be placed is, its fire effects with it.
    static void LookAtOfferedBuildings(const std::function<void(BuildingObject&)>& look);
    // The cost rows of the kinds the shop offers on the current level, in the
    // shop's order; nothing is made.
    static std::vector<const ObjectInfo*> OfferedRows();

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
    HandleOf<Button> closeButton;
    // The pointer left an item while a problem bar was up.
    bool problemBarLeaving = false;
    // A new problem bar waits for its item's info rows to fade out.
    bool problemBarPending = false;

private:
    void AddTabs();
    void AddPageItems(int32_t page, float buttonW, float buttonH);
    void FillInfoRows(ObjectShopInfo& item);
    void AddCloseButton();
    // Where an item's description opens: over its tile, clear of the close
    // button.
    FloatPoint DescriptionPlace(const ShopButton& button, const GameObject& window) const;
    void Close(Handle);
    void ExchangeProblemBar();
    // The level's amounts of people, food, wood, stone and silver.
    static std::array<int32_t, 5> Available();
    // The refusal's bar over the item's button, in place of its info rows.
    void RaiseProblemBar(Handle item, const Array<Array<Handle>>& rows);
    void ReleaseProblemBar();
};

} // namespace Game
