/*
 * Builds bones from a loaded description and moves them along a movement's key frames, once per
 * scheduled update. An update advances the playhead, which queues the events it passes and
 * rewrites the pose, matrix and tint of each bone, and then runs the callbacks on those queues.
 * Drawing only reads the matrices the last posing left behind. Bones have to stay in parent-first
 * order, because a child multiplies its parent's matrix from the same pass, and the description
 * has to outlive the raw pointers to movements and events taken from it.
 */
#include "platform/armature/Armature.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Log.h"
#include "platform/sprite/Sprite.h"
#include "platform/sprite/SpriteFrame.h"

namespace platform {
namespace {

// getCurrentMovementID returns a reference, so the case without a movement needs a string that
// outlives the call.
const std::string kNoMovement;

// Maps 0 to 0 and 1 to 1 for each curve, so a segment still meets its key frames. At f = 0.25, In
// gives 0.0625, Out 0.4375 and InOut 0.125. Step ends in the default branch too, but poseBones
// handles it before it gets here.
float eased(Ease e, float f) {
    switch (e) {
        case Ease::In:
            return f * f;
        case Ease::Out:
            return f * (2 - f);
        case Ease::InOut:
            return f < 0.5f ? 2 * f * f : 1 - 2 * (1 - f) * (1 - f);
        default:
            return f;
    }
}

float mix(float a, float b, float w) {
    return a + (b - a) * w;
}

// Needs `w` within [0, 1], or the result could leave the byte range. The subtraction is done in
// int, so fading down works as well: 255 to 0 at 0.5 gives 127.5, stored as 128.
uint8_t mix(uint8_t a, uint8_t b, float w) {
    return static_cast<uint8_t>(a + (b - a) * w + 0.5f);  // never negative: rounds to nearest
}

BonePose mix(const BonePose& a, const BonePose& b, float w) {
    BonePose p;
    p.x = mix(a.x, b.x, w);
    p.y = mix(a.y, b.y, w);
    // Angles mix as plain numbers, not by the shortest way round: 350 to 10 at half weight is 180.
    p.rotation = mix(a.rotation, b.rotation, w);
    p.scaleX = mix(a.scaleX, b.scaleX, w);
    p.scaleY = mix(a.scaleY, b.scaleY, w);
    p.opacity = mix(a.opacity, b.opacity, w);
    p.color =
        Color3B(mix(a.color.r, b.color.r, w), mix(a.color.g, b.color.g, w), mix(a.color.b, b.color.b, w));
    return p;
}

// The pose a key frame gives a bone at rest pose `rest`.
BonePose keyed(const BonePose& rest, const KeyFrame& k) {
    BonePose p;
    // Offsets and angles add to the rest pose, scales multiply it, and opacity and colour replace
    // it. A rest x of 10 with a key x of 5 gives 15; a rest scale of 2 with a key scale of 0.5
    // gives 1.
    p.x = rest.x + k.x;
    p.y = rest.y + k.y;
    p.rotation = rest.rotation + k.rotation;
    p.scaleX = rest.scaleX * k.scaleX;
    p.scaleY = rest.scaleY * k.scaleY;
    p.opacity = k.opacity;
    p.color = k.color;
    return p;
}

// A sprite for a display description: a sprite frame of that name, else the
// image file beside the armature file, else an empty sprite that keeps the
// display's place (the texture cache has logged why).
RefPtr<Node> makeDisplay(const DisplayData& d, const std::string& folder) {
    RefPtr<Sprite> s = Sprite::createWithSpriteFrameName(d.image);
    if (!s) s = Sprite::createWithFile(folder + d.image);
    if (!s) s = Sprite::create();
    // This placement is relative to the bone: Armature::draw visits the display with the bone's
    // matrix as its parent transform.
    s->setPosition(d.position);
    s->setRotation(d.rotation);
    s->setScaleX(d.scaleX);
    s->setScaleY(d.scaleY);
    s->setAnchorPoint(d.anchor);
    return s;
}

}  // namespace

// ---- Bone

Node* Bone::getDisplay(int index) const {
    return index >= 0 && index < getDisplayCount() ? displays_[index].get() : nullptr;
}

void Bone::addDisplay(RefPtr<Node> display, int index) {
    // The null test has to come first, as the later ones use the pointer. Displays have no parent,
    // so the parent test cannot find one held by another bone; ownsDisplay searches all bones of
    // the armature for that.
    if (!display || index < 0 || display->getParent() ||
        (armature_ && armature_->ownsDisplay(display.get()))) {
        log("armature bone '%s': display refused (%s)", name_.c_str(),
            !display               ? "none given"
            : index < 0            ? "negative index"
            : display->getParent() ? "it is in the node tree"
                                   : "it is a display of this armature already");
        return;
    }
    const bool running = armature_ && armature_->isRunning();
    if (index >= getDisplayCount()) {
        // Snapped to the slot really used, so the comparison with displayIndex_ below holds: with
        // three displays, index 9 becomes 3.
        index = getDisplayCount();
        displays_.push_back(display);
    } else {
        // The local keeps the old display alive through its exit and cleanup, which run once the
        // slot already holds the new one.
        RefPtr<Node> old = std::move(displays_[index]);
        displays_[index] = display;
        if (running && old->isRunning()) old->onExit();
        old->cleanup();
    }
    // No parent node passes the enter on to a display, so one added to a running armature is
    // entered here; otherwise Armature::onEnter does it later.
    if (running && !display->isRunning()) display->onEnter();
    if (index == displayIndex_) tintDisplay();
}

void Bone::changeDisplayWithIndex(int index, bool force) {
    // Returns before forced_ is touched, so an ignored index leaves an earlier forced choice in
    // place.
    if (index >= getDisplayCount()) return;
    show(index < 0 ? -1 : index);
    forced_ = force;
}

void Bone::show(int index) {
    displayIndex_ = index;
    // A display just switched in takes the bone's present opacity and colour at once, not at the
    // next posing.
    tintDisplay();
}

void Bone::tintDisplay() const {
    if (Node* d = getDisplay()) {
        d->setOpacity(pose_.opacity);
        d->setColor(pose_.color);
    }
}

// Reads the parent's world_, so the parent must have been computed first. At 90 degrees and scale
// 1 the bone's x axis becomes (0, -1), which is a clockwise quarter turn.
void Bone::computeTransform() {
    float cs = 1, sn = 0;
    if (pose_.rotation != 0) {
        const float rad = pose_.rotation * 3.14159265358979f / 180.0f;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    // Clockwise rotation in a y-up space, as for nodes.
    Affine local{
        cs * pose_.scaleX, -sn * pose_.scaleX, sn * pose_.scaleY, cs * pose_.scaleY, pose_.x, pose_.y};
    world_ = parent_ ? parent_->world_ * local : local;
}

// ---- ArmatureAnimation

int ArmatureAnimation::getRawDuration() const {
    return movement_ ? movement_->duration : 0;
}

float ArmatureAnimation::getCurrentPercent() const {
    if (!movement_) return 0;
    return std::clamp(time_ / static_cast<float>(movement_->duration), 0.0f, 1.0f);
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    return movement_ ? movement_->name : kNoMovement;
}

bool ArmatureAnimation::hasMovement(const std::string& movementName) const {
    const ArmatureData* data = owner_.data_.get();
    return data && data->findMovement(movementName);
}

void ArmatureAnimation::setMovementEventCallFunc(MovementCallback f) {
    movementCallback_ = std::move(f);
    ++movementCallbackSerial_;
}

void ArmatureAnimation::setFrameEventCallFunc(FrameCallback f) {
    frameCallback_ = std::move(f);
    ++frameCallbackSerial_;
}

void ArmatureAnimation::clearQueues() {
    frameEvents_.clear();
    movementEvents_.clear();
    // Makes a delivery in progress return instead of reading on in queues that were just emptied
    // or refilled.
    ++serial_;
}

void ArmatureAnimation::play(const std::string& movementName, int durationTo, int loop) {
    const ArmatureData* data = owner_.data_.get();
    if (!data) return;  // the empty armature said so when it was made
    const MovementData* m = data->findMovement(movementName);
    if (!m) {
        log("armature '%s': no movement '%s'", owner_.name_.c_str(), movementName.c_str());
        return;
    }
    // Taken before movement_ is overwritten. A stopped or completed movement still counts, since
    // movement_ stays set after it.
    const bool blend = movement_ != nullptr;
    movement_ = m;
    loop_ = loop < 0 ? m->loop : loop > 0;
    blendFrames_ = blend ? static_cast<float>(durationTo < 0 ? m->blend : durationTo) : 0;
    blendElapsed_ = 0;
    time_ = 0;
    nextEvent_ = 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    clearQueues();
    // Has to follow clearQueues, which would drop it.
    movementEvents_.push_back({MovementEventType::Start, m});
    for (auto& b : owner_.bones_) {
        // The blend starts from the pose now shown, even one halfway through an earlier blend, so
        // an interrupted blend does not jump.
        b->from_ = b->pose_;
        if (!b->forced_) b->show(b->restDisplay_);
    }
    // Passed as a jump because each bone's key_ still indexes the previous movement's timeline.
    poseBones(true);
}

void ArmatureAnimation::gotoAndPlay(int frameIndex) {
    if (!movement_) return;
    time_ = static_cast<float>(std::clamp(frameIndex, 0, movement_->duration));
    const auto& events = movement_->events;
    // Finds the first event at or after the frame: with events at 5, 10, 10 and 20, frame 10 gives
    // index 1, so both events on 10 are still to come.
    nextEvent_ =
        static_cast<size_t>(std::lower_bound(events.begin(), events.end(), frameIndex,
                                             [](const FrameEventData& e, int f) { return e.frame < f; }) -
                            events.begin());
    playing_ = true;
    paused_ = false;
    complete_ = false;
    poseBones(true);
}

void ArmatureAnimation::stop() {
    playing_ = false;
    paused_ = false;
    clearQueues();
}

void ArmatureAnimation::pause() {
    // Without playback paused_ stays false, so advance can still finish a blend left over from a
    // completed movement.
    if (movement_ && playing_) paused_ = true;
}

void ArmatureAnimation::resume() {
    paused_ = false;
}

// Relies on events sorted by frame. The cursor only moves forward here, so an event is queued once
// per pass; the 0 stored as current frame is filled in at the end of advance.
void ArmatureAnimation::passEventsUpTo(float frame) {
    const auto& events = movement_->events;
    while (nextEvent_ < events.size() &&
           static_cast<float>(events[nextEvent_].frame) <= frame + kFrameEpsilon) {
        frameEvents_.push_back({&events[nextEvent_], 0});
        ++nextEvent_;
    }
}

void ArmatureAnimation::advance(float dt) {
    if (!movement_ || paused_) return;
    // An infinite step (an infinite speed or time scale) has nowhere to go.
    const float step = dt * 60.0f * speed_;
    if (!std::isfinite(step)) return;
    if (!playing_) {
        // A movement shorter than its blend completes before the blend
        // does; the blend still finishes, on the last frame's pose.
        if (complete_ && blendElapsed_ < blendFrames_) {
            blendElapsed_ += step;
            poseBones(false);
        }
        return;
    }
    const float duration = static_cast<float>(movement_->duration);
    const size_t firstNew = frameEvents_.size();
    // The blend counts the same scaled frames as the playhead: at speed 0.5, a 10-frame blend
    // lasts 20 sixtieths of a second.
    blendElapsed_ += step;
    float t = time_ + step;
    bool wrapped = false;
    for (int passes = 0;;) {
        // Each turn handles one pass. With a duration of 30, a playhead at 28 and a step of 5, t
        // is 33: events up to 30 are queued, then LoopComplete, and the second turn queues events
        // from 0 to 3 and stops at 3.
        if (t + kFrameEpsilon < duration) {
            passEventsUpTo(t);
            time_ = std::max(t, 0.0f);  // a step backwards stops at the first frame
            break;
        }
        passEventsUpTo(duration);
        if (!loop_) {
            time_ = duration;
            playing_ = false;
            complete_ = true;
            movementEvents_.push_back({MovementEventType::Complete, movement_});
            break;
        }
        movementEvents_.push_back({MovementEventType::LoopComplete, movement_});
        wrapped = true;
        nextEvent_ = 0;
        // The epsilon lets a pass end slightly early, at 29.9995 of 30 for instance, so the
        // remainder can be just below zero.
        t = std::max(0.0f, t - duration);
        // Drops whole passes beyond the limit. With a duration of 10 and t at 95, four passes
        // leave 55, and this cuts it to 5.
        if (++passes == kMaxPassesPerUpdate) t = std::fmod(t, duration);
    }
    // Every frame event of this update reports where the playhead ended up.
    const int now = getCurrentFrameIndex();
    for (size_t i = firstNew; i < frameEvents_.size(); ++i) frameEvents_[i].currentFrame = now;
    poseBones(wrapped);
}

void ArmatureAnimation::poseBones(bool jumped) {
    // Weight of the movement against from_: 4 frames into a 10-frame blend it is 0.4, and without
    // a blend it is 1.
    const float w = blendFrames_ > 0 && blendElapsed_ < blendFrames_ ? blendElapsed_ / blendFrames_ : 1.0f;
    const float t = time_ + kFrameEpsilon;
    for (auto& ref : owner_.bones_) {
        Bone& b = *ref;
        BonePose target = b.rest_;
        // A bone the movement has no timeline for gets -1 and goes to its rest pose.
        const int ti = movement_ ? movement_->timelineOfBone[b.index_] : -1;
        if (ti >= 0) {
            const std::vector<KeyFrame>& keys = movement_->timelines[ti].keys;
            const int n = static_cast<int>(keys.size());
            const int before = jumped ? -1 : b.key_;
            int k = before;
            // After a jump the key is searched afresh: with keys at 0, 10 and 20 and the playhead
            // at 12, upper_bound gives 2, so k is 1. Ahead of the first key k is -1. In steady
            // play the scan goes on from the last key, which is usually no step or one.
            if (jumped)
                k = static_cast<int>(
                        std::upper_bound(keys.begin(), keys.end(), t,
                                         [](float f, const KeyFrame& kf) { return f < kf.frame; }) -
                        keys.begin()) -
                    1;
            else
                while (k + 1 < n && static_cast<float>(keys[k + 1].frame) <= t) ++k;
            b.key_ = k;
            // A display switch on a key reached now (or skipped over on the way).
            if (k >= 0 && keys[k].lastDisplayKey > before && !b.forced_) {
                // Only a display key newer than `before` gets here, so an unforced change made by
                // hand lasts until the next such key. A jump sets `before` to -1, which lets any
                // earlier display key apply. A negative display passes the range test and hides
                // the bone's display.
                const int d = keys[keys[k].lastDisplayKey].display;
                if (d != b.displayIndex_ && d < b.getDisplayCount()) b.show(d);
            }
            if (k < 0) {
                target = keyed(b.rest_, keys[0]);
            } else if (k + 1 >= n || keys[k].ease == Ease::Step) {
                target = keyed(b.rest_, keys[k]);
            } else {
                // The segment uses the ease of the key it leaves: between keys at 10 and 20, frame
                // 15 with Ease::In is a quarter of the way. The clamp covers a playhead slightly
                // below k0, which the epsilon already counted as reached.
                const KeyFrame& k0 = keys[k];
                const KeyFrame& k1 = keys[k + 1];
                const float f =
                    std::clamp((time_ - k0.frame) / static_cast<float>(k1.frame - k0.frame), 0.0f, 1.0f);
                target = mix(keyed(b.rest_, k0), keyed(b.rest_, k1), eased(k0.ease, f));
            }
        }
        b.pose_ = w < 1.0f ? mix(b.from_, target, w) : target;
        b.computeTransform();
        b.tintDisplay();
    }
}

void ArmatureAnimation::deliver() {
    const uint32_t serial = serial_;
    // A copy of each event is taken before its callback runs, which may
    // change the queues.
    for (size_t i = 0; i < frameEvents_.size(); ++i) {
        if (!frameCallback_) continue;
        const QueuedFrameEvent e = frameEvents_[i];
        Bone* bone = owner_.bones_[e.event->bone].get();
        // Held in a local while it runs, so a callback that replaces or
        // clears itself does not destroy the function being run.
        FrameCallback f = std::move(frameCallback_);
        const uint32_t mine = frameCallbackSerial_;
        f(bone, e.event->name, e.event->frame, e.currentFrame);
        // Put back before the serial test below, or a callback that plays or stops a movement
        // would lose its own hook by the early return.
        if (frameCallbackSerial_ == mine) frameCallback_ = std::move(f);
        if (serial_ != serial) return;  // played or stopped: the rest is stale
    }
    for (size_t i = 0; i < movementEvents_.size(); ++i) {
        if (!movementCallback_) continue;
        const QueuedMovementEvent e = movementEvents_[i];
        MovementCallback f = std::move(movementCallback_);
        const uint32_t mine = movementCallbackSerial_;
        f(&owner_, e.type, e.movement->name);
        if (movementCallbackSerial_ == mine) movementCallback_ = std::move(f);
        if (serial_ != serial) return;
    }
    frameEvents_.clear();
    movementEvents_.clear();
}

// ---- Armature

Armature::Armature() : animation_(*this) {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

Armature::~Armature() {
    // Bones are counted, so outside references can keep them past the armature; their raw pointers
    // are cleared so that they do not dangle.
    for (auto& b : bones_) {
        b->armature_ = nullptr;
        b->parent_ = nullptr;
    }
}

RefPtr<Armature> Armature::create(const std::string& armatureName) {
    RefPtr<ArmatureData> data = ArmatureDataManager::instance().getArmatureData(armatureName);
    if (!data) log("armature '%s': no armature data of that name is loaded", armatureName.c_str());
    RefPtr<Armature> a(new Armature());
    a->name_ = armatureName;
    a->build(data);
    return a;
}

RefPtr<Armature> Armature::create(const RefPtr<ArmatureData>& data) {
    RefPtr<Armature> a(new Armature());
    if (data) a->name_ = data->name;
    a->build(data);
    return a;
}

void Armature::build(const RefPtr<ArmatureData>& data) {
    data_ = data;
    if (!data_) return;
    bones_.reserve(data_->bones.size());
    for (size_t i = 0; i < data_->bones.size(); ++i) {
        const BoneData& bd = data_->bones[i];
        RefPtr<Bone> b(new Bone());
        b->armature_ = this;
        b->index_ = static_cast<int>(i);
        b->name_ = bd.name;
        // A parent must come earlier in the description, as bones_ holds only the bones built so
        // far.
        b->parent_ = bd.parent >= 0 ? bones_[bd.parent].get() : nullptr;
        b->rest_.x = bd.position.x;
        b->rest_.y = bd.position.y;
        b->rest_.rotation = bd.rotation;
        b->rest_.scaleX = bd.scaleX;
        b->rest_.scaleY = bd.scaleY;
        b->pose_ = b->from_ = b->rest_;
        b->displays_.reserve(bd.displays.size());
        for (const DisplayData& d : bd.displays) b->displays_.push_back(makeDisplay(d, data_->imageFolder));
        b->restDisplay_ = bd.display;
        b->show(bd.display);
        b->computeTransform();
        bones_.push_back(std::move(b));
    }
    drawOrder_.reserve(bones_.size());
    for (int i : data_->drawOrder) drawOrder_.push_back(bones_[i].get());
    // Room for what one update queues in the common case, so steady frames
    // do not allocate; a busier update grows the queues once.
    size_t mostEvents = 0;
    for (const MovementData& m : data_->movements) mostEvents = std::max(mostEvents, m.events.size());
    animation_.frameEvents_.reserve(mostEvents + 4);
    animation_.movementEvents_.reserve(2 + ArmatureAnimation::kMaxPassesPerUpdate);
}

Bone* Armature::getBone(const std::string& name) const {
    // A linear search; if two bones share a name, the first one built is found.
    for (auto& b : bones_)
        if (b->name_ == name) return b.get();
    return nullptr;
}

bool Armature::ownsDisplay(const Node* display) const {
    for (auto& b : bones_)
        for (auto& d : b->displays_)
            if (d.get() == display) return true;
    return false;
}

void Armature::onEnter() {
    Node::onEnter();
    // The isRunning test keeps a display that is already running from being entered a second time.
    for (auto& b : bones_)
        for (auto& d : b->displays_)
            if (!d->isRunning()) d->onEnter();
    scheduleUpdate();
}

void Armature::onExit() {
    unscheduleUpdate();
    for (auto& b : bones_)
        for (auto& d : b->displays_)
            if (d->isRunning()) d->onExit();
    Node::onExit();
}

void Armature::cleanup() {
    Node::cleanup();
    for (auto& b : bones_)
        for (auto& d : b->displays_) d->cleanup();
}

void Armature::update(float dt) {
    RefPtr<Armature> keep(this);  // a callback may drop its owner's last reference
    // Advancing first means callbacks see the bones already posed for the frame being reported.
    animation_.advance(dt);
    animation_.deliver();
}

void Armature::draw(Renderer& renderer, const RenderState& state) {
    RenderState s;
    s.opacity = state.opacity;
    s.color = state.color;
    for (Bone* b : drawOrder_) {
        Node* d = b->getDisplay();
        if (!d) continue;
        // Replaced for each bone rather than accumulated, since world_ already contains the whole
        // chain of parent bones.
        s.transform = state.transform * b->world_;
        d->visit(renderer, s);
    }
}

}  // namespace platform
