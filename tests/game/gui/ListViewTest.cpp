// The list view: selection by touch, keys and text, the gliding scroll and
// its clamps, the thumb, removal, and empty texts.
#include "GuiTest.h"

#include "framework/core/New.h"
#include "framework/render/Renderer.h"
#include "gui/ListView.h"

#include <gtest/gtest.h>

namespace {

using Game::ListView;

// Counts its selection notices.
class CountingList : public ListView {
public:
    // The list is its own listener: the delegate carries the list's own index, so each notice
    // comes back to Changed on the same object.
    CountingList() { onSelectionChanged = Delegate(ownIndex, &CountingList::Changed); }
    void Changed(Handle) { ++notices; }
    int notices = 0;
};

class ListViewTest : public guitest::GuiTest {
protected:
    // Rows of the test font are 10 high; the list is 200 high.
    static HandleOf<CountingList> NewList(int rows)
    {
        HandleOf<CountingList> list = New<CountingList>();
        for (int i = 0; i < rows; ++i) {
            // Even rows read "ab" and odd rows "ba", so four rows hold each text twice and a
            // search by text has to choose between equal rows.
            list->AddItem(WString(i % 2 == 0 ? u"ab" : u"ba"));
        }
        return list;
    }
    static void Settle(ListView& list)
    {
        // 200 steps of 0.017 s are 3.4 s, long enough for a glide to come within 0.01 of its goal.
        for (int i = 0; i < 200; ++i) {
            list.Update(0.017f);
        }
    }
};

TEST_F(ListViewTest, AListThatFitsNeverScrolls)
{
    HandleOf<CountingList> list = NewList(3);
    // Three rows fill 30 of the 200 points, so there is nowhere to go. The pending amount has to
    // be dropped as well, or later updates would still try to play it out.
    list->OnWheel(-5.0f);
    list->Update(0.017f);
    EXPECT_EQ(list->scroll, 0.0f);
    EXPECT_EQ(list->pendingScroll, 0.0f);
}

TEST_F(ListViewTest, TheScrollGlidesAndStopsAtBothEnds)
{
    // 30 rows: 300 points of content in 200.
    HandleOf<CountingList> list = NewList(30);
    list->OnWheel(1.0f);
    list->Update(0.017f);
    EXPECT_EQ(list->scroll, 0.0f) << "the top does not move down";
    EXPECT_EQ(list->pendingScroll, 0.0f);

    // One unit of the wheel is worth 10 points and scrolling down is negative. Three units ask for
    // -30, of which the first step covers 30 x 0.017 x 6 = 3.06.
    list->OnWheel(-3.0f);
    list->Update(0.017f);
    EXPECT_FLOAT_EQ(list->scroll, -30.0f * 0.017f * 6.0f);
    Settle(*list);
    EXPECT_NEAR(list->scroll, -30.0f, 0.01f);

    // This asks for 1000 points more, but only 300 - 200 = 100 can be scrolled in all.
    list->OnWheel(-100.0f);
    Settle(*list);
    EXPECT_FLOAT_EQ(list->scroll, -100.0f) << "the content's bottom stops at the list's";
    // The thumb shows the share scrolled: 100 of 300 over a 180-point bar.
    EXPECT_FLOAT_EQ(list->thumb.y, 10.0f + 60.0f);
    // The height is the visible share, 200 of 300 over 180 points, which is 120. With its top at
    // 70 the thumb ends at 190, the lower end of the bar.
    EXPECT_FLOAT_EQ(list->thumb.height, 180.0f * 200.0f / 300.0f);
}

TEST_F(ListViewTest, SelectionByTextKeysAndTouch)
{
    HandleOf<CountingList> list = NewList(4);
    EXPECT_EQ(list->selected, 0);
    EXPECT_EQ(list->GetSelectedText(), WString(u"ab"));

    EXPECT_TRUE(list->SelectItemByText(WString(u"ba"), false));
    EXPECT_EQ(list->selected, 1) << "the first of two equal rows";
    // The request is one row height, 1 x 10, although four rows fit. The limits come in with
    // Update, which has not run here.
    EXPECT_EQ(list->pendingScroll, -10.0f);
    EXPECT_FALSE(list->SelectItemByText(WString(u"aa"), true));
    EXPECT_EQ(list->selected, 1);
    // The search that succeeded passed false and the one that failed passed true; neither sent a
    // notice.
    EXPECT_EQ(list->notices, 0);

    list->SetSelectedIndex(-1, false);
    list->OnKeyDown(40, 0);
    EXPECT_EQ(list->selected, 0) << "Down from no selection";
    list->OnKeyDown(38, 0);
    EXPECT_EQ(list->selected, 0) << "Up on the first row only scrolls";
    // Down from -1 to 0 is the one change so far; Up on row 0 leaves the selection alone and sends
    // nothing.
    EXPECT_EQ(list->notices, 1);

    // Row 2 lies 20 + 2 x 10 below the top.
    list->OnTouchDown({50.0f, 45.0f}, 0);
    // y 45 is 25 below the start of the rows, and 25 / 10 falls in row 2.
    EXPECT_EQ(list->selected, 2);
    EXPECT_EQ(list->notices, 2);
    EXPECT_EQ(list->ItemAt({200.0f, 45.0f}), -1);
}

TEST_F(ListViewTest, RemovingTheSelectedRowSelectsTheNextOrNone)
{
    HandleOf<CountingList> list = New<CountingList>();
    EXPECT_EQ(list->GetSelectedText(), WString()) << "row 0 of none";
    for (const char16_t* name : {u"a", u"b", u"ab"}) {
        list->AddItem(WString(name));
    }
    list->SetSelectedIndex(1, false);
    // The index stays 1, so the row that slides up into it, "ab", becomes the selected one.
    list->RemoveItem(1);
    EXPECT_EQ(list->GetSelectedText(), WString(u"ab"));
    // Now the last row goes and index 1 points past the end: the text is empty and does not fall
    // back to row 0.
    list->RemoveItem(1);
    EXPECT_EQ(list->GetSelectedText(), WString());
    list->RemoveItem(7);
    EXPECT_EQ(list->items.Count(), 1);
}

TEST_F(ListViewTest, EmptyTextsAndEmptyListsAreNoFault)
{
    HandleOf<CountingList> empty = New<CountingList>();
    empty->Update(0.017f);
    empty->AddItem(WString());
    empty->AddItem(WString(u"a"));
    empty->Update(0.017f);
    EXPECT_EQ(empty->items.Count(), 2);
}

TEST_F(ListViewTest, RowsAreClippedToTheListAndTheClipIsRestored)
{
    HandleOf<Game::Control> parent = New<Game::Control>();
    parent->x = 300.0f;
    parent->y = 100.0f;
    HandleOf<CountingList> list = NewList(30);
    list->x = 10.0f;
    // Thirty rows of 10 in 50 points: without the clip most of them would spill over the red page.
    list->listArea.height = 50.0f;
    parent->children.Add(list);
    Renderer::ClipRect before{};
    Renderer::ClipRect after{};
    const platform::PixelImage frame = Draw([&](Renderer& r) {
        r.DrawImageAt(ResourceRef<Image>(), {0, 0, 1024, 768}, Color::Red);
        before = r.GetClipRect();
        parent->Draw(&r);
        after = r.GetClipRect();
    });
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.height, before.height);
    // Inside the list area the white background, below it the red page.
    ExpectPixels(frame, {{330, 130, {255, 255, 255}}, {330, 160, {255, 0, 0}}});
}

} // namespace
