#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/action/ActionManager.h"
#include "platform/director/Director.h"
#include "platform/director/Scheduler.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {
uint64_t g_nextArrival = 1;
uint64_t g_nextWorldStamp = 1;

bool drawsBefore(const RefPtr<Node>& a, const RefPtr<Node>& b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->orderOfArrival() < b->orderOfArrival();
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // Only a node outside every tree is destroyed, so it is normally not
    // running. One that is (entered by hand, or at process exit) leaves its
    // listeners without an owner, which the dispatcher then drops; it does
    // not reach the dispatcher from here, which may be gone already.
    for (auto& l : touchListeners_) l->setOwner(nullptr);
    for (auto& c : children_)
        if (c) c->parent_ = nullptr;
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
    child->worldDirty_ = true;
    if (walking_ == 0) {
        // Empty slots at the end are closed up at once (each only once), so
        // the common case below looks at a real child.
        while (!children_.empty() && !children_.back()) {
            children_.pop_back();
            --holes_;
        }
    }
    const bool atEnd = children_.empty() || (children_.back() && children_.back()->localZOrder_ <= z);
    if (atEnd || unsorted_ || walking_ > 0) {
        // During a walk nothing moves; the children are re-sorted afterwards.
        if (!atEnd) unsorted_ = true;
        child->indexInParent_ = children_.size();
        children_.push_back(RefPtr<Node>(child));
        return;
    }
    // Lower z than the last child: after every child of lower or equal z.
    tidyChildren();
    auto pos = std::upper_bound(children_.begin(), children_.end(), z,
                                [](int zz, const RefPtr<Node>& c) { return zz < c->localZOrder_; });
    size_t at = static_cast<size_t>(pos - children_.begin());
    children_.insert(pos, RefPtr<Node>(child));
    reindexFrom(at);
}

void Node::reindexFrom(size_t first) const {
    for (size_t i = first; i < children_.size(); ++i)
        if (children_[i]) children_[i]->indexInParent_ = i;
}

void Node::tidyChildren() const {
    if (walking_ > 0 || (holes_ == 0 && !unsorted_)) return;
    if (holes_ > 0) {
        children_.erase(std::remove(children_.begin(), children_.end(), RefPtr<Node>()), children_.end());
        holes_ = 0;
    }
    if (unsorted_) {
        // Arrivals are unique, so this order is total.
        std::sort(children_.begin(), children_.end(), drawsBefore);
        unsorted_ = false;
    }
    reindexFrom(0);
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    if (holes_ == 0 && !unsorted_) return children_;
    if (walking_ == 0) {
        tidyChildren();
        return children_;
    }
    // Asked for while this node walks its children: the slots must stay,
    // so hand out a tidy copy instead.
    walkView_.clear();
    for (auto& c : children_)
        if (c) walkView_.push_back(c);
    if (unsorted_) std::stable_sort(walkView_.begin(), walkView_.end(), drawsBefore);
    return walkView_;
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    localZOrder_ = z;
    if (parent_) parent_->unsorted_ = true;
    // Touch priority follows the draw order of the nodes with listeners.
    if (running_ && subtreeListeners_ > 0) Director::instance().touchDispatcher().invalidateOrder();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    size_t at = child->indexInParent_;
    // A child whose slot is already empty is on its way out (its exit or
    // clean-up is running); removing it again does nothing.
    if (at >= children_.size() || children_[at].get() != child) return;
    RefPtr<Node> keep = std::move(children_[at]);  // alive until its exit and clean-up have run
    ++holes_;
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->worldDirty_ = true;
    if (walking_ == 0) {
        while (!children_.empty() && !children_.back()) {
            children_.pop_back();
            --holes_;
        }
        // Closing up once empty slots outnumber children keeps removal
        // amortised O(1) and the slots bounded.
        if (holes_ * 2 > children_.size()) tidyChildren();
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    {
        Walk walk(*this);
        // Children added by the callbacks below stay.
        const size_t count = children_.size();
        for (size_t i = 0; i < count; ++i) {
            RefPtr<Node> c = std::move(children_[i]);
            if (!c) continue;
            ++holes_;
            if (c->running_) c->onExit();
            if (cleanup) c->cleanup();
            c->parent_ = nullptr;
            c->worldDirty_ = true;
        }
    }
    tidyChildren();
}

Node* Node::getChildByTag(int tag) const {
    for (auto& c : children_)
        if (c && c->tag_ == tag) return c.get();
    return nullptr;
}

void Node::refreshLinear(Vec2 anchor) const {
    Affine& m = local_;
    float cs = 1, sn = 0;  // most nodes are not rotated: no trigonometry for them
    if (rotation_ != 0) {
        float rad = rotation_ * 3.14159265358979f / 180.0f;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    // Clockwise rotation in a y-up space.
    m.a = cs * scaleX_;
    m.b = -sn * scaleX_;
    m.c = sn * scaleY_;
    m.d = cs * scaleY_;
    anchorShift_ = Vec2(m.a * anchor.x + m.c * anchor.y, m.b * anchor.x + m.d * anchor.y);
    plainLinear_ = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
}

// Inline where a frame's walk uses it, so the new translation goes on in
// registers instead of being read back just after it was stored (a read
// that waits for the stores to land).
inline void Node::refreshLocal() const {
    // Scale and rotation happen about the anchor point, which sits at the
    // position; ignoring it for the position puts the origin there instead,
    // so the anchor sits at the position plus its offset in the content.
    const Vec2 anchor(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
    if (localChange_ == TransformChange::Full) refreshLinear(anchor);
    const Vec2 pivot = ignoreAnchor_ ? position_ + anchor : position_;
    local_.tx = pivot.x - anchorShift_.x;
    local_.ty = pivot.y - anchorShift_.y;
    localChange_ = TransformChange::None;
    // A draw folds the local change in before anyone asks for the world
    // transform; the cached one is out of date all the same.
    worldDirty_ = true;
}

const Affine& Node::nodeToParentTransform() const {
    if (localChange_ != TransformChange::None) refreshLocal();
    return local_;
}

const Affine& Node::nodeToWorldTransform() const {
    if (parent_) {
        const Affine& above = parent_->nodeToWorldTransform();
        if (worldDirty_ || localChange_ != TransformChange::None ||
            parentStampSeen_ != parent_->worldStamp_) {
            world_ = above * nodeToParentTransform();
            parentStampSeen_ = parent_->worldStamp_;
            worldDirty_ = false;
            worldStamp_ = g_nextWorldStamp++;
        }
    } else if (worldDirty_ || localChange_ != TransformChange::None) {
        world_ = nodeToParentTransform();
        worldDirty_ = false;
        worldStamp_ = g_nextWorldStamp++;
    }
    return world_;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return nodeToWorldTransform().inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

void Node::registerListeners() {
    if (touchListeners_.empty()) return;
    TouchDispatcher& touches = Director::instance().touchDispatcher();
    for (auto& l : touchListeners_) touches.add(l.get());
    const int n = static_cast<int>(touchListeners_.size());
    for (Node* p = this; p; p = p->parent_) p->subtreeListeners_ += n;
}

void Node::unregisterListeners() {
    if (touchListeners_.empty()) return;
    TouchDispatcher& touches = Director::instance().touchDispatcher();
    for (auto& l : touchListeners_) touches.remove(l.get());
    const int n = static_cast<int>(touchListeners_.size());
    for (Node* p = this; p; p = p->parent_) p->subtreeListeners_ -= n;
}

void Node::onEnter() {
    running_ = true;
    registerListeners();
    Walk walk(*this);
    // An onEnter further down may add or remove children of this node.
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        if (!c || c->running_) continue;
        RefPtr<Node> keep(c);
        c->onEnter();
    }
}

void Node::onExit() {
    unregisterListeners();
    running_ = false;
    Walk walk(*this);
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        if (!c || !c->running_) continue;
        RefPtr<Node> keep(c);
        c->onExit();
    }
}

void Node::cleanup() {
    Director::instance().scheduler().unscheduleAll(this);
    stopAllActions();
    Walk walk(*this);
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        if (!c) continue;
        RefPtr<Node> keep(c);
        c->cleanup();
    }
}

void Node::runAction(RefPtr<Action> action) {
    Director::instance().actionManager().addAction(std::move(action), this);
}

void Node::stopAllActions() {
    Director::instance().actionManager().removeAllActionsFromTarget(this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::instance().actionManager().numberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
    Director::instance().scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    Director::instance().scheduler().unscheduleUpdate(this);
}

void Node::addTouchListener(TouchListener* listener) {
    if (!listener || listener->owner()) return;
    listener->setOwner(this);
    touchListeners_.push_back(RefPtr<TouchListener>(listener));
    if (running_) {
        Director::instance().touchDispatcher().add(listener);
        for (Node* p = this; p; p = p->parent_) ++p->subtreeListeners_;
    }
}

void Node::removeTouchListener(TouchListener* listener) {
    auto it = std::find_if(touchListeners_.begin(), touchListeners_.end(),
                           [&](const RefPtr<TouchListener>& l) { return l.get() == listener; });
    if (it == touchListeners_.end()) return;
    RefPtr<TouchListener> keep = *it;
    touchListeners_.erase(it);
    if (running_) {
        Director::instance().touchDispatcher().remove(listener);
        for (Node* p = this; p; p = p->parent_) --p->subtreeListeners_;
    }
    listener->setOwner(nullptr);
}

void Node::visit(Renderer& renderer, const RenderState& parent) {
    if (!visible_) return;
    if (localChange_ != TransformChange::None) refreshLocal();
    // Each byte of the states is stored once, from values in registers:
    // a state copied from another just after its bytes were written one by
    // one waits until every earlier store, the renderer's batch included,
    // has landed.
    uint8_t opacity = opacity_, r = color_.r, g = color_.g, b = color_.b;
    // Under a plain parent (most nodes) the products are the node's own.
    if (parent.opacity != 255 || !(parent.color == Color3B())) {
        opacity = static_cast<uint8_t>(opacity_ * parent.opacity / 255);
        r = static_cast<uint8_t>(color_.r * parent.color.r / 255);
        g = static_cast<uint8_t>(color_.g * parent.color.g / 255);
        b = static_cast<uint8_t>(color_.b * parent.color.b / 255);
    }
    RenderState state;
    state.transform =
        plainLinear_ ? parent.transform.translatedBy(local_.tx, local_.ty) : parent.transform * local_;
    state.opacity = opacity;
    state.color.r = r;
    state.color.g = g;
    state.color.b = b;
    // A leaf, most sprites, has nothing to walk.
    if (children_.empty())
        draw(renderer, state);
    else
        visitChildren(renderer, state);
}

void Node::visitChildren(Renderer& renderer, const RenderState& state) {
    RenderState forChildren;
    forChildren.transform = state.transform;
    forChildren.opacity = cascadeOpacity_ ? state.opacity : 255;
    forChildren.color.r = cascadeColor_ ? state.color.r : 255;
    forChildren.color.g = cascadeColor_ ? state.color.g : 255;
    forChildren.color.b = cascadeColor_ ? state.color.b : 255;

    tidyChildren();
    Walk walk(*this);
    // Children added while drawing wait for the next frame; removed ones
    // leave an empty slot.
    const size_t count = children_.size();
    size_t i = 0;
    for (; i < count; ++i) {
        Node* c = children_[i].get();
        if (!c) continue;
        if (c->localZOrder_ >= 0) break;
        RefPtr<Node> keep(c);
        c->visit(renderer, forChildren);
    }
    draw(renderer, state);
    for (; i < count; ++i) {
        // A layer of many sprites meets each one cold: its lines are asked
        // for a few children ahead, so they arrive while the ones before are
        // drawn. The lines a child's visit reads: the first (reference
        // count, flags, children), the second (position, transform, change
        // mark), and the first past a plain node, where a drawable keeps what
        // it draws (past the end of a bare node: a prefetch never faults).
        if (i + kVisitAhead < count) {
            if (const Node* ahead = children_[i + kVisitAhead].get()) {
                const char* bytes = reinterpret_cast<const char*>(ahead);
                __builtin_prefetch(bytes);
                __builtin_prefetch(bytes + 64);
                __builtin_prefetch(bytes + sizeof(Node));
            }
        }
        Node* c = children_[i].get();
        if (!c) continue;
        RefPtr<Node> keep(c);
        c->visit(renderer, forChildren);
    }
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
