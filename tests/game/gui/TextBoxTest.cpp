// The text box as key sequences: the alphabet and the length limit, the
// signed selection with Shift, word jumps with Ctrl, double taps, deleting
// and scrolling.
#include "GuiTest.h"

#include "framework/core/New.h"
#include "framework/main/GameInput.h"
#include "gui/TextBox.h"

#include <gtest/gtest.h>

namespace {

// These are the virtual-key codes that OnKeyDown receives; the two modifiers also serve as indexes
// into gKeyStates.
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kBackspace = 8;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kRight = 39;

// One input: typed characters, a key with its modifiers, or a double tap at
// a pointer x.
struct Step {
    enum Kind { Type, Key, DoubleTap } kind;
    std::u16string text;
    int key = 0;
    bool shift = false;
    bool ctrl = false;
    float x = 0.0f;
};

Step Type(std::u16string text)
{
    // The fields left out keep their defaults, so a typed step carries no key, modifier or
    // position.
    return {Step::Type, std::move(text)};
}
Step Key(int key, bool shift = false, bool ctrl = false)
{
    return {Step::Key, u"", key, shift, ctrl};
}
Step Tap(float x)
{
    return {Step::DoubleTap, u"", 0, false, false, x};
}

class TextBoxTest : public guitest::GuiTest {
protected:
    void TearDown() override
    {
        // The key states are global, and a Shift or Ctrl left down would change what the keys do
        // in the next test.
        ClearKeyStates();
        GuiTest::TearDown();
    }

    static void Apply(Game::TextBox& box, const Step& step)
    {
        switch (step.kind) {
        case Step::Type:
            // The box receives text one character at a time, so the alphabet and the length limit
            // are applied to each character on its own.
            for (char16_t c : step.text) {
                box.OnChar(c, 0);
            }
            break;
        case Step::Key:
            // The modifiers do not come with the call: the box looks them up in gKeyStates, so
            // they must be set before OnKeyDown. They are cleared afterwards so that the next step
            // starts without them.
            gKeyStates[kShift] = step.shift ? 1 : 0;
            gKeyStates[kControl] = step.ctrl ? 1 : 0;
            box.OnKeyDown(step.key, 0);
            ClearKeyStates();
            break;
        case Step::DoubleTap:
            // The double tap follows a full press and release at the same point, so the box meets
            // it with the caret already moved by the press.
            box.OnTouchDown({step.x, 10.0f}, 0);
            box.OnTouchUp({step.x, 10.0f}, 0);
            box.OnDoubleTap({step.x, 10.0f});
            break;
        }
    }
};

// Carries the change delegate's count.
class CountingBox : public Game::TextBox {
public:
    CountingBox() { onChange = Delegate(ownIndex, &CountingBox::Changed); }
    void Changed(Handle) { ++changes; }
    int changes = 0;
};

TEST_F(TextBoxTest, KeySequences)
{
    struct Case {
        const char* what;
        std::u16string start; // set with the caret at its end
        std::vector<Step> steps;
        std::u16string text;
        // The selection is movingEnd - anchor: Shift+Home from 3 gives 0 - 3 = -3, Shift+End from
        // 0 gives 2. Without a selection both ends are equal.
        int anchor, movingEnd, selection;
    };
    // This is exactly the limit, so a thirteenth letter is dropped. With three letters selected
    // one can still be typed, as they go first: 12 - 3 + 1 = 10.
    const std::u16string twelve = u"abababababab";
    // For the plain Left out of a selection, the anchor is at 1 and the moving end at 4; the caret
    // goes to 4 - 1 = 3 and not to the start of the selection.
    const Case cases[] = {
        {"a space on an empty box", u"", {Type(u" ")}, u"", 0, 0, 0},
        {"a space first once there is text",
         u"",
         {Type(u"a"), Key(kHome), Type(u" ")},
         u" a",
         1,
         1,
         0},
        {"twelve at most", u"", {Type(twelve + u"a")}, twelve, 12, 12, 0},
        {"a selection makes room",
         u"",
         {Type(twelve), Key(kLeft, true), Key(kLeft, true), Key(kLeft, true), Type(u"W")},
         u"ababababaW",
         10,
         10,
         0},
        {"letters of other alphabets and punctuation",
         u"",
         {Type(u"\u00e9\u00df-.\u0661\u0416")},
         u"",
         0,
         0,
         0},
        {"digits and underscores", u"", {Type(u"_09Az")}, u"_09Az", 5, 5, 0},
        {"Shift+Home selects backwards", u"aba", {Key(kHome, true)}, u"aba", 3, 0, -3},
        {"typing replaces it", u"aba", {Key(kHome, true), Type(u"W")}, u"W", 1, 1, 0},
        {"Left leaves a selection from its moving end",
         u"ababab",
         {Key(kHome), Key(kRight), Key(kRight, true), Key(kRight, true), Key(kRight, true),
          Key(kLeft)},
         u"ababab",
         3,
         3,
         0},
        {"Ctrl+Right passes punctuation",
         u"ab, ab",
         {Key(kHome), Key(kRight, false, true)},
         u"ab, ab",
         4,
         4,
         0},
        {"Ctrl+Left takes end punctuation as a word",
         u"aba ...",
         {Key(kLeft, false, true)},
         u"aba ...",
         4,
         4,
         0},
        {"Ctrl+Left through a hyphen", u"ab-ab", {Key(kLeft, false, true)}, u"ab-ab", 0, 0, 0},
        {"Shift+End after Home", u"ab", {Key(kHome), Key(kEnd, true)}, u"ab", 0, 2, 2},
        {"Backspace over a selection",
         u"abab",
         {Key(kLeft, true), Key(kBackspace)},
         u"aba",
         3,
         3,
         0},
        // "aba  bab" is 36 points wide, centred in 200: the tap at 90 falls
        // between the second and third letters.
        {"a double tap takes the word and one blank",
         u"aba  bab",
         {Tap(90.0f)},
         u"aba  bab",
         0,
         4,
         4},
    };
    for (const Case& c : cases) {
        HandleOf<Game::TextBox> box = New<Game::TextBox>();
        // The width matters to the double tap: the text starts at (200 - 36) / 2 = 82, so 90 is 8
        // points in, past the middle of the second letter, which runs from 5 to 10.
        box->w = 200.0f;
        box->h = 40.0f;
        box->SetText(WString(c.start.c_str()));
        // The caret is put at the end by hand, with both ends equal, so that each case starts
        // without a selection whatever SetText leaves behind.
        box->anchor = box->movingEnd = box->text.Length();
        for (const Step& step : c.steps) {
            Apply(*box, step);
        }
        // The text is compared by its stated length, so a wrong length shows even if the
        // characters agree.
        EXPECT_EQ(std::u16string(box->GetText().Chars(), box->GetText().Length()), c.text)
            << c.what;
        EXPECT_EQ(box->anchor, c.anchor) << c.what;
        EXPECT_EQ(box->movingEnd, c.movingEnd) << c.what;
        EXPECT_EQ(box->selectionLength, c.selection) << c.what;
    }
}

TEST_F(TextBoxTest, BackspaceAtTheStartChangesNothingButStillTellsTheOwner)
{
    HandleOf<CountingBox> box = New<CountingBox>();
    box->OnChar('a', 0);
    Apply(*box, Key(kHome));
    // The count is taken after typing and Home, so only the Backspace can add to it.
    const int before = box->changes;
    box->OnKeyDown(kBackspace, 0);
    EXPECT_EQ(box->GetText(), WString(u"a"));
    EXPECT_EQ(box->changes, before + 1);
}

TEST_F(TextBoxTest, TheMovingEndStaysInViewAndTheScrollReturnsAtTheStart)
{
    HandleOf<Game::TextBox> box = New<Game::TextBox>();
    box->w = 20.0f;
    box->OnChar('a', 0);
    for (int i = 0; i < 5; ++i) {
        box->OnChar('b', 0);
    }
    // Typing moves the caret, and Update brings it into view, so the scroll is checked after a
    // step: 20 - 30 = -10.
    box->Update(0.017f);
    // The end of 30 points of text at the right edge, 20.
    EXPECT_EQ(box->scroll, -10);
    EXPECT_EQ(box->GetCaretX(box->movingEnd), 20.0f);
    Apply(*box, Key(kHome));
    box->Update(0.017f);
    EXPECT_EQ(box->scroll, 0);
}

TEST_F(TextBoxTest, EveryKeyGoesOnToTheKeyDelegate)
{
    HandleOf<Game::TextBox> box = New<Game::TextBox>();
    HandleOf<flowtest::Block> dialog = New<flowtest::Block>("dialog");
    box->keyDelegate = Game::KeyDelegate(dialog.Index(), &flowtest::Block::OnKeyDown);
    // Home is a key the box acts on itself, and it is passed on all the same, in the order of the
    // presses.
    box->OnKeyDown(kHome, 0);
    box->OnKeyDown(13, 0);
    EXPECT_EQ(flowtest::events, (std::vector<std::string>{"dialog key 36", "dialog key 13"}));
}

} // namespace
