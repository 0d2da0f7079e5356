/*
 * Builds the pages of building tiles, keeps their costs coloured by what the level has, and turns
 * a click into a building on the chosen site or a refusal. Init lays out tabs, pages and tiles
 * from the tables at the top; Update then recolours and recentres the tiles' rows while the shop
 * is shown. OnBuy makes the building first and lets the build place accept or reject it. A refusal
 * works in steps: the tile's info rows fade out, a problem bar appears over them, and
 * ExchangeProblemBar, run from Update, brings the rows back once the bar has faded.
 */
#include "hud/ShopDialog.h"

#include "buildings/BuildPlace.h"
#include "buildings/DruidHut.h"
#include "buildings/FoodFactory.h"
#include "buildings/FoodFactory2.h"
#include "buildings/House.h"
#include "buildings/StoneFactory.h"
#include "buildings/StoneFactory2.h"
#include "buildings/WoodFactory.h"
#include "buildings/WoodFactory2.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/EaseCurves.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Renderer.h"
#include "gamedata/TextInfo.h"
#include "gui/Button.h"
#include "gui/GUI.h"
#include "gui/TabControl.h"
#include "gui/TabItem.h"
#include "gui/WidgetStyle.h"
#include "hud/ShopButton.h"
#include "hud/ShopItemDescriptionWindow.h"
#include "hud/ShopProblemBar.h"
#include "hud/TutorialManager.h"
#include "metadata/Metadata.h"
#include "objects/ObjectInfo.h"
#include "objects/ObjectShopInfo.h"

#include <cstring>

namespace Game {

namespace {

constexpr int32_t kShopLayer = 510;
constexpr float kShopGapX = 20.0f;
constexpr float kShopGapY = 17.5f;
constexpr float kShopOffsetX = 7.5f;
constexpr float kShopOffsetY = 30.0f;
constexpr float kShopTabSpacing = 10.0f;
constexpr float kShopCloseInset = 28.0f;
// The description window's gap above its tile, room for its arrow.
constexpr float kDescriptionLift = 10.0f;
constexpr float kShopInfoFadeTime = 0.0625f;
constexpr float kProblemBarTime = 3.0f;
constexpr int32_t kShopOpenCurve = 18;
constexpr int32_t kShopCloseCurve = 20;
constexpr const char* kShopFont = "Data\\Fonts\\condara18bold.font";
constexpr Color kShopTitleColour{0x0B, 0x38, 0x57, 0xFF};
constexpr Color kShopAmountColour{0x5C, 0x5D, 0x5D, 0xFF};
// Shortfalls and refusal headlines are red.
constexpr Color kShopShortColour{0xFF, 0x00, 0x00, 0xFF};

struct ShopPage {
    const char* icon;
    int32_t columns;
    int32_t rows;
};

// The index is the page number, shared with the tags AddTabs gives and with the pages array.
// Columns times rows is the page's share of kShopItems: 6, 6 and 1, or 13 in all, so a change here
// must be matched there.
constexpr ShopPage kShopPages[] = {
    {"data\\images\\gui\\shop\\houses", 3, 2},
    {"data\\images\\gui\\shop\\resources", 3, 2},
    {"data\\images\\gui\\shop\\upgrades", 1, 1},
};

struct ShopItemKind {
    const char* textKey;
    const char* picture;
    // Must equal a name in ObjectsInfo::Kinds exactly; without a match the item stays locked and
    // its amounts are not filled in.
    const char* costRow;
    Handle (*make)();
};

template <int32_t Kind> Handle NewShopHouse()
{
    return New<House>(Kind);
}

template <class Building> Handle NewShopBuilding()
{
    return New<Building>();
}

// The order is page by page and then row by row, as ShopItemIndex counts: 0 to 5 are the houses, 6
// to 11 the factories, 12 the druid hut. An entry added in the middle shifts all later ones onto
// other tiles.
constexpr ShopItemKind kShopItems[] = {
    {"house1 info", "data\\images\\objects\\buildings\\house1\\shop", "house1", NewShopHouse<0>},
    {"house2 info", "data\\images\\objects\\buildings\\house2\\shop", "house2", NewShopHouse<1>},
    {"house3 info", "data\\images\\objects\\buildings\\house3\\shop", "house3", NewShopHouse<2>},
    {"house4 info", "data\\images\\objects\\buildings\\house4\\shop", "house4", NewShopHouse<3>},
    {"house5 info", "data\\images\\objects\\buildings\\house5\\shop", "house5", NewShopHouse<4>},
    {"house6 info", "data\\images\\objects\\buildings\\house6\\shop", "house6", NewShopHouse<5>},
    {"foodfactory1 info", "data\\images\\objects\\buildings\\FoodFactory1\\shop", "foodfactory1",
     NewShopBuilding<FoodFactory>},
    {"woodfactory1 info", "data\\images\\objects\\buildings\\WoodFactory1\\shop", "woodfactory1",
     NewShopBuilding<WoodFactory>},
    {"stonefactory1 info", "data\\images\\objects\\buildings\\StoneFactory1\\shop", "stonefactory1",
     NewShopBuilding<StoneFactory>},
    {"foodfactory2 info", "data\\images\\objects\\buildings\\FoodFactory2\\shop", "foodfactory2",
     NewShopBuilding<FoodFactory2>},
    {"woodfactory2 info", "data\\images\\objects\\buildings\\WoodFactory2\\shop", "woodfactory2",
     NewShopBuilding<WoodFactory2>},
    {"stonefactory2 info", "data\\images\\objects\\buildings\\StoneFactory2\\shop", "stonefactory2",
     NewShopBuilding<StoneFactory2>},
    {"druid hut info", "data\\images\\objects\\buildings\\druidhut\\shop", "druid hut",
     NewShopBuilding<DruidHut>},
};

// People first, then the four resources in the order Available uses. Cost rows start at icon 0;
// profit rows and the shortfall bar start at 1, leaving people out.
constexpr const char* kShopIcons[] = {
    "data\\images\\gui\\resource_icons\\peoples_big", "data\\images\\gui\\resource_icons\\food_big",
    "data\\images\\gui\\resource_icons\\wood_big", "data\\images\\gui\\resource_icons\\stone_big",
    "data\\images\\gui\\resource_icons\\silver_big"};

// Kinds pairs each name with a pointer to a member, applied here to the game's own table. The
// result points into gGame->objectsInfo, so it is not to be freed and lasts only as long as that
// table; an unknown name gives null.
const ObjectInfo* ShopCostRow(const char* name)
{
    for (const ObjectsInfo::Kind& kind : ObjectsInfo::Kinds()) {
        if (std::strcmp(kind.name, name) == 0) {
            return &(gGame->objectsInfo.*kind.row);
        }
    }
    return nullptr;
}

// The item's index in the item table: pages before it count in full.
int32_t ShopItemIndex(int32_t page, int32_t index)
{
    // Page 1, index 2 gives 6 + 2 = 8, the first stone factory; page 2, index 0 gives 6 + 6 = 12,
    // the druid hut.
    int32_t first = 0;
    for (int32_t p = 0; p < page; ++p) {
        first += kShopPages[p].columns * kShopPages[p].rows;
    }
    return first + index;
}

bool ShopItemUnlocked(const ShopItemKind& kind, const ObjectInfo* row)
{
    const Level* level = Level::Current();
    const int32_t reached = ShopButton::EffectiveLevel(level != nullptr ? level->levelNumber : 0);
    // An item without a cost row counts as locked, which also keeps null pointers out of the list
    // OfferedRows returns.
    if (row == nullptr || row->AvailableOnLevel > reached) {
        return false;
    }
    const MetadataNative::Metadata* metadata = MetadataNative::Metadata::Instance();
    return std::strcmp(kind.costRow, "woodfactory1") != 0 || metadata == nullptr ||
           !metadata->Level.SawmillDisabled;
}

Handle ShopText(const WString& text, Color colour, int32_t y)
{
    return New<TextInfo>(text, FontNamed(kShopFont), 0, y, colour);
}

Handle ShopIcon(const char* path, int32_t y)
{
    return New<TextInfo>(String(path), 0, y);
}

// A label and its icon-amount pairs: the amounts with right margin 5 but the last.
void FillPairRow(HandleArray& row, const char* label, int32_t y, int32_t firstIcon, int32_t pairs)
{
    // The slots are 0 for the label, then icon and amount in turn at 1 + 2i and 2 + 2i, so the row
    // must already hold 1 + 2 * pairs entries: 11 for costs, 9 for profits. SetCostEntry and
    // SetItemInfoShown rely on the same places.
    row.At(0) = ShopText(LocalText(label), kShopAmountColour, y);
    ObjectAs<TextInfo>(row.At(0))->Margins.Right = 10;
    for (int32_t i = 0; i < pairs; ++i) {
        row.At(1 + 2 * i) = ShopIcon(kShopIcons[firstIcon + i], y);
        row.At(2 + 2 * i) = ShopText(WString(u"0"), kShopAmountColour, y);
        ObjectAs<TextInfo>(row.At(2 + 2 * i))->Margins.Right = i + 1 < pairs ? 5 : 0;
    }
}

float ShopEntryWidth(const TextInfo& entry)
{
    float width = 0.0f;
    if (const auto* text = ObjectAs<FormattedText>(entry.Text)) {
        width = static_cast<float>(text->width);
    } else if (const auto* icon = ObjectAs<Animation>(entry.Animation)) {
        width = icon->GetWidth();
    }
    return width + entry.Margins.Left + entry.Margins.Right;
}

// The visible entries side by side, the row centred in the width.
template <class Row> void CentreShopRow(Row& row, float width)
{
    float sum = 0.0f;
    for (int32_t i = 0; i < row.Count(); ++i) {
        auto& entry = *ObjectAs<TextInfo>(row.At(i));
        if (entry.Visible) {
            // The first pass keeps each entry's offset from the row's left end in X.end. For
            // widths 60, 20 and 40 that is 0, 60 and 80, with a sum of 120. Hidden entries get no
            // offset and take no room.
            entry.X.start = entry.X.end = sum;
            sum += ShopEntryWidth(entry);
        }
    }
    for (int32_t i = 0; i < row.Count(); ++i) {
        auto& entry = *ObjectAs<TextInfo>(row.At(i));
        if (entry.Visible) {
            // Moves the offsets so that the row's middle falls on half the width: with width 226
            // and the sum 120, offset 0 becomes 113 - (60 - 0) = 53 and offset 80 becomes 133.
            entry.X.start = entry.X.end = Snap(width / 2.0f - (sum / 2.0f - entry.X.end));
            entry.X.t = 1.0f;
        }
    }
}

void FadeShopEntry(const Handle& handle, bool shown)
{
    auto& entry = *ObjectAs<TextInfo>(handle);
    entry.Visible = shown;
    entry.Fade.duration = kShopInfoFadeTime;
    const float target = shown ? 1.0f : 0.0f;
    // Restarts only when the target changes, so repeated calls do not hold up a fade under way,
    // and starts from the present value, so a fade turned round midway does not jump.
    if (entry.Fade.end != target) {
        entry.Fade.Restart(entry.Fade.GetValue(), target, kShopInfoFadeTime, entry.Fade.mode);
    }
}

void PlayShopSound(const char* name)
{
    PlaySound(ResourceRef<SoundSample>(Resources::GetSound(String(name))));
}

GUI* ShopHud()
{
    const Level* level = Level::Current();
    return level != nullptr ? ObjectAs<GUI>(level->hud) : nullptr;
}

// A building the shop made and did not place: neither the effects it put on
// the level nor its links to itself may keep it once its handle goes.
void LetGoOfUnplaced(const Handle& made)
{
    if (auto* building = ObjectAs<BuildingObject>(made)) {
        if (gGame != nullptr && gGame->currentLevel) {
            building->RemoveFireEffects(gGame->currentLevel);
        }
        building->Unlink();
    }
}

} // namespace

void ShopDialog::LookAtOfferedBuildings(const std::function<void(BuildingObject&)>& look)
{
    for (const ShopItemKind& kind : kShopItems) {
        if (!ShopItemUnlocked(kind, ShopCostRow(kind.costRow))) {
            continue;
        }
        const Handle made = kind.make();
        look(*ObjectAs<BuildingObject>(made));
        LetGoOfUnplaced(made);
    }
}

std::vector<const ObjectInfo*> ShopDialog::OfferedRows()
{
    std::vector<const ObjectInfo*> rows;
    for (const ShopItemKind& kind : kShopItems) {
        const ObjectInfo* row = ShopCostRow(kind.costRow);
        if (ShopItemUnlocked(kind, row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

ShopDialog::ShopDialog()
{
    Init();
}

void ShopDialog::Init()
{
    // Made just to read the tile size, on which the whole layout depends. With tiles 226 wide the
    // dialog is 3 * 226 + 100 = 778 wide and starts at (1024 - 778) / 2 = 123.
    const HandleOf<ShopButton> measure = New<ShopButton>();
    const float buttonW = measure->w;
    const float buttonH = measure->h;
    w = 3.0f * buttonW + 100.0f;
    h = 2.0f * buttonH + 112.5f;
    x = Snap((1024.0f - w) / 2.0f);
    y = Snap((768.0f - h) / 2.0f);
    tabControl = New<TabControl>();
    children.Add(tabControl);
    tabControl->x = tabControl->y = 0.0f;
    tabControl->w = w;
    tabControl->h = h;
    AddTabs();
    // There is one page for each tab, so AddTabs must have run; AddPageItems also needs w and h
    // set, since it centres its grid on them.
    pages.Resize(tabControl->children.items.Count());
    for (int32_t page = 0; page < pages.Count(); ++page) {
        AddPageItems(page, buttonW, buttonH);
    }
    AddCloseButton();
    layer = kShopLayer;
    problemBarLeaving = problemBarPending = false;
    hiddenInfoItem = Handle();
}

void ShopDialog::AddTabs()
{
    HandleOf<TabItem>* tabs[] = {&housesTab, &resourcesTab, &druidTab};
    for (int32_t page = 0; page < 3; ++page) {
        HandleOf<TabItem>& tab = *tabs[page];
        tab = New<TabItem>();
        tabControl->children.Add(tab);
        tab->tag = page;
        tab->SetIcon(String(kShopPages[page].icon));
        if (page > 0) {
            const TabItem& before = **tabs[page - 1];
            tab->headerX = before.headerX + before.headerWidth + kShopTabSpacing;
        }
    }
    druidTab->pagePicture = NewAnimation("data\\images\\gui\\shop\\druid_back");
}

void ShopDialog::AddPageItems(int32_t page, float buttonW, float buttonH)
{
    const ShopPage& grid = kShopPages[page];
    TabItem& tab = *ObjectAs<TabItem>(tabControl->children.items.At(page));
    HandleArray& items = pages.At(page);
    items.Resize(grid.columns * grid.rows);
    for (int32_t k = 0; k < grid.columns * grid.rows; ++k) {
        const ShopItemKind& kind = kShopItems[ShopItemIndex(page, k)];
        HandleOf<ObjectShopInfo> item = New<ObjectShopInfo>();
        item->infoKey = String(kind.textKey);
        item->imagePath = String(kind.picture);
        item->onBuy = Delegate(ownIndex, &ShopDialog::OnBuy);
        item->costRow = ShopCostRow(kind.costRow);
        items.At(k) = item;

        const float c = static_cast<float>(k % grid.columns);
        const float r = static_cast<float>(k / grid.columns);
        HandleOf<ShopButton> button = New<ShopButton>();
        // Dividing by 2.0f keeps the half for an odd number of columns. With w 778, tiles 226 wide
        // and 3 columns, column 0 starts at 389 - 1.5 * 246 + 7.5 = 27.5 and column 2 at 389 + 0.5
        // * 246 + 7.5 = 519.5, before Snap.
        button->x =
            Snap(w / 2.0f - (grid.columns / 2.0f - c) * (buttonW + kShopGapX) + kShopOffsetX);
        button->y = button->baseY =
            Snap(h / 2.0f - (grid.rows / 2.0f - r) * (buttonH + kShopGapY) + kShopOffsetY);
        tab.children.Add(button);
        button->enabled = ShopItemUnlocked(kind, item->costRow);
        button->availableLevel = item->costRow != nullptr ? item->costRow->AvailableOnLevel : 0;
        button->onClick = item->onBuy;
        button->onHoverEnter = item->selectRelay;
        button->onHoverLeave = item->deselectRelay;
        item->itemControl = button;
        button->raised = page == 2;
        item->onSelect = Delegate(ownIndex, &ShopDialog::ShowItemDescription);
        item->onDeselect = Delegate(ownIndex, &ShopDialog::HideItemDescription);
        // Needs itemControl set, because it adds the entries to that button; SetItemInfoShown in
        // turn needs the entries made here.
        FillInfoRows(*item);
        // OnBuy gets the button itself and finds the item by this tag, so it must be the item's
        // index within its page.
        button->tag = k;
        SetItemInfoShown(item, true);
    }
}

void ShopDialog::FillInfoRows(ObjectShopInfo& item)
{
    WString title = LocalText(item.infoKey.Chars()).ToUpper();
    item.cardParts.At(0).At(0) = ShopText(title, kShopTitleColour, 7);
    item.cardParts.At(1).At(0) = ShopIcon(item.imagePath.Chars(), 30);
    FillPairRow(item.cardParts.At(2), "cost info", 200, 0, 5);
    FillPairRow(item.cardParts.At(3), "profit info", 230, 1, 4);
    // The tile lists the same entries as cardParts, not copies, so what RefreshItem and
    // FadeShopEntry change in the record changes on the tile too.
    auto& button = *ObjectAs<ShopButton>(item.itemControl);
    for (int32_t row = 0; row < item.cardParts.Count(); ++row) {
        const HandleArray& entries = item.cardParts.At(row);
        for (int32_t i = 0; i < entries.Count(); ++i) {
            button.textObjects.Add(entries.At(i));
        }
    }
}

void ShopDialog::AddCloseButton()
{
    HandleOf<Button> close = New<Button>(String("data\\images\\gui\\shop\\close"), false, false);
    // At the dialog's right end whatever the tiles' width: 750 with tiles
    // 226 wide.
    close->x = w - kShopCloseInset;
    close->y = 3.0f;
    close->onClick = Delegate(ownIndex, &ShopDialog::Close);
    children.Add(close);
    closeButton = close;
}

void ShopDialog::Close(Handle)
{
    Hide();
}

// --- Amounts and the info rows.

std::array<int32_t, 5> ShopDialog::Available()
{
    // All zero without a level, and people zero without a hud. The level reports four amounts, so
    // its index i lands at i + 1, after people.
    std::array<int32_t, 5> amounts{};
    const Level* level = Level::Current();
    if (level == nullptr) {
        return amounts;
    }
    const std::array<int32_t, 4> have = level->ResourceAmounts();
    const GUI* hud = ShopHud();
    amounts[0] = hud != nullptr ? static_cast<int32_t>(hud->people->total.GetValue()) : 0;
    for (int32_t i = 0; i < 4; ++i) {
        amounts[i + 1] = have[i];
    }
    return amounts;
}

// index names the amount's slot; its icon is in the slot before, so index must be at least 1. An
// available below 0 leaves the colours alone, which RefreshItem uses for profits. A cost of 50
// with 30 available turns red.
int32_t ShopDialog::SetCostEntry(HandleArray& row, int32_t index, int32_t amount, int32_t available,
                                 bool newText)
{
    auto& entry = *ObjectAs<TextInfo>(row.At(index));
    auto& icon = *ObjectAs<TextInfo>(row.At(index - 1));
    if (newText) {
        entry.Text = NewFormattedText(WString::FromInt(amount), FontNamed(kShopFont), -1, false);
        // A zero amount is hidden together with its icon, its fade held at 0. Nothing here shows
        // it again if the amount later rises; SetItemInfoShown does that.
        if (amount < 1) {
            for (TextInfo* hidden : {&icon, &entry}) {
                hidden->Visible = false;
                hidden->Fade.start = hidden->Fade.end = 0.0f;
            }
        }
    }
    if (available >= 0) {
        entry.Colour.start = entry.Colour.end =
            available < amount ? kShopShortColour : kShopAmountColour;
        icon.Colour.start = icon.Colour.end = Color::White;
    }
    return amount;
}

void ShopDialog::RefreshItem(Handle item, bool newTexts)
{
    auto& record = *ObjectAs<ObjectShopInfo>(item);
    const ObjectInfo* row = record.costRow;
    if (row == nullptr) {
        return;
    }
    const std::array<int32_t, 5> have = Available();
    const int32_t costs[] = {row->PeopelsCost, row->FoodCost, row->WoodCost, row->StoneCost,
                             row->SilverCost};
    for (int32_t i = 0; i < 5; ++i) {
        SetCostEntry(record.cardParts.At(2), 2 + 2 * i, costs[i], have[i], newTexts);
    }
    const int32_t profits[] = {row->FoodProfit, row->WoodProfit, row->StoneProfit,
                               row->SilverProfit};
    for (int32_t i = 0; i < 4; ++i) {
        SetCostEntry(record.cardParts.At(3), 2 + 2 * i, profits[i], -1, newTexts);
    }
    const float width = ObjectAs<ShopButton>(record.itemControl)->w;
    // The rows are centred last, because hiding an amount or changing its text above changes the
    // row's width.
    for (int32_t r = 0; r < record.cardParts.Count(); ++r) {
        CentreShopRow(record.cardParts.At(r), width);
    }
}

void ShopDialog::RefreshAllItems()
{
    for (int32_t page = 0; page < pages.Count(); ++page) {
        for (int32_t i = 0; i < pages.At(page).Count(); ++i) {
            const Handle item = pages.At(page).At(i);
            RefreshItem(item, true);
        }
    }
}

void ShopDialog::SetItemInfoShown(Handle item, bool shown)
{
    auto& record = *ObjectAs<ObjectShopInfo>(item);
    const ObjectInfo* row = record.costRow;
    if (row == nullptr) {
        return;
    }
    HandleArray& cost = record.cardParts.At(2);
    HandleArray& profit = record.cardParts.At(3);
    FadeShopEntry(cost.At(0), shown);
    const int32_t costs[] = {row->PeopelsCost, row->FoodCost, row->WoodCost, row->StoneCost,
                             row->SilverCost};
    for (int32_t i = 0; i < 5; ++i) {
        // Zero amounts are skipped, or bringing the rows back would also bring up the entries
        // SetCostEntry has hidden.
        if (costs[i] > 0) {
            FadeShopEntry(cost.At(1 + 2 * i), shown);
            FadeShopEntry(cost.At(2 + 2 * i), shown);
        }
    }
    const int32_t profits[] = {row->FoodProfit, row->WoodProfit, row->StoneProfit,
                               row->SilverProfit};
    bool anyProfit = false;
    for (int32_t i = 0; i < 4; ++i) {
        if (profits[i] > 0) {
            anyProfit = true;
            FadeShopEntry(profit.At(1 + 2 * i), shown);
            FadeShopEntry(profit.At(2 + 2 * i), shown);
        }
    }
    FadeShopEntry(profit.At(0), shown && anyProfit);
}

// --- Showing, input and drawing.

void ShopDialog::Show()
{
    Dialog::Show();
    // A refusal may have left an item's rows faded out when the shop closed, as Hide drops the bar
    // without bringing them back.
    if (!hiddenInfoItem.IsNull()) {
        SetItemInfoShown(hiddenInfoItem, true);
    }
    problemBar = HandleOf<ShopProblemBar>();
    problemBarLeaving = problemBarPending = false;
    PlayShopSound("dialogue_open");
}

void ShopDialog::Hide()
{
    Dialog::Hide();
    // shown must be cleared while the handle is still held. hiddenInfoItem stays set, so that Show
    // can restore the item's rows.
    if (problemBar) {
        problemBar->shown = false;
        problemBar = HandleOf<ShopProblemBar>();
    }
    if (descriptionWindow) {
        descriptionWindow->shown = false;
        descriptionWindow = HandleOf<ShopItemDescriptionWindow>();
    }
    PlayShopSound("dialogue_close");
}

void ShopDialog::OnTouchDown(const FloatPoint& point, int32_t id)
{
    if (id == -1) {
        Hide();
        return;
    }
    Control::OnTouchDown(point, id);
}

void ShopDialog::OnKeyDown(int32_t key, int32_t)
{
    if (key == 27) {
        Hide();
    }
}

void ShopDialog::OnMouseMove(const FloatPoint& point)
{
    const Level* level = Level::Current();
    const auto* tutorial = level != nullptr ? ObjectAs<TutorialManager>(level->tutorial) : nullptr;
    // During a tutorial just the target of the current step may react to the pointer. The loop
    // goes down to the deepest control under it; with no current step, no movement gets through.
    if (tutorial != nullptr && tutorial->IsActive()) {
        Handle deepest = Handle(ownIndex);
        FloatPoint local = point;
        while (const auto* control = ObjectAs<Control>(deepest)) {
            const Handle child = control->GetChildAt(local);
            if (child.IsNull()) {
                break;
            }
            local = {local.x - control->x, local.y - control->y};
            deepest = child;
        }
        const auto* item = ObjectAs<TutorialItem>(tutorial->current);
        if (item == nullptr || item->target != deepest) {
            return;
        }
    }
    Control::OnMouseMove(point);
}

void ShopDialog::Update(float dt)
{
    if (shown) {
        for (int32_t page = 0; page < pages.Count(); ++page) {
            for (int32_t i = 0; i < pages.At(page).Count(); ++i) {
                const Handle item = pages.At(page).At(i);
                RefreshItem(item, false);
            }
        }
    }
    // Stands outside the test for shown, so a leaving flag still set when Hide drops the bar is
    // cleared all the same.
    ExchangeProblemBar();
    Control::Update(dt);
    fade = StepFade(fade, shown, 3.0f, dt);
}

void ShopDialog::Draw(Renderer* renderer)
{
    if (fade == 0.0f) {
        return;
    }
    const Color savedTint = renderer->tint;
    const Transform2D savedTransform = renderer->transform2D;
    renderer->tint.MultiplyBy(WhiteAlpha(EasedAlpha(fade)));
    const float scale = EaseCurves[shown ? kShopOpenCurve : kShopCloseCurve].Evaluate(fade);
    const auto* place = ObjectAs<GameObject>(buildPlace);
    // The zoom is centred on the build place, or on the dialog's own middle without one.
    const FloatPoint centre =
        place != nullptr ? FloatPoint{place->x + place->w / 2.0f, place->y + place->h / 2.0f}
                         : FloatPoint{x + w / 2.0f, y + h / 2.0f};
    renderer->transform2D = AboutCentre(Transform2D::Scale(scale), centre, savedTransform);
    Control::Draw(renderer);
    renderer->transform2D = savedTransform;
    renderer->tint = savedTint;
}

void ShopDialog::ShowItemDescription(Handle item)
{
    const auto& record = *ObjectAs<ObjectShopInfo>(item);
    // Waits for a fully open shop, keeps to one description at a time and gives the druid hut
    // none.
    if (fade != 1.0f || descriptionWindow || record.infoKey == String("druid hut info")) {
        return;
    }
    const String key = String("shop ") + record.infoKey;
    descriptionWindow = New<ShopItemDescriptionWindow>(LocalText(key.Chars()));
    descriptionWindow->ShowAt(
        DescriptionPlace(*ObjectAs<ShopButton>(record.itemControl), *descriptionWindow));
    descriptionWindow->shown = true;
    descriptionWindow->fade = 0.0f;
}

FloatPoint ShopDialog::DescriptionPlace(const ShopButton& button, const GameObject& window) const
{
    // The tile's position is relative to the dialog, so x and y are added. A tile 226 wide and a
    // window 200 wide put the window 13 in from the tile's left edge.
    FloatPoint place{button.x + x + (button.w - window.w) / 2.0f,
                     button.y + y - window.h - kDescriptionLift};
    // Centred over the top right tile the window would hide half the close
    // button: it moves left of it, its arrow still over the tile.
    if (closeButton) {
        const float closeTop = y + closeButton->y;
        const float closeLeft = x + closeButton->x;
        // An overlap test of window and close button, with the window's lower edge taken
        // kDescriptionLift further down so that its arrow counts as well.
        if (place.x + window.w > closeLeft && place.y < closeTop + closeButton->h &&
            place.y + window.h + kDescriptionLift > closeTop) {
            place.x = closeLeft - window.w;
        }
    }
    return place;
}

void ShopDialog::HideItemDescription(Handle)
{
    // The bar's handle is kept: ReleaseProblemBar needs it to see when the bar has faded and the
    // info rows may return. Clearing problemBarPending stops a bar still waiting from appearing.
    if (problemBar) {
        problemBar->shown = false;
        problemBarLeaving = true;
        problemBarPending = false;
    }
    if (descriptionWindow) {
        descriptionWindow->shown = false;
        descriptionWindow = HandleOf<ShopItemDescriptionWindow>();
    }
}

// --- Purchases and refusals.

void ShopDialog::OnBuy(Handle button)
{
    // The building is made before it is known whether it can be placed. With the second tab
    // selected, tag 1, and a button tagged 2, this is item 8; with no tab selected the first page
    // is used.
    const Handle building =
        kShopItems[ShopItemIndex(tabControl->selected ? tabControl->selected->tag : 0,
                                 ObjectAs<Control>(button)->tag)]
            .make();
    auto* place = ObjectAs<BuildPlace>(buildPlace);
    if (place != nullptr && place->Build(building)) {
        Hide();
        return;
    }
    LetGoOfUnplaced(building);
    const int32_t page = tabControl->selected ? tabControl->selected->tag : 0;
    const Handle item = pages.At(page).At(ObjectAs<Control>(button)->tag);
    const ObjectInfo* row = ObjectAs<ObjectShopInfo>(item)->costRow;
    const Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    // Resources are checked first, so when both resources and people fall short only the resources
    // are reported.
    if (!level->CanAfford(row, 0)) {
        ShowNoResources(item);
    } else if (!level->HasFreePeople(row, 0)) {
        ShowNoWorkers(item);
    }
}

void ShopDialog::ShowNoResources(Handle item)
{
    const ObjectInfo* row = ObjectAs<ObjectShopInfo>(item)->costRow;
    Level* level = Level::Current();
    GUI* hud = ShopHud();
    if (row == nullptr || level == nullptr || hud == nullptr) {
        return;
    }
    const std::array<int32_t, 5> have = Available();
    // Above 0 is a shortfall, otherwise there is enough: a cost of 100 with 60 in store gives 40,
    // with 150 gives -50. have[0] is people, so resources start at 1.
    const int32_t missing[] = {row->FoodCost - have[1], row->WoodCost - have[2],
                               row->StoneCost - have[3], row->SilverCost - have[4]};
    hud->BlinkResourceIcons(missing[0] > 0, missing[1] > 0, missing[2] > 0, missing[3] > 0, false);
    level->ShowNoResources(missing[0], missing[1], missing[2], missing[3], buildPlace);
    // A repeated click while a bar is up just restarts its time and builds no second one.
    if (problemBar) {
        problemBar->displayTimer = problemBar->displayTime;
        return;
    }
    Array<Array<Handle>> rows;
    rows.Add(Array<Handle>());
    rows.At(0).Add(ShopText(LocalText("no resources info"), kShopShortColour, 6));
    rows.Add(Array<Handle>());
    Array<Handle>& amounts = rows.At(1);
    // This row has no label, so icon and amount sit at 2i and 2i + 1, one slot earlier than in the
    // cost rows.
    for (int32_t i = 0; i < 4; ++i) {
        ObjectAs<TextInfo>(amounts.Add(ShopIcon(kShopIcons[i + 1], 26)))->Margins.Left = 5;
        amounts.Add(ShopText(WString(u"0"), kShopAmountColour, 26));
    }
    for (const Handle& entry : amounts) {
        ObjectAs<TextInfo>(entry)->Visible = false;
    }
    for (int32_t i = 0; i < 4; ++i) {
        if (missing[i] > 0) {
            auto& amount = *ObjectAs<TextInfo>(amounts.At(2 * i + 1));
            amount.SetText(WString::FromInt(missing[i]), FontNamed(kShopFont), 0, 26,
                           kShopAmountColour);
            ObjectAs<TextInfo>(amounts.At(2 * i))->Visible = true;
        }
    }
    RaiseProblemBar(item, rows);
}

void ShopDialog::ShowNoWorkers(Handle item)
{
    if (GUI* hud = ShopHud()) {
        hud->BlinkResourceIcons(false, false, false, false, true);
    }
    if (auto* place = ObjectAs<BuildPlace>(buildPlace)) {
        StartVoiceLine(place->noUnitsVoice, "no_worker");
    }
    if (problemBar) {
        problemBar->displayTimer = problemBar->displayTime;
        return;
    }
    Array<Array<Handle>> rows;
    rows.Add(Array<Handle>());
    rows.At(0).Add(ShopText(LocalText("no workers"), kShopShortColour, 17));
    RaiseProblemBar(item, rows);
}

void ShopDialog::RaiseProblemBar(Handle item, const Array<Array<Handle>>& rows)
{
    const auto& button = *ObjectAs<ShopButton>(ObjectAs<ObjectShopInfo>(item)->itemControl);
    Array<Array<Handle>> centred = rows;
    for (int32_t r = 0; r < centred.Count(); ++r) {
        CentreShopRow(centred.At(r), button.w);
    }
    // Leaves 5 at the tile's sides and below: with a tile 300 high the bar is 300 / 3 - 20 = 80
    // high and starts at 200 + 15 = 215, so it ends at 295.
    problemBar = New<ShopProblemBar>(
        centred, FloatRect{0.0f, 0.0f, button.w - 10.0f, button.h / 3.0f - 20.0f}, kProblemBarTime);
    problemBar->ShowAt({button.x + x + 5.0f, button.y + y + button.h * 2.0f / 3.0f + 15.0f});
    // Starts the rows' fade; problemBarPending holds the bar back until ExchangeProblemBar sees
    // that fade finished, so the two do not overlap.
    SetItemInfoShown(item, false);
    hiddenInfoItem = item;
    problemBarLeaving = false;
    problemBarPending = true;
}

void ShopDialog::ExchangeProblemBar()
{
    // Goes on to the release in two cases: the pointer has left the item, or the bar's display
    // time has run out. Until then a waiting bar is shown as soon as the rows have gone.
    if (!(problemBarLeaving && !problemBarPending)) {
        if (!problemBar) {
            return;
        }
        if (problemBar->displayTimer > 0.0f) {
            // The cost label stands for all the rows, since SetItemInfoShown fades it whatever the
            // amounts are.
            const auto* record = ObjectAs<ObjectShopInfo>(hiddenInfoItem);
            const auto* label =
                record != nullptr ? ObjectAs<TextInfo>(record->cardParts.At(2).At(0)) : nullptr;
            if (!problemBarLeaving && problemBarPending && label != nullptr &&
                label->Fade.GetValue() == 0.0f) {
                problemBar->shown = true;
                problemBar->fade = 0.0f;
                problemBarLeaving = problemBarPending = false;
            }
            return;
        }
    }
    ReleaseProblemBar();
}

void ShopDialog::ReleaseProblemBar()
{
    // Closing the shop during the bar's fade drops the bar first: nothing is
    // left to wait for.
    if (!problemBar) {
        problemBarLeaving = problemBarPending = false;
        return;
    }
    // Tested again on later updates until the bar has faded; only then do the rows return. A
    // negative fade counts as faded too.
    if (problemBar->fade <= 0.0f) {
        SetItemInfoShown(hiddenInfoItem, true);
        problemBar = HandleOf<ShopProblemBar>();
        problemBarLeaving = problemBarPending = false;
    }
}

} // namespace Game
