/*
 * Owns the GUI windows and radio groups in tables keyed by ID, and routes touches and callbacks
 * for them. Create has to run first: it makes the root, ID 0, under which AddGUI hangs windows and
 * from which updates, hit tests and name searches start. Update walks the tree and holds callbacks
 * reported through RaiseAfterUpdate until the walk is over. Touch handlers find a window by
 * position, while a list of held buttons decides which button-up callbacks are raised and which
 * presses are cancelled.
 */
#include "gui/manager/GUIManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "core/base/DevHooks.h"
#include "core/callback/ScriptCallback.h"
#include "core/scene/Scene.h"
#include "core/system/Coordinates.h"
#include "gui/button/Button.h"
#include "gui/button/CheckButton.h"
#include "gui/clipping/ClippingWindow.h"
#include "gui/editbox/EditBox.h"
#include "gui/progressbar/ProgressRadial.h"
#include "gui/progressbar/Progressbar.h"
#include "gui/scroll/PageViewWindow.h"
#include "gui/scroll/ScrollWindow.h"
#include "gui/textbox/TextBox.h"

namespace QNGUIMANAGER {

uint32_t g_lastGUIID = 0;
QNID::IdTable<qn_CGUIWindow, QNID::NeverReset> g_guiMap(g_lastGUIID);
uint32_t g_lastRadioGroupID = 0;
QNID::IdTable<qn_CGUIRadioGroup, QNID::NeverReset> g_radioGroupMap(g_lastRadioGroupID);
// Holds an ID at most once, since AddIgnoreTouchGUI looks before it adds; one removal is therefore
// enough.
std::vector<uint32_t> g_ignoreTouchList;
// Buttons that reported a press and have not been released or cancelled. IDs rather than pointers,
// so one removed while held is simply not found later.
std::vector<uint32_t> g_touchBeginButtonList;
// Start of the last touch that hit a widget; OnTouchMoved measures from here.
float g_touchBeginX = 0;
float g_touchBeginY = 0;

namespace {

constexpr uint32_t kRootID = 0;

// Callbacks raised during the tree's update, waiting for its end.
bool g_isUpdatingTree = false;
// The arguments are copied into each entry, so an entry does not need the reporting window to
// exist any more.
std::vector<std::function<void()>> g_afterUpdateList;

// A script callback can add or remove windows, which would change the tree under the walk in
// Update.
void RaiseOrHold(std::function<void()> raise) {
    if (g_isUpdatingTree)
        g_afterUpdateList.push_back(std::move(raise));
    else
        raise();
}

std::unique_ptr<qn_CGUIWindow> MakeWindow(int type) {
    // Widget classes still to come make plain windows for now.
    switch (type) {
        case GUI_TYPE_BUTTON:
            return std::make_unique<qn_CGUIButton>();
        case GUI_TYPE_CHECK_BUTTON:
            return std::make_unique<qn_CGUICheckButton>();
        case GUI_TYPE_PROGRESSBAR:
            return std::make_unique<qn_CGUIProgressbar>();
        case GUI_TYPE_TEXTBOX:
            return std::make_unique<qn_CGUITextBox>();
        case GUI_TYPE_EDITBOX:
            return std::make_unique<qn_CGUIEditBox>();
        case GUI_TYPE_SCROLL_WINDOW:
            return std::make_unique<qn_CGUIScrollWindow>();
        case GUI_TYPE_PAGE_VIEW:
            return std::make_unique<qn_CGUIPageView>();
        case GUI_TYPE_CLIPPING_WINDOW:
            return std::make_unique<qn_CGUIClippingWindow>();
        case GUI_TYPE_PROGRESS_RADIAL:
            return std::make_unique<qn_CGUIProgressRadial>();
        default:
            // Type 0 is the ordinary plain window, so it is not reported as unknown.
            if (type != 0) QNDEV::UnknownCode(type, "no widget type (1 to 8, 1004), a plain window is made");
            return std::make_unique<qn_CGUIWindow>();
    }
}

bool Contains(const std::vector<uint32_t>& list, uint32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The widget under (x, y), 0 for none (or without a root).
uint32_t HitTest(float x, float y) {
    qn_CGUIWindow* root = g_guiMap.Find(kRootID);
    return root ? root->GetGUIIDByPosition(x, y, true) : 0;
}

}  // namespace

bool Create() {
    // A second call keeps the existing root and everything under it.
    if (g_guiMap.Find(kRootID)) return true;
    auto root = std::make_unique<qn_CGUIWindow>();
    root->Create(kRootID, 0);
    // Without a GUI layer the root is still made and entered in the table, only with no parent
    // node.
    if (platform::Node* layer = QNSCENEMANAGER::GetGUILayerNode()) layer->addChild(root->GetNode());
    root->SetPositionX(0);
    root->SetPositionY(0);
    root->SetWidth(static_cast<float>(g_screenWidth));
    root->SetHeight(static_cast<float>(g_screenHeight));
    root->HideDefaultOutline();
    g_guiMap.Insert(kRootID, std::move(root));
    return true;
}

void Update(int ms) {
    g_isUpdatingTree = true;
    if (qn_CGUIWindow* root = g_guiMap.Find(kRootID)) root->Update(ms);
    g_isUpdatingTree = false;
    // Taken first: a callback may reach a window that reports again, which
    // is raised at once now that the walk is over.
    std::vector<std::function<void()>> pending;
    pending.swap(g_afterUpdateList);
    // Runs in the order the callbacks were reported.
    for (const auto& raise : pending) raise();
}

void RaiseAfterUpdate(QNCALLBACK::ECallback callback, uint32_t id) {
    RaiseOrHold([callback, id] { QNCALLBACK::Raise(callback, id); });
}

void RaiseAfterUpdate(QNCALLBACK::ECallback callback, uint32_t id, float value) {
    RaiseOrHold([callback, id, value] { QNCALLBACK::Raise(callback, id, value); });
}

void RaiseAfterUpdate(QNCALLBACK::ECallback callback, uint32_t id, int value) {
    RaiseOrHold([callback, id, value] { QNCALLBACK::Raise(callback, id, value); });
}

void Destroy() {
    RemoveAllGUI();
}

uint32_t GetEmptyGUIID() {
    return g_guiMap.NextId();
}

uint32_t AddGUI(int type, uint32_t parentID, const std::string& name) {
    qn_CGUIWindow* parent = GetGUI(parentID);
    // Checked before an ID is taken or a window made, so a bad parent changes nothing. 0 can stand
    // for failure because it is the root's ID.
    if (!parent) return 0;
    std::unique_ptr<qn_CGUIWindow> owned = MakeWindow(type);
    qn_CGUIWindow* window = owned.get();
    const uint32_t id = GetEmptyGUIID();
    // Entered before Create, so a lookup of the new ID already finds the window. Moving the
    // pointer does not move the object, and window stays usable.
    g_guiMap.Insert(id, std::move(owned));
    // The result is not used: an edit box whose field cannot be made stays in the tree as a plain
    // window.
    window->Create(id, type);
    window->SetGUIName(name);
    parent->AddChild(window);
    return id;
}

void RemoveGUI(uint32_t id) {
    qn_CGUIWindow* window = g_guiMap.Find(id);
    if (!window) return;
    // Destroy runs while the window is still in the table; after Erase the pointer must not be
    // used.
    window->Destroy();
    g_guiMap.Erase(id);
}

void RemoveAllGUI() {
    // Highest ID first: children before their parents, so each parent is
    // empty when its turn comes. The root goes last, node and all.
    std::vector<uint32_t> ids;
    ids.reserve(g_guiMap.Size());
    // IDs are copied out first because the loop below erases entries. With 0, 1, 2 and 5 alive the
    // order is 5, 2, 1, 0, and each is looked up again in case an earlier Destroy removed it.
    g_guiMap.ForEach([&](uint32_t id, qn_CGUIWindow&) { ids.push_back(id); });
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (qn_CGUIWindow* window = g_guiMap.Find(*it)) window->Destroy();
        g_guiMap.Erase(*it);
    }
    g_guiMap.Clear();
}

qn_CGUIWindow* GetGUI(uint32_t id) {
    return g_guiMap.Find(id);
}

uint32_t GetGUIID(const std::string& name) {
    qn_CGUIWindow* root = g_guiMap.Find(kRootID);
    return root ? root->GetGUIIDByName(name) : 0;
}

unsigned int GetAliveGUICount() {
    // The root is in the table too and is counted.
    return static_cast<unsigned int>(g_guiMap.Size());
}

void AddIgnoreTouchGUI(uint32_t id) {
    if (!Contains(g_ignoreTouchList, id)) g_ignoreTouchList.push_back(id);
}

void RemoveIgnoreTouchGUI(uint32_t id) {
    auto it = std::find(g_ignoreTouchList.begin(), g_ignoreTouchList.end(), id);
    if (it != g_ignoreTouchList.end()) g_ignoreTouchList.erase(it);
}

bool IsIgnoreTouchGUI(uint32_t id) {
    return Contains(g_ignoreTouchList, id);
}

qn_CGUIWindow* OnTouchBegan(float x, float y) {
    const uint32_t id = HitTest(x, y);
    // 0 is also the root's ID, so a touch that reaches only the root counts as a miss and leaves
    // the stored start point unchanged.
    if (id == 0) return nullptr;
    if (qn_CGUIWindow* window = g_guiMap.Find(id)) window->TouchBegan(x, y);
    g_touchBeginX = x;
    g_touchBeginY = y;
    // The script may have removed the window from inside its callback.
    return g_guiMap.Find(id);
}

void OnTouchMoved(float x, float y) {
    // Hit-tested afresh, so the move goes to the widget now under the touch, which need not be the
    // one it began on.
    const uint32_t id = HitTest(x, y);
    if (id == 0) return;
    if (qn_CGUIWindow* window = g_guiMap.Find(id)) window->TouchMoved(x, y);
    if (g_touchBeginButtonList.empty()) return;
    // Whole units: a difference of 9.9 stays under the limit. Compared as
    // floats, which is the same test without converting huge values.
    const float dx = std::fabs(x - g_touchBeginX), dy = std::fabs(y - g_touchBeginY);
    // One axis is enough, and a distance equal to the limit already cancels.
    if (dx >= kButtonCancelDistance || dy >= kButtonCancelDistance) CanceledButtonTouches();
}

void OnTouchEnded(float x, float y) {
    const uint32_t id = HitTest(x, y);
    if (id == 0) return;
    if (qn_CGUIWindow* window = g_guiMap.Find(id)) window->TouchEnded(x, y);
    // Tested after TouchEnded: a button released through OnTouchEndButton is off the list by now,
    // and what remains belongs to others. With 4 and 9 held, releasing 4 leaves 9, which is
    // cancelled.
    if (!Contains(g_touchBeginButtonList, id)) CanceledButtonTouches();
}

void OnTouchBeginButton(uint32_t id) {
    if (Contains(g_touchBeginButtonList, id)) return;
    // Listed before the callback, so a repeated report from inside it raises no second
    // button-down.
    g_touchBeginButtonList.push_back(id);
    QNCALLBACK::Raise(QNCALLBACK::OnButtonDown, id);
}

void OnTouchEndButton(uint32_t id) {
    auto it = std::find(g_touchBeginButtonList.begin(), g_touchBeginButtonList.end(), id);
    if (it == g_touchBeginButtonList.end()) return;
    // Erased before the callback, which may change the list and make the iterator invalid. A
    // nested call for the same ID then finds nothing and raises no second button-up.
    g_touchBeginButtonList.erase(it);
    QNCALLBACK::Raise(QNCALLBACK::OnButtonUp, id);
}

void CanceledButtonTouches() {
    // Taken first: nothing a button does on the way up can add to the list
    // being walked.
    std::vector<uint32_t> held;
    held.swap(g_touchBeginButtonList);
    // An ID whose window is gone gives null, which the cast passes through, so it is skipped.
    for (uint32_t id : held)
        if (auto* button = dynamic_cast<qn_CGUIButton*>(g_guiMap.Find(id))) button->TouchCanceled();
}

uint32_t GetEmptyRadioGroupID() {
    return g_radioGroupMap.NextId();
}

uint32_t MakeRadioButtonGroup() {
    // Groups have their own counter and table, so a group and a window can carry the same number.
    const uint32_t id = GetEmptyRadioGroupID();
    auto group = std::make_unique<qn_CGUIRadioGroup>();
    group->Create(id);
    g_radioGroupMap.Insert(id, std::move(group));
    return id;
}

void ReleaseRadioButtonGroup(uint32_t id) {
    qn_CGUIRadioGroup* group = g_radioGroupMap.Find(id);
    if (!group) return;
    group->Destroy();
    g_radioGroupMap.Erase(id);
}

qn_CGUIRadioGroup* GetRadioGroup(uint32_t id) {
    return g_radioGroupMap.Find(id);
}

}  // namespace QNGUIMANAGER
