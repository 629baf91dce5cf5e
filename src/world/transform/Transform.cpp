/*
 * Setters pass a value to the node if there is one, store it and raise isModified, so the same
 * calls serve owners with and without a node. UpdateTransform then turns any number of changes
 * into one OnModifyTransform call.
 */
#include "world/transform/Transform.h"

void qn_CTransform::SetPositionX(float x) {
    if (transformNode) transformNode->setPositionX(x);
    positionX = x;
    isModified = true;
}

void qn_CTransform::SetPositionY(float y) {
    if (transformNode) transformNode->setPositionY(y);
    positionY = y;
    isModified = true;
}

void qn_CTransform::SetPosition(float x, float y) {
    if (transformNode) transformNode->setPosition(x, y);
    positionX = x;
    positionY = y;
    isModified = true;
}

void qn_CTransform::SetScaleX(float s) {
    if (transformNode) transformNode->setScaleX(s);
    scaleX = s;
    isModified = true;
}

void qn_CTransform::SetScaleY(float s) {
    if (transformNode) transformNode->setScaleY(s);
    scaleY = s;
    isModified = true;
}

void qn_CTransform::SetScale(float s) {
    if (transformNode) transformNode->setScale(s);
    scaleX = s;
    scaleY = s;
    isModified = true;
}

void qn_CTransform::SetRotation(float degrees) {
    if (transformNode) transformNode->setRotation(degrees);
    rotation = degrees;
    isModified = true;
}

void qn_CTransform::SetZOrder(int order) {
    if (transformNode) transformNode->setLocalZOrder(order);
    zOrder = order;
    isModified = true;
}

void qn_CTransform::FlipHorizon(bool flip) {
    isFlipHorizon = flip;
    isModified = true;
}

void qn_CTransform::FlipVertical(bool flip) {
    isFlipVertical = flip;
    isModified = true;
}

void qn_CTransform::CreateTransformNode(platform::Node* parent) {
    if (transformNode || !parent) return;
    transformNode = platform::make<platform::Node>();
    // The node is added at order 0 whatever zOrder holds; values set earlier reach it only when
    // their setters are called again.
    parent->addChild(transformNode.get(), 0);
}

void qn_CTransform::DestroyTransformNode() {
    if (!transformNode || !transformNode->getParent()) return;
    // Removal comes first, while the counted reference still keeps the node alive.
    transformNode->removeFromParent(true);
    transformNode = nullptr;
}

void qn_CTransform::UpdateTransform() {
    if (!isModified) return;
    OnModifyTransform();
    // Lowered after the hook, so a setter called inside OnModifyTransform does not trigger another
    // call next time.
    isModified = false;
}
