/*
 * Wraps a platform clipping node, whose children show only inside a stencil, either an anchored
 * rectangle or an image. Once Destroy has set the node to null, adding children and setting
 * stencils do nothing.
 */
#include "world/effect/ClippingNode.h"

#include "core/system/OS.h"

bool qn_CClippingNode::Create(platform::Node* parent) {
    platform::RefPtr<platform::ClippingNode> node = platform::ClippingNode::create();
    clippingNode = node.get();
    if (parent) parent->addChild(clippingNode, 0);
    return true;
}

void qn_CClippingNode::Destroy() {
    // Without a parent the node is gone with it; either way it is forgotten.
    if (clippingNode && clippingNode->getParent()) clippingNode->removeFromParent(true);
    clippingNode = nullptr;
}

void qn_CClippingNode::AddChild(platform::Node* node) {
    if (clippingNode && node) clippingNode->addChild(node);
}

void qn_CClippingNode::SetStencilRect(float width, float height, float anchorX, float anchorY) {
    if (!clippingNode) return;
    stencilWidth = width;
    stencilHeight = height;
    clippingNode->setContentSize(platform::Size(width, height));
    // Shifts the rectangle so its anchor point lands on the node's origin: 200 x 100 with anchor
    // 0.5, 0.5 spans (-100, -50) to (100, 50).
    const float left = -(width * anchorX), bottom = -(height * anchorY);
    clippingNode->setStencilRect(platform::Rect(left, bottom, width, height));
}

void qn_CClippingNode::SetStencilImage(const char* imageFile) {
    if (!clippingNode) return;
    platform::RefPtr<platform::Sprite> sprite =
        platform::Sprite::createWithFile(OS_GetResourceFilePath(imageFile));
    // A failed load leaves the previous stencil in place.
    if (sprite) clippingNode->setStencilImage(sprite, 0);
}
