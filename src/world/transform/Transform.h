// qn_CTransform: the 2D transform shared by actors, GUI windows and image
// numbers.
//
// It keeps one copy of position, scale, rotation, z-order and the two flips,
// and remembers that something changed since the last UpdateTransform. Two
// styles work side by side:
//  - immediate: the owner makes the transform node (CreateTransformNode) and
//    every setter forwards its value to that node at once;
//  - deferred: the owner keeps its own nodes and never makes one; setters
//    only store and mark, and the owner's per-frame UpdateTransform calls
//    OnModifyTransform once when anything changed.
// Getters return the stored values, never the node's. Flips only store and
// mark: derived classes apply them. The node is held by a counted reference
// as well as by its parent, so a cleared layer never leaves it dangling; the
// owner calls DestroyTransformNode before deleting the object.
#pragma once

#include "platform/scene/Node.h"

class qn_CTransform {
  public:
    virtual ~qn_CTransform() = default;

    virtual void SetPositionX(float x);
    virtual void SetPositionY(float y);
    virtual void SetPosition(float x, float y);
    virtual void SetScaleX(float s);
    virtual void SetScaleY(float s);
    virtual void SetScale(float s);
    virtual void SetRotation(float degrees);
    virtual void SetZOrder(int order);
    virtual void OnModifyTransform() {}

    float GetPositionX() const { return positionX; }
    float GetPositionY() const { return positionY; }
    float GetScaleX() const { return scaleX; }
    float GetScaleY() const { return scaleY; }
    float GetRotation() const { return rotation; }
    int GetZOrder() const { return zOrder; }

    void FlipHorizon(bool flip);
    void FlipVertical(bool flip);

    platform::Node* GetTransformNodePtr() const { return transformNode.get(); }
    // Nothing when a node exists already or the parent is none; the new node
    // keeps the platform's defaults (the stored values are not pushed).
    void CreateTransformNode(platform::Node* parent);
    // Removes the node from its parent with clean-up and forgets it; a node
    // without a parent stays as it is.
    void DestroyTransformNode();
    void UpdateTransform();

  protected:
    float positionX = 0;
    float positionY = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0;
    int zOrder = 0;
    bool isFlipHorizon = false;
    bool isFlipVertical = false;
    bool isModified = false;
    platform::RefPtr<platform::Node> transformNode;
};
