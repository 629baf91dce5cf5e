// QNGUIMANAGER: owns every GUI window and every radio group, creates widgets
// by type code, routes touches to the topmost widget under the finger and
// keeps the buttons held down.
//
// The root window (GUI ID 0) spans the screen in the current scene's GUI
// layer and is the ancestor of every widget. Widget IDs come from
// g_lastGUIID, incremented before use and never reset (the first widget is
// 1; numbering goes on across RemoveAllGUI and restarts); a failed AddGUI
// uses up no ID. Radio group IDs likewise come from g_lastRadioGroupID.
//
// Removing a window destroys its descendants too, but they stay registered,
// detached and without nodes, until RemoveAllGUI: their IDs still answer the
// getters while they neither draw nor take touches. RemoveAllGUI deletes
// every window, the root included, and takes the root's node out of the GUI
// layer; Create then makes a new root in the GUI layer of the scene current
// at that moment.
//
// Touch routing. A touch-began that hits a widget stores its location; a
// pressed button joins the held list and reports "OnButtonDown" once, however
// many fingers press it. A move over a widget that has gone 10 units or more
// (on either axis) from that location releases every held button silently.
// A touch-ended over a widget reports "OnButtonUp" for the held button under
// it and releases every other held button silently; one over empty screen
// changes nothing. The ignore list and the held list hold IDs, so an ID whose
// window is gone is simply skipped.
//
// Windows raise script callbacks as the last thing they do, and the routing
// looks windows up again by ID after every call that may reach the script,
// so the script may remove windows (or all of them) from inside any GUI
// callback. A widget that reports from its frame update does so through
// RaiseAfterUpdate, which holds the call until the whole tree has been
// updated. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/IdTable.h"
#include "core/callback/ScriptCallback.h"
#include "gui/button/RadioGroup.h"
#include "gui/window/GUIWindow.h"

namespace QNGUIMANAGER {

// The widget class a type code selects; any other code makes a plain window
// that keeps the code.
enum EGUIType : int {
    GUI_TYPE_BUTTON = 1,
    GUI_TYPE_CHECK_BUTTON = 2,
    GUI_TYPE_SCROLL_WINDOW = 3,
    GUI_TYPE_PROGRESSBAR = 4,
    GUI_TYPE_TEXTBOX = 5,
    GUI_TYPE_EDITBOX = 6,
    GUI_TYPE_CLIPPING_WINDOW = 7,
    GUI_TYPE_PAGE_VIEW = 8,
    // The radial progress widget (qn_CGUIProgressRadial). Far above the
    // widget codes and the small numbers scripts pass for plain windows, so
    // no script makes one by accident.
    GUI_TYPE_PROGRESS_RADIAL = 1004,
};

// A drag of this many units from the touch-began location cancels the held
// buttons.
constexpr int kButtonCancelDistance = 10;

extern uint32_t g_lastGUIID;
extern QNID::IdTable<qn_CGUIWindow, QNID::NeverReset> g_guiMap;
extern uint32_t g_lastRadioGroupID;
extern QNID::IdTable<qn_CGUIRadioGroup, QNID::NeverReset> g_radioGroupMap;
extern std::vector<uint32_t> g_ignoreTouchList;
extern std::vector<uint32_t> g_touchBeginButtonList;
extern float g_touchBeginX;
extern float g_touchBeginY;

// Makes the root window in the current GUI layer (nothing if one exists).
bool Create();
// Updates the tree from the root, then raises the callbacks held back by
// RaiseAfterUpdate, in the order they came.
void Update(int ms);
// Raises `callback` with a window's ID: at once outside Update, after the
// tree's update inside it, so that the script may remove any window (an
// ancestor still being updated, or every window) from inside the callback.
void RaiseAfterUpdate(QNCALLBACK::ECallback callback, uint32_t id);
// The same with a second argument after the ID.
void RaiseAfterUpdate(QNCALLBACK::ECallback callback, uint32_t id, float value);
void RaiseAfterUpdate(QNCALLBACK::ECallback callback, uint32_t id, int value);
// RemoveAllGUI.
void Destroy();

uint32_t GetEmptyGUIID();
// The new widget's ID, or 0 (and no ID used up) when the parent is missing.
uint32_t AddGUI(int type, uint32_t parentID, const std::string& name);
void RemoveGUI(uint32_t id);
void RemoveAllGUI();
qn_CGUIWindow* GetGUI(uint32_t id);
// The root's name search; 0 without a root.
uint32_t GetGUIID(const std::string& name);
unsigned int GetAliveGUICount();

void AddIgnoreTouchGUI(uint32_t id);
void RemoveIgnoreTouchGUI(uint32_t id);
bool IsIgnoreTouchGUI(uint32_t id);

// Points in GUI layer coordinates. OnTouchBegan returns the window that
// took the touch (null when none did or it is gone by now).
qn_CGUIWindow* OnTouchBegan(float x, float y);
void OnTouchMoved(float x, float y);
void OnTouchEnded(float x, float y);

// Called by a button as it is pressed and released.
void OnTouchBeginButton(uint32_t id);
void OnTouchEndButton(uint32_t id);
// Every held button back up, silently; the held list empties.
void CanceledButtonTouches();

uint32_t GetEmptyRadioGroupID();
uint32_t MakeRadioButtonGroup();
void ReleaseRadioButtonGroup(uint32_t id);
qn_CGUIRadioGroup* GetRadioGroup(uint32_t id);

}  // namespace QNGUIMANAGER
