// qn_CClippingNode: a platform clipping node under a parent, with a
// stencil: a rectangle placed by an anchor, or an image. Used by clipping
// effects and by clipping windows.
#pragma once

#include "platform/clip/ClippingNode.h"

class qn_CClippingNode {
  public:
    virtual ~qn_CClippingNode() = default;

    // Makes the clipping node and adds it to the parent (z-order 0). True.
    bool Create(platform::Node* parent);
    // Removes the node from its parent with clean-up and forgets it.
    void Destroy();
    platform::ClippingNode* GetNode() const { return clippingNode.get(); }
    platform::Node* GetParentNode() const { return clippingNode ? clippingNode->getParent() : nullptr; }
    void AddChild(platform::Node* node);

    // The stencil: a width x height rectangle whose anchor point (0..1 in
    // each direction) sits at the node's origin; the content size follows.
    void SetStencilRect(float width, float height, float anchorX, float anchorY);
    // The stencil: the image file's non-transparent pixels, centred on the
    // node (replaces a rectangle). The stored width and height stay.
    // Nothing when the image cannot be loaded.
    void SetStencilImage(const char* imageFile);
    float GetWidth() const { return stencilWidth; }
    float GetHeight() const { return stencilHeight; }

  private:
    float stencilWidth = 0;
    float stencilHeight = 0;
    // Held as well as by its parent, so a layer emptied or released with its
    // scene leaves the effect's setters working on a detached node.
    platform::RefPtr<platform::ClippingNode> clippingNode;
};
