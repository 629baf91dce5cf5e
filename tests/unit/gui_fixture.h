// A running scene with the GUI manager's root in its GUI layer and the
// script replaced by a recorder, for the GUI tests. Frames are stepped by
// hand: the engine core is not running, so Update() calls the GUI manager
// itself.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "callback_recorder.h"
#include "core/scene/Scene.h"
#include "core/system/Coordinates.h"
#include "gui/manager/GUIManager.h"
#include "platform/director/Director.h"
#include "runtime/scene/SceneEntry.h"

class GUITest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Director::instance().reset();
        QNSCENEMANAGER::g_pCurScene = nullptr;
        g_screenWidth = 1136;
        g_screenHeight = 640;
        QNSCENEENTRY::Install();  // touches reach the script and the GUI
        ASSERT_TRUE(QNSCENEMANAGER::Create());
        platform::Director::instance().mainLoop(1.0f / 60.0f);
        ASSERT_TRUE(QNGUIMANAGER::Create());
        Update();
    }
    void TearDown() override {
        QNGUIMANAGER::RemoveAllGUI();
        QNGUIMANAGER::g_ignoreTouchList.clear();
        QNGUIMANAGER::g_touchBeginButtonList.clear();
        platform::Director::instance().reset();
        QNSCENEMANAGER::g_pCurScene = nullptr;
    }

    void Update() { QNGUIMANAGER::Update(16); }

    // A widget placed and sized, with the change applied.
    uint32_t Add(int type, uint32_t parent, float x, float y, float w, float h,
                 const std::string& name = "w") {
        const uint32_t id = QNGUIMANAGER::AddGUI(type, parent, name);
        qn_CGUIWindow* window = QNGUIMANAGER::GetGUI(id);
        window->SetPositionX(x);
        window->SetPositionY(y);
        window->SetWidth(w);
        window->SetHeight(h);
        Update();
        return id;
    }
    qn_CGUIWindow* Get(uint32_t id) { return QNGUIMANAGER::GetGUI(id); }
    template <typename T>
    T* As(uint32_t id) {
        return dynamic_cast<T*>(QNGUIMANAGER::GetGUI(id));
    }

    CallbackRecorder script;
};
