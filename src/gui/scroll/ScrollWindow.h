// qn_CGUIScrollWindow: a window whose children sit on a content area seen
// through a vertically scrolling view the size of the window.
//
// The children's nodes live in the scroll view's container, so a child's
// position is relative to the content's lower-left corner. The content is
// never smaller than the view: every refresh (a change of the scroll size,
// or of the window's position, size, scale, rotation or flip, applied at
// the next update) grows the stored content size to the view if needed and
// scrolls back to the top, offset (0, view height - content height).
//
// Every setting of the offset (a drag, its inertia and spring back, a
// refresh, SetScrollPosition) reports "OnScrollViewDidScroll" with the GUI
// ID and the offset's y; from inside the GUI's frame update the report waits
// for the end of the tree's update.
//
// Hit testing maps the touch through the offset, so children are hit where
// they show; a point outside the window's (unscaled) rectangle hits nothing
// of it, so children scrolled out of view cannot be touched. The scroll view
// claims the touches it drags but lets them through to the scene, so the
// script and the children still hear them; a drag of 10 units releases a
// held button, as anywhere else. A locked window cannot be dragged.
#pragma once

#include "gui/window/GUIWindow.h"
#include "platform/scroll/ScrollView.h"

class qn_CGUIScrollWindow : public qn_CGUIWindow, public platform::ScrollViewDelegate {
  public:
    bool Create(uint32_t id, int type) override;
    void Destroy() override;
    void AddChild(qn_CGUIWindow* child) override;
    void Lock() override;
    void Unlock() override;
    uint32_t GetGUIIDByPosition(float x, float y, bool honourIgnoreList) override;
    void RefreshWindow() override;
    // The scroll view's report of a new offset.
    void scrollViewDidScroll(platform::ScrollView* view) override;

    void SetScrollSize(float w, float h);
    // The raw content offset: view height - content height shows the top of
    // the content, 0 its bottom.
    void SetScrollPosition(float position, bool animated);

    float GetScrollWidth() const { return scrollWidth; }
    float GetScrollHeight() const { return scrollHeight; }
    platform::ScrollView* GetScrollView() const { return scrollView.get(); }
    platform::Node* GetScrollContainer() const { return scrollContainer.get(); }

  private:
    platform::RefPtr<platform::ScrollView> scrollView;
    platform::RefPtr<platform::Layer> scrollContainer;
    int scrollDirection = 0;  // 0: vertical
    float scrollWidth = 0, scrollHeight = 0;
    float viewWidth = 100.0f, viewHeight = 100.0f;
};
