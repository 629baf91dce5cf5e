// Script functions of scroll windows and page views. A GUI ID that names no
// window does nothing; a widget of another kind does nothing either, and
// qn_SetScrollSize and qn_ScrollPageView say so in the log. The widget kind
// is told by the type code.
#include "core/system/OS.h"
#include "gui/manager/GUIManager.h"
#include "gui/scroll/PageViewWindow.h"
#include "gui/scroll/ScrollWindow.h"
#include "script/Registry.h"

namespace {
// Takes a window rather than an ID and accepts null, so a caller can pass the result of GetGUI
// straight in or look at it first. The type code and the class must both match.
qn_CGUIScrollWindow* scrollWindow(qn_CGUIWindow* w) {
    if (!w || w->GetGUIType() != QNGUIMANAGER::GUI_TYPE_SCROLL_WINDOW) return nullptr;
    return dynamic_cast<qn_CGUIScrollWindow*>(w);
}
// The counterpart of scrollWindow() for page views, with the same rules for null and for other
// kinds of widget.
qn_CGUIPageView* pageView(qn_CGUIWindow* w) {
    if (!w || w->GetGUIType() != QNGUIMANAGER::GUI_TYPE_PAGE_VIEW) return nullptr;
    return dynamic_cast<qn_CGUIPageView*>(w);
}
}  // namespace

void LuaGlue_SetScrollSize(unsigned int id, float width, float height) {
    // Looked up here rather than inside the helper call, because the helper gives null both for a
    // stale ID and for another kind of widget, and only the second is to be logged.
    qn_CGUIWindow* w = QNGUIMANAGER::GetGUI(id);
    if (!w) return;
    if (qn_CGUIScrollWindow* s = scrollWindow(w))
        s->SetScrollSize(width, height);
    else
        OS_Log("Error [LuaGlue_SetScrollSize] Not ScrollWindow", LOG_COLOR_ERROR);
}
// Needs no separate lookup: a stale ID and another kind of widget are both passed over in silence,
// so one null result covers them. The position is not clamped here.
void LuaGlue_SetScrollPosition(unsigned int id, float position, bool animated) {
    if (qn_CGUIScrollWindow* s = scrollWindow(QNGUIMANAGER::GetGUI(id)))
        s->SetScrollPosition(position, animated);
}

LuaGlueRun LuaGlue_RunScrollWindows() {
    // Static, so the table is built once and its entries stay valid after the function returns.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_SetScrollSize", LuaGlue_SetScrollSize, "id, width, height",
                "Sets the size of a scroll window's content (never smaller than the window), on which its "
                "children are placed from the lower-left corner, and scrolls to the top, reporting the "
                "offset through OnScrollViewDidScroll at once. Another kind of widget logs \"Error "
                "[LuaGlue_SetScrollSize] Not ScrollWindow\"; a stale ID does nothing."),
        QN_GLUE("qn_SetScrollPosition", LuaGlue_SetScrollPosition, "id, offset, animated",
                "Scrolls a scroll window to the content offset: window height - content height shows the "
                "top, 0 the bottom; animated glides there, else it jumps. Reports through "
                "OnScrollViewDidScroll. A stale ID or another kind of widget does nothing."),
    };
    return entries;
}

// The two direction functions share SetScrollDirection, where 1 means vertical and any other code
// horizontal; hence the 0 here and the 1 below.
void LuaGlue_SetPageViewDirectionHorizon(unsigned int id) {
    if (qn_CGUIPageView* p = pageView(QNGUIMANAGER::GetGUI(id))) p->SetScrollDirection(0);
}
void LuaGlue_SetPageViewDirectionVertical(unsigned int id) {
    if (qn_CGUIPageView* p = pageView(QNGUIMANAGER::GetGUI(id))) p->SetScrollDirection(1);
}
// The page number stays counted from 1 here; ScrollPage turns it into the page view's index, so
// page 3 becomes index 2.
void LuaGlue_ScrollPageView(unsigned int id, unsigned int page) {
    qn_CGUIWindow* w = QNGUIMANAGER::GetGUI(id);
    // Returns before the kind is tested, so a script that still holds the ID of a removed window
    // does not fill the log.
    if (!w) return;
    if (qn_CGUIPageView* p = pageView(w))
        p->ScrollPage(page);
    else
        OS_Log("Error [LuaGlue_ScrollPageView] Not PageView", LOG_COLOR_ERROR);
}

LuaGlueRun LuaGlue_RunPageViews() {
    // Holds the page view functions only; the scroll window functions have their own table above,
    // and both follow the same pattern.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_SetPageViewDirectionHorizon", LuaGlue_SetPageViewDirectionHorizon, "id",
                "Lays the page view's pages side by side, turned by dragging left or right (the default). "
                "Anything but a page view (GUI type 8) does nothing."),
        QN_GLUE("qn_SetPageViewDirectionVertical", LuaGlue_SetPageViewDirectionVertical, "id",
                "Stacks the page view's pages, turned by dragging up or down. Anything but a page view (GUI "
                "type 8) does nothing."),
        QN_GLUE("qn_ScrollPageView", LuaGlue_ScrollPageView, "id, page",
                "Turns the page view to the page (1 is the first; 0 or a number past the last goes to the "
                "first or last page), moving there over a short time; OnFinishScrollPageView reports it when "
                "it ends on another page. Another widget logs an error line."),
    };
    return entries;
}
