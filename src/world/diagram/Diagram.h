// qn_CDiagram: a vector drawing surface in the scene graph, one draw node on
// which line segments, rectangle outlines and dotted circle outlines pile up
// in the current colour until cleared. The script reaches diagrams through
// QNDIAGRAMMANAGER; colliders keep one each as their debug outline.
//
// Shapes are drawn in the diagram's own coordinates: moving the diagram
// moves what is already drawn, and a colour or width change only affects
// what is drawn after it.
//
// The diagram holds a counted reference to its draw node (the parent holds
// another), so a parent emptied by a restart or a scene change never leaves
// it dangling: the node then simply shows nowhere until the diagram is
// destroyed. Without a draw node every operation does nothing.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/draw/DrawNode.h"

class qn_CDiagram {
  public:
    virtual ~qn_CDiagram() = default;

    // False, creating nothing, without a parent.
    bool Create(platform::Node* parent);
    // Takes the draw node out of its parent (with clean-up) and forgets it.
    void Destroy();

    void RenderLine(float x1, float y1, float x2, float y2);
    // The outline of a width x height rectangle centred on the origin.
    void RenderRectangle(float width, float height);
    // The outline of a circle about the origin, as dots on whole coordinates.
    void RenderCircle(float radius);
    void Clear();

    void SetLineWidth(float width) { lineWidth = width; }
    void SetColor(float red, float green, float blue, float alpha);
    void SetPosition(float x, float y);
    void SetZOrder(int z);
    int GetZOrder() const { return zOrder; }
    void Show();
    void Hide();
    bool IsShow() const { return isShow; }

    platform::DrawNode* GetNode() const { return shapeNode.get(); }

    // The whole-number points of one octant of the outline of a circle of
    // this radius, from (0, r) on, in the order RenderCircle steps them; each
    // is drawn mirrored into eight dots. None for a radius beyond 16384
    // either way, or not a number.
    static std::vector<std::pair<int, int>> CircleOctant(float radius);

  private:
    float colorR = 1, colorG = 1, colorB = 1, colorA = 1;
    float lineWidth = 1.0f;  // radius of segments and circle dots
    bool isShow = false;
    int32_t zOrder = 0;
    platform::RefPtr<platform::DrawNode> shapeNode;
};
