// Text fields in the default font: line breaking against measured widths,
// alignment in the box, the placeholder, the keyboard focus taken and given
// up by touches in a running scene, and typing through TextInput.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/clip/ClippingNode.h"
#include "platform/director/Director.h"
#include "platform/input/TextInput.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/label/Label.h"
#include "platform/textfield/TextField.h"

using namespace platform;

namespace {

float WidthOf(const std::string& text) {
    return Label::createWithTTF(text, "", 20)->getContentSize().width;
}

bool SameColor(const Color4B& a, const Color4B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "|" : "") + lines[i];
    return out;
}

RefPtr<TextField> Field(float w, float h) {
    RefPtr<TextField> f = TextField::create("Type here", "", 20);
    EXPECT_TRUE(f);
    f->ignoreContentAdaptWithSize(false);
    f->setContentSize(Size(w, h));
    return f;
}

TEST(TextFieldTest, BreaksLinesToTheBoxWidth) {
    struct Case {
        const char* text;
        const char* widthOf;  // the box is as wide as this text measures
        bool anywhere;
        const char* lines;
    };
    const Case cases[] = {
        {"abcdefghij", "abcd", true, "abcd|efgh|ij"},
        {"ab cd ef", "ab cd", true, "ab cd|ef"},            // the spaces at a break are dropped
        {"hello world", "hello wo", false, "hello|world"},  // the word moves down whole
        {"hello world", "hello wo", true, "hello wo|rld"},
        {"abcdefg", "abc", false, "abc|def|g"},  // a word alone on its line is cut
        {"a\n\nb", "abc", false, "a||b"},
        {"ab", "", true, "a|b"},      // a box 0 wide: a character a line
        {"Zoë", "Zo", true, "Zo|ë"},  // never inside a character
    };
    for (const Case& c : cases) {
        RefPtr<TextField> f = Field(*c.widthOf ? WidthOf(c.widthOf) : 0, 100);
        f->setLineBreakWithoutSpaces(c.anywhere);
        f->setString(c.text);
        EXPECT_EQ(Joined(f->lines()), c.lines) << c.text << " in the width of '" << c.widthOf << "'";
        ASSERT_EQ(f->lineLabels().size(), f->lines().size()) << c.text;
        for (size_t i = 0; i < f->lines().size(); ++i)
            EXPECT_EQ(f->lineLabels()[i]->getString(), f->lines()[i]);
    }
}

TEST(TextFieldTest, AdaptingToTheContentSizesTheBoxToTheText) {
    RefPtr<TextField> f = TextField::create("", "", 20);
    ASSERT_TRUE(f);
    f->setString("hello world\nx");
    EXPECT_EQ(Joined(f->lines()), "hello world|x");
    const float two = Label::createWithTTF("hello world\nx", "", 20)->getContentSize().height;
    EXPECT_FLOAT_EQ(f->getContentSize().width, WidthOf("hello world"));
    EXPECT_FLOAT_EQ(f->getContentSize().height, two);
}

TEST(TextFieldTest, PlacesLinesByTheAlignment) {
    const float lw = WidthOf("ab"), lh = Label::createWithTTF("ab", "", 20)->getContentSize().height;
    struct Case {
        TextField::HAlign h;
        TextField::VAlign v;
        float x, y;  // the label's centre
    };
    const Case cases[] = {
        {TextField::HAlign::Left, TextField::VAlign::Top, lw / 2, 100 - lh / 2},
        {TextField::HAlign::Center, TextField::VAlign::Center, 100, 50},
        {TextField::HAlign::Right, TextField::VAlign::Bottom, 200 - lw / 2, lh / 2},
    };
    for (const Case& c : cases) {
        RefPtr<TextField> f = Field(200, 100);
        f->setString("ab");
        f->setTextHorizontalAlignment(c.h);
        f->setTextVerticalAlignment(c.v);
        ASSERT_EQ(f->lineLabels().size(), 1u);
        EXPECT_FLOAT_EQ(f->lineLabels()[0]->getPosition().x, c.x) << static_cast<int>(c.h);
        EXPECT_FLOAT_EQ(f->lineLabels()[0]->getPosition().y, c.y) << static_cast<int>(c.v);
    }
    // Two lines at the bottom: the block sits on the bottom edge, the
    // second line one line skip below the first.
    RefPtr<TextField> f = Field(200, 100);
    f->setTextVerticalAlignment(TextField::VAlign::Bottom);
    f->setString("ab\nab");
    const float block = Label::createWithTTF("ab\nab", "", 20)->getContentSize().height;
    ASSERT_EQ(f->lineLabels().size(), 2u);
    EXPECT_FLOAT_EQ(f->lineLabels()[0]->getPosition().y, block - lh / 2);
    EXPECT_FLOAT_EQ(f->lineLabels()[1]->getPosition().y, lh / 2);
}

TEST(TextFieldTest, ShowsThePlaceholderInGreyOnlyWhileEmpty) {
    RefPtr<TextField> f = Field(200, 100);
    ASSERT_TRUE(f->isShowingPlaceholder());
    EXPECT_EQ(Joined(f->lines()), "Type here");
    EXPECT_TRUE(SameColor(f->lineLabels()[0]->getTextColor(), f->getPlaceholderColor()));
    f->setString("x");
    EXPECT_EQ(Joined(f->lines()), "x");
    EXPECT_TRUE(SameColor(f->lineLabels()[0]->getTextColor(), f->getTextColor()));
    f->setString("");
    EXPECT_EQ(Joined(f->lines()), "Type here");
    EXPECT_FALSE(TextField::create("p", "no-such-font.ttf", 20));
}

class TextFieldFocusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::instance().reset();
        scene = make<Scene>();
        auto* batch = new TouchListenerAllAtOnce();
        batch->onTouchesBegan = [this](const std::vector<Touch*>& ts) {
            for (auto* t : ts) seen.push_back("began " + std::to_string(static_cast<int>(t->location.x)));
        };
        batch->onTouchesEnded = [this](const std::vector<Touch*>& ts) {
            for (auto* t : ts) seen.push_back("ended " + std::to_string(static_cast<int>(t->location.x)));
        };
        scene->addTouchListener(batch);
        holder = new Node();
        scene->addChild(holder);
        // Covers x 200..400 and y 150..250.
        field = Field(200, 100);
        field->setPosition(300, 200);
        holder->addChild(field.get());
        Director::instance().runWithScene(scene.get());
        Director::instance().mainLoop(0.016f);
    }
    void TearDown() override {
        TextInput::instance().setFocus(nullptr);
        Director::instance().reset();
    }
    void Tap(float x, float y) {
        Director::instance().touchDispatcher().dispatch(TouchPhase::Began, {{0, {x, y}}});
        Director::instance().touchDispatcher().dispatch(TouchPhase::Ended, {{0, {x, y}}});
    }

    RefPtr<Scene> scene;
    Node* holder = nullptr;
    RefPtr<TextField> field;
    std::vector<std::string> seen;
};

TEST_F(TextFieldFocusTest, ATouchOnTheFieldTakesTheFocusAndNobodyElseSeesIt) {
    TextInput& input = TextInput::instance();
    Tap(200, 150);  // the corner counts as inside
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(input.isKeyboardOpen());
    EXPECT_TRUE(field->caret()->isVisible());
    EXPECT_TRUE(seen.empty());

    Tap(10, 10);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_FALSE(input.isKeyboardOpen());
    EXPECT_FALSE(field->caret()->isVisible());
    EXPECT_EQ(seen, (std::vector<std::string>{"began 10", "ended 10"}));

    // A hidden ancestor hides the field from touches.
    seen.clear();
    holder->setVisible(false);
    Tap(300, 200);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(seen, (std::vector<std::string>{"began 300", "ended 300"}));

    // Scaled to nothing (as at the start of a grow-in), it covers no point,
    // not even those its box would hold unscaled at the origin.
    seen.clear();
    holder->setVisible(true);
    holder->setScale(0);
    Tap(50, 50);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(seen, (std::vector<std::string>{"began 50", "ended 50"}));
}

TEST_F(TextFieldFocusTest, APartClippedAwayTakesNoTouch) {
    // A clipping ancestor showing only x < 300 of the field (x 200..400), as
    // a scroll view does with a row scrolled half out of view.
    RefPtr<ClippingNode> clip = ClippingNode::create();
    clip->setStencilRect(Rect(0, 0, 300, 640));
    scene->addChild(clip.get());
    field->removeFromParent(false);
    clip->addChild(field.get());
    Tap(350, 200);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(seen, (std::vector<std::string>{"began 350", "ended 350"}));
    Tap(250, 200);
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(TextFieldFocusTest, TypedTextGoesToTheFocusedFieldOnly) {
    TextInput& input = TextInput::instance();
    input.insertText("lost");
    EXPECT_EQ(field->getString(), "");

    Tap(300, 200);
    input.insertText("Zo");
    input.insertText("ë");
    input.deleteBackward();  // the whole two-byte character
    EXPECT_EQ(field->getString(), "Zo");
    input.deleteBackward();
    input.deleteBackward();
    input.deleteBackward();
    EXPECT_EQ(field->getString(), "");
    EXPECT_TRUE(field->isShowingPlaceholder());

    // A line feed ends the typing; what came before it stays.
    input.insertText("ab\ncd");
    EXPECT_EQ(field->getString(), "ab");
    EXPECT_FALSE(field->hasFocus());
    input.insertText("more");
    EXPECT_EQ(field->getString(), "ab");
}

// What a window delivers: SDL text events and the backspace and enter keys.
TEST_F(TextFieldFocusTest, AWindowsTypingEventsEditTheFocusedField) {
    TextInput& input = TextInput::instance();
    auto text = [](const char* t) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, t, sizeof e.text.text - 1);
        return e;
    };
    auto key = [](SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        return e;
    };
    EXPECT_FALSE(input.handleEvent(text("early")));  // no focus, keyboard closed
    Tap(300, 200);
    EXPECT_TRUE(input.handleEvent(text("Hé")));
    EXPECT_TRUE(input.handleEvent(key(SDLK_BACKSPACE)));
    EXPECT_FALSE(input.handleEvent(key(SDLK_a)));  // letters arrive as text events
    EXPECT_TRUE(input.handleEvent(text("i")));
    EXPECT_EQ(field->getString(), "Hi");
    EXPECT_TRUE(input.handleEvent(key(SDLK_KP_ENTER)));
    EXPECT_FALSE(field->hasFocus());
    EXPECT_FALSE(input.handleEvent(text("late")));
    EXPECT_EQ(field->getString(), "Hi");
}

TEST_F(TextFieldFocusTest, TheFocusMovesBetweenFieldsAndLeavesWithTheScene) {
    RefPtr<TextField> other = Field(100, 50);
    other->setPosition(700, 200);
    scene->addChild(other.get());
    Tap(300, 200);
    Tap(700, 200);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_FALSE(field->caret()->isVisible());
    EXPECT_TRUE(other->caret()->isVisible());
    TextInput::instance().insertText("x");
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(other->getString(), "x");

    // Taken out of the running scene: no focus, keyboard closed.
    other->removeFromParent(true);
    EXPECT_EQ(TextInput::instance().focus(), nullptr);
    EXPECT_FALSE(TextInput::instance().isKeyboardOpen());
}

}  // namespace
