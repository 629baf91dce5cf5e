// qn_CGUIPageView: a window that puts each child on a page of its own in a
// page view (pages side by side, or stacked when vertical) that the user
// turns by dragging. qn_CPageViewEx is that page view.
//
// Every child added makes one page the size the window has at that moment,
// in the order added; later size changes do not resize existing pages. A
// child's position is relative to its page, and hit testing does not depend
// on the page in view: a child is hit at its position relative to the page
// view's lower-left corner, the later page winning where pages overlap.
//
// A completed turn to a different page reports "OnFinishScrollPageView"
// with the GUI ID and the new page numbered from 1; a turn that ends on the
// same page reports nothing.
//
// Touches. The page view hears a touch-down before the scene does. It first
// gives the point to the GUI manager's touch-began; over a button or check
// button it then refuses the touch, which goes on to the scene as usual (so
// the button hears its touch-began twice and ignores the second, and keeps
// working: the page does not move). Anything else the page view takes if the
// touch starts inside it, and keeps to itself: neither the script's touch
// callbacks nor the GUI manager's move and end routing see it. A touch it
// refuses for being outside reaches the GUI manager's touch-began twice, the
// second time from the scene. A locked page view refuses every touch.
#pragma once

#include "gui/window/GUIWindow.h"
#include "platform/scroll/PageView.h"

class qn_CPageViewEx : public platform::PageView {
  public:
    void SetGUIID(uint32_t id) { guiID = id; }
    uint32_t GetGUIID() const { return guiID; }
    void Lock() { locked = true; }
    void Unlock() { locked = false; }
    bool IsLock() const { return locked; }
    int GetLastPageIndex() const { return lastPageIndex; }

    // Lays the pages out for the new direction at once.
    void setDirection(Direction d) override;

  protected:
    bool onTouchBegan(platform::Touch* t) override;
    void onTouchMoved(platform::Touch* t) override;
    void onTouchEnded(platform::Touch* t) override;
    void pageTurned() override;

  private:
    uint32_t guiID = 0;
    int lastPageIndex = getCurrentPageIndex();
    bool locked = false;
};

class qn_CGUIPageView : public qn_CGUIWindow {
  public:
    bool Create(uint32_t id, int type) override;
    void Destroy() override;
    void AddChild(qn_CGUIWindow* child) override;
    void Lock() override;
    void Unlock() override;
    void RefreshWindow() override;

    // 1 vertical; anything else horizontal.
    void SetScrollDirection(int code);
    // Turns to page n, counted from 1, over time.
    void ScrollPage(unsigned int n);

    qn_CPageViewEx* GetPageView() const { return pageView.get(); }

  private:
    platform::RefPtr<qn_CPageViewEx> pageView;
};
