#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/director/Director.h"
#include "platform/director/Scheduler.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {
uint64_t g_nextArrival = 1;
}

Node::Node() = default;

Node::~Node() {
    for (auto& c : children_) c->parent_ = nullptr;
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : -1);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child == this || child->parent_) return;
    child->tag_ = tag;
    insertChild(child, localZOrder);
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int z) {
    child->localZOrder_ = z;
    child->orderOfArrival_ = g_nextArrival++;
    child->parent_ = this;
    children_.push_back(RefPtr<Node>(child));
    childrenSorted_ = false;
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    localZOrder_ = z;
    if (parent_) parent_->childrenSorted_ = false;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const RefPtr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    RefPtr<Node> keep = *it;  // alive until its exit and clean-up have run
    if (running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(it);
    childrenSorted_ = false;
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<RefPtr<Node>> old;
    old.swap(children_);
    drawOrder_.clear();
    childrenSorted_ = true;
    for (auto& c : old) {
        if (running_) c->onExit();
        if (cleanup) c->cleanup();
        c->parent_ = nullptr;
    }
}

Node* Node::getChildByTag(int tag) const {
    for (auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

const std::vector<RefPtr<Node>>& Node::sortedChildren() {
    if (!childrenSorted_ || drawOrder_.size() != children_.size()) {
        drawOrder_ = children_;
        std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                         [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
                             if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
                             return a->orderOfArrival_ < b->orderOfArrival_;
                         });
        childrenSorted_ = true;
    }
    return drawOrder_;
}

Affine Node::nodeToParentTransform() const {
    float rad = rotation_ * 3.14159265358979f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine m;
    // Clockwise rotation in a y-up space.
    m.a = cs * scaleX_;
    m.b = -sn * scaleX_;
    m.c = sn * scaleY_;
    m.d = cs * scaleY_;
    Vec2 anchor = ignoreAnchor_
                      ? Vec2()
                      : Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
    m.tx = position_.x - (m.a * anchor.x + m.c * anchor.y);
    m.ty = position_.y - (m.b * anchor.x + m.d * anchor.y);
    return m;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return nodeToWorldTransform().inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

void Node::onEnter() {
    running_ = true;
    // Children may be removed by an onEnter further down; walk a copy.
    auto kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
    running_ = false;
    auto kids = children_;
    for (auto& c : kids)
        if (c->running_) c->onExit();
}

void Node::cleanup() {
    Director::instance().scheduler().unscheduleAll(this);
    auto kids = children_;
    for (auto& c : kids) c->cleanup();
}

void Node::scheduleUpdate() {
    Director::instance().scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    Director::instance().scheduler().unscheduleUpdate(this);
}

void Node::addTouchListener(TouchListener* listener) {
    if (!listener) return;
    listener->setOwner(this);
    touchListeners_.push_back(RefPtr<TouchListener>(listener));
}

void Node::removeTouchListener(TouchListener* listener) {
    auto it = std::find_if(touchListeners_.begin(), touchListeners_.end(),
                           [&](const RefPtr<TouchListener>& l) { return l.get() == listener; });
    if (it == touchListeners_.end()) return;
    (*it)->setOwner(nullptr);
    touchListeners_.erase(it);
}

void Node::visit(Renderer& renderer, const RenderState& parent) {
    if (!visible_) return;
    RenderState state;
    state.transform = parent.transform * nodeToParentTransform();
    state.opacity = static_cast<uint8_t>(opacity_ * parent.opacity / 255);
    state.color = Color3B(static_cast<uint8_t>(color_.r * parent.color.r / 255),
                          static_cast<uint8_t>(color_.g * parent.color.g / 255),
                          static_cast<uint8_t>(color_.b * parent.color.b / 255));
    RenderState forChildren = state;
    if (!cascadeOpacity_) forChildren.opacity = 255;
    if (!cascadeColor_) forChildren.color = Color3B();

    const auto& order = sortedChildren();
    size_t i = 0;
    for (; i < order.size() && order[i]->localZOrder_ < 0; ++i) order[i]->visit(renderer, forChildren);
    draw(renderer, state);
    for (; i < order.size(); ++i) order[i]->visit(renderer, forChildren);
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
}

LayerColor::LayerColor(const Color4B& color)
    : LayerColor(color, Director::instance().getWinSize().width, Director::instance().getWinSize().height) {}

LayerColor::LayerColor(const Color4B& color, float width, float height) {
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer, const RenderState& state) {
    const Size& s = getContentSize();
    renderer.drawColorQuad(state.transform, Rect(0, 0, s.width, s.height),
                           Color4B(state.color.r, state.color.g, state.color.b, state.opacity));
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
}

}  // namespace platform
