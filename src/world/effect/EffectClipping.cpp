/*
 * Keeps a counted reference to a clipping node and sets what its children are cut to. A clipping
 * effect calls Create, then SetStencilRect, then hangs its animation under the node.
 */
#include "world/effect/EffectClipping.h"

#include "core/system/OS.h"

bool qn_CClippingNode::Create(platform::Node* parent) {
    clippingNode = platform::ClippingNode::create();
    if (parent) parent->addChild(clippingNode.get(), 0);
    return true;
}

void qn_CClippingNode::Destroy() {
    // Asks the node for its current parent, since an emptied layer may have let it go after
    // Create.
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
    // With width 80, anchorX 1 gives left -80, so the rectangle ends at the origin; anchorX 0
    // starts it there.
    const float left = -(width * anchorX), bottom = -(height * anchorY);
    clippingNode->setStencilRect(platform::Rect(left, bottom, width, height));
}

void qn_CClippingNode::SetStencilImage(const char* imageFile) {
    if (!clippingNode) return;
    platform::RefPtr<platform::Sprite> sprite =
        platform::Sprite::createWithFile(OS_GetResourceFilePath(imageFile));
    if (sprite) clippingNode->setStencilImage(sprite, 0);
}
