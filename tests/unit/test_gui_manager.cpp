// The GUI manager's touch routing when the script changes the GUI from
// inside a GUI callback, held buttons whose windows are gone, and the root
// window across scene changes and repeated clears.
#include <gtest/gtest.h>

#include "gui/button/CheckButton.h"
#include "gui_fixture.h"

namespace {

class GUIManagerTest : public GUITest {};

TEST_F(GUIManagerTest, TheTypeCodePicksTheClassAndIsKeptAsGiven) {
    struct Case {
        int type;
        // A check button is also a button, so code 2 sets both. Codes outside the known ones give
        // a plain window but are stored unchanged.
        bool button, check;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}, {9, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        const uint32_t id = QNGUIMANAGER::AddGUI(c.type, 0, "t");
        EXPECT_EQ(Get(id)->GetGUIType(), c.type);
        EXPECT_EQ(As<qn_CGUIButton>(id) != nullptr, c.button) << c.type;
        EXPECT_EQ(As<qn_CGUICheckButton>(id) != nullptr, c.check) << c.type;
    }
}

TEST_F(GUIManagerTest, TheScriptMayRemoveWindowsFromInsideEveryGUICallback) {
    struct Case {
        const char* what;
        QNCALLBACK::ECallback when;
        bool removeAll;  // else only the window the callback names
    } cases[] = {
        {"button down, removed", QNCALLBACK::OnButtonDown, false},
        {"button down, all removed", QNCALLBACK::OnButtonDown, true},
        {"button up, removed", QNCALLBACK::OnButtonUp, false},
        {"button up, all removed", QNCALLBACK::OnButtonUp, true},
        {"window touch began, removed", QNCALLBACK::OnTouchBeganGUI, false},
        {"window touch moved, all removed", QNCALLBACK::OnTouchMovedGUI, true},
        {"window touch ended, removed", QNCALLBACK::OnTouchEndedGUI, false},
        {"check button, all removed", QNCALLBACK::OnCheckButton, true},
        {"check button, removed", QNCALLBACK::OnCheckButton, false},
    };
    for (const Case& c : cases) {
        // Starts the row from an empty GUI with a new root, whatever the callback of the row
        // before removed.
        QNGUIMANAGER::RemoveAllGUI();
        QNGUIMANAGER::Create();
        // The callback decides the kind of window: 2 is a check button, 1 a button and 0 a plain
        // window, which is the one that gets the touch calls for windows.
        const int type = c.when == QNCALLBACK::OnCheckButton                                      ? 2
                         : c.when == QNCALLBACK::OnButtonDown || c.when == QNCALLBACK::OnButtonUp ? 1
                                                                                                  : 0;
        const uint32_t id = Add(type, 0, 100, 100, 100, 100);
        bool fired = false;
        // Captures the locals of this row by reference, so it must be taken off again before the
        // row ends.
        script.onCall = [&](QNCALLBACK::ECallback cb, const std::vector<std::string>& args) {
            // Acts on the first matching call only, so a removal is not repeated by a later
            // callback.
            if (cb != c.when || fired) return;
            fired = true;
            EXPECT_EQ(args.at(0), std::to_string(id)) << c.what;
            if (c.removeAll) {
                QNGUIMANAGER::RemoveAllGUI();
                // The root is made again inside the callback, so the routing continues in a GUI
                // that has a root but none of the old windows.
                QNGUIMANAGER::Create();
            } else {
                QNGUIMANAGER::RemoveGUI(id);
            }
        };
        qn_CGUIWindow* took = QNGUIMANAGER::OnTouchBegan(150, 150);
        if (c.when == QNCALLBACK::OnButtonDown || c.when == QNCALLBACK::OnTouchBeganGUI)
            EXPECT_EQ(took, nullptr) << c.what << ": the window is gone by the time the routing returns";
        // Sent even when the press already removed the window: the rest of the gesture has to pass
        // without touching it.
        QNGUIMANAGER::OnTouchMoved(151, 151);
        QNGUIMANAGER::OnTouchEnded(151, 151);
        EXPECT_TRUE(fired) << c.what;
        EXPECT_EQ(QNGUIMANAGER::GetGUI(id), nullptr) << c.what;
        // An update must also get through after windows vanished in the middle of a touch.
        Update();
        // The function refers to id, fired and c, which end with this row.
        script.onCall = nullptr;
        script.Take();
    }
}

TEST_F(GUIManagerTest, HeldButtonsWhoseWindowsAreGoneAreSkipped) {
    const uint32_t a = Add(1, 0, 0, 0, 100, 100);
    const uint32_t b = Add(1, 0, 200, 0, 100, 100);
    const uint32_t other = Add(0, 0, 400, 0, 100, 100);
    QNGUIMANAGER::OnTouchBegan(50, 50);
    // A second press without a release in between leaves both buttons held.
    QNGUIMANAGER::OnTouchBegan(250, 50);
    EXPECT_EQ(script.Take(),
              "OnButtonDown(" + std::to_string(a) + ") OnButtonDown(" + std::to_string(b) + ")");
    QNGUIMANAGER::RemoveGUI(a);
    QNGUIMANAGER::OnTouchEnded(450, 50);  // over another widget: every held button pops up
    // The held button b pops up without an OnButtonUp of its own, because the release was over
    // another widget. The removed button is passed over silently.
    EXPECT_EQ(script.Take(), "OnTouchEndedGUI(" + std::to_string(other) + ")");
    EXPECT_TRUE(QNGUIMANAGER::g_touchBeginButtonList.empty());
    EXPECT_FALSE(As<qn_CGUIButton>(b)->IsPressed());
}

TEST_F(GUIManagerTest, TheRootLivesInTheGUILayerOfTheSceneCurrentWhenItIsMade) {
    for (int i = 0; i < 3; ++i) {
        QNGUIMANAGER::RemoveAllGUI();
        // Create() follows each clear, so a root left behind would show as a second child of the
        // layer.
        QNGUIMANAGER::Create();
    }
    EXPECT_EQ(QNSCENEMANAGER::GetGUILayerNode()->childCount(), 1u) << "old roots do not pile up";

    platform::Node* oldLayer = QNSCENEMANAGER::GetGUILayerNode();
    QNSCENEMANAGER::ReplaceScene(0, 0);
    // The scene has already changed here, so the old root must be taken out of the layer it was
    // put in, not out of the current one.
    QNGUIMANAGER::RemoveAllGUI();
    QNGUIMANAGER::Create();
    EXPECT_EQ(Get(0)->GetNode()->getParent(), QNSCENEMANAGER::GetGUILayerNode());
    EXPECT_NE(QNSCENEMANAGER::GetGUILayerNode(), oldLayer);
    EXPECT_EQ(oldLayer->childCount(), 0u);

    QNGUIMANAGER::RemoveGUI(0);
    // With the root gone there is no parent to attach to, and 0 is returned for the failure.
    EXPECT_EQ(QNGUIMANAGER::AddGUI(0, 0, "x"), 0u) << "no root, no parent 0";
    EXPECT_EQ(QNGUIMANAGER::OnTouchBegan(10, 10), nullptr);
    QNGUIMANAGER::OnTouchEnded(10, 10);
    Update();
    // Neither the failed add nor the touches may bring a root back.
    EXPECT_EQ(QNSCENEMANAGER::GetGUILayerNode()->childCount(), 0u);
}

}  // namespace
