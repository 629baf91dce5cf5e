// Skeletal armatures: a node that shows a skeleton of bones, each bone
// showing one of its displays (sprites, or any node), posed by named
// movements read from an armature file (docs/armature-format.md).
//
// Ownership. An armature holds its bones and a counted reference to its
// description (ArmatureData), so it plays on whatever the data manager does
// later (a cache purge drops the manager's references only). Each bone holds
// its displays; a display belongs to one bone and is not part of the node
// tree (its parent is null), but it is entered, exited and cleaned up with
// the armature. Bones are not nodes: the armature draws them itself, in draw
// order, each display under its bone's transform and with the armature's own
// displayed colour and opacity passed down (so tinting or fading the
// armature reaches every display, whatever the cascade flags). Children
// added to the armature the ordinary way draw as children of any node do.
//
// Playback. The armature advances in its own scheduled update, so the
// director's time scale and pause apply to it; it runs only while the
// armature is part of the running scene. The timeline counts 60 frames a
// second, times the animation's speed scale. Each update poses every bone
// once (parents before children), which costs time linear in the bones and
// allocates nothing.
//
// Events. An update first advances the playhead and queues what it passed:
// frame events (by frame, several on one frame in the file's order) and
// movement events (Start for a movement begun since the last update, then
// LoopComplete for each pass a loop finished, or Complete when a movement
// that does not loop reached its last frame). Then it delivers them: all
// frame events first, then the movement events. The armature holds a
// reference to itself while it delivers, so a callback may remove it from
// its parent, unhook the callbacks, or drop the last reference its owner
// had: the rest of the events still go out, to whatever callbacks are hooked
// by then, and the armature goes once the update returns. A callback that
// plays another movement or stops this one ends the delivery: the events not
// yet delivered belonged to the movement it replaced.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/armature/ArmatureData.h"
#include "platform/armature/ArmatureDataManager.h"
#include "platform/scene/Node.h"

namespace platform {

class Armature;

enum class MovementEventType { Start = 0, Complete = 1, LoopComplete = 2 };

// A bone's pose relative to its parent bone: the rest pose combined with
// what the movement's key frames add.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    uint8_t opacity = 255;
    Color3B color;
};

class Bone : public Ref {
  public:
    const std::string& getName() const { return name_; }
    Bone* getParentBone() const { return parent_; }
    // Null once the armature is gone.
    Armature* getArmature() const { return armature_; }

    // Puts `display` at `index` among the bone's displays, in place of the
    // one there; an index past the end appends. A null display, one placed
    // in the node tree or already a display of this armature, and a negative
    // index are refused with a log line. If the replaced display was shown,
    // the new one is shown in its place. A display must not be shown by two
    // armatures at once.
    void addDisplay(RefPtr<Node> display, int index);
    // Shows display `index` (-1: none; past the end: ignored). Forced, the
    // bone keeps it whatever key frames of movements say, until the next
    // unforced change; unforced, the next key frame that picks a display (or
    // the next play, which starts from the rest display) may change it.
    void changeDisplayWithIndex(int index, bool force);
    int getDisplayIndex() const { return displayIndex_; }
    int getDisplayCount() const { return static_cast<int>(displays_.size()); }
    bool isDisplayForced() const { return forced_; }
    // The display shown, or null.
    Node* getDisplay() const { return displayIndex_ >= 0 ? displays_[displayIndex_].get() : nullptr; }
    Node* getDisplay(int index) const;

    const BonePose& getPose() const { return pose_; }
    // Bone space to the armature's node space.
    const Affine& getArmatureTransform() const { return world_; }

  private:
    friend class Armature;
    friend class ArmatureAnimation;
    Bone() = default;
    void show(int index);
    // The shown display takes the pose's opacity and colour.
    void tintDisplay() const;
    void computeTransform();

    Armature* armature_ = nullptr;
    Bone* parent_ = nullptr;
    int index_ = 0;
    std::string name_;
    std::vector<RefPtr<Node>> displays_;
    int displayIndex_ = -1;
    int restDisplay_ = -1;
    bool forced_ = false;
    BonePose rest_, pose_, from_;
    Affine world_;
    int key_ = -1;  // last key frame at or before the playhead in the current timeline; -1 before the first
};

class ArmatureAnimation {
  public:
    using MovementCallback =
        std::function<void(Armature*, MovementEventType, const std::string& movementName)>;
    using FrameCallback =
        std::function<void(Bone*, const std::string& eventName, int keyedFrameIndex, int currentFrameIndex)>;

    // Starts the movement from its first frame. `durationTo` is the blend in
    // frames from the current pose (-1: the movement's own; no blend when
    // nothing played before); `loop` -1 takes the movement's own setting, 0
    // plays once, more loops. Every bone not held by a forced display change
    // goes back to its rest display. An unknown name logs one line and
    // changes nothing.
    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    // Moves the playhead to `frameIndex` (clamped to the movement) and plays
    // on from there, out of a pause, a stop or a completion too; the events
    // on that frame come with the next update. No Start event.
    void gotoAndPlay(int frameIndex);
    // Ends playback where it is: no more events (those not yet delivered are
    // dropped); the pose, the movement and its progress stay readable.
    void stop();
    void pause();
    // Undoes a pause only.
    void resume();
    // Multiplies the timeline's speed; negative values count as 0.
    void setSpeedScale(float s) { speed_ = s > 0 ? s : 0; }
    float getSpeedScale() const { return speed_; }

    // Frames of the current movement, 0 when none.
    int getRawDuration() const;
    // Playhead over duration, 0 .. 1; 0 when there is no movement.
    float getCurrentPercent() const;
    // The playhead in frames, and the whole frame it is on.
    float getCurrentFrame() const { return time_; }
    int getCurrentFrameIndex() const { return static_cast<int>(time_ + kFrameEpsilon); }
    const std::string& getCurrentMovementID() const;
    // Advancing: a movement, not paused, stopped or complete.
    bool isPlaying() const { return movement_ && playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isComplete() const { return complete_; }
    // The movement repeats: it never completes by itself.
    bool isLooping() const { return loop_; }
    bool hasMovement(const std::string& movementName) const;

    void setMovementEventCallFunc(MovementCallback f);
    void setFrameEventCallFunc(FrameCallback f);

    // Playheads this close below a whole frame count as on it, so stepping by
    // 1/60 s lands on every frame despite rounding.
    static constexpr float kFrameEpsilon = 1e-3f;
    // Passes of a loop one update reports at most; a larger step skips the
    // rest without events.
    static constexpr int kMaxPassesPerUpdate = 4;

  private:
    friend class Armature;
    explicit ArmatureAnimation(Armature& owner) : owner_(owner) {}
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    struct QueuedFrameEvent {
        const FrameEventData* event;
        int currentFrame;
    };
    struct QueuedMovementEvent {
        MovementEventType type;
        const MovementData* movement;
    };

    void advance(float dt);
    void deliver();
    // Queues the events from the event cursor up to `frame`.
    void passEventsUpTo(float frame);
    // Poses every bone at the playhead; `jumped`: the playhead did not just
    // move forward within one pass.
    void poseBones(bool jumped);
    void clearQueues();

    Armature& owner_;
    const MovementData* movement_ = nullptr;
    float time_ = 0;
    float speed_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool complete_ = false;
    float blendFrames_ = 0, blendElapsed_ = 0;
    size_t nextEvent_ = 0;  // first event of the movement not passed in this pass
    // Changes with every play and stop; a delivery that sees it change ends.
    uint32_t serial_ = 0;
    std::vector<QueuedFrameEvent> frameEvents_;
    std::vector<QueuedMovementEvent> movementEvents_;
    MovementCallback movementCallback_;
    FrameCallback frameCallback_;
    // Change with every setter, so a callback that replaces itself is not
    // put back after it returns.
    uint32_t movementCallbackSerial_ = 0, frameCallbackSerial_ = 0;
};

class Armature : public Node {
  public:
    // An armature of the description the data manager holds under the name;
    // an unknown name logs one line and gives an armature with no bones and
    // nothing to play.
    static RefPtr<Armature> create(const std::string& armatureName);
    // An armature of this description (null: the empty armature).
    static RefPtr<Armature> create(const RefPtr<ArmatureData>& data);
    ~Armature() override;

    ArmatureAnimation* getAnimation() { return &animation_; }
    const ArmatureAnimation* getAnimation() const { return &animation_; }
    Bone* getBone(const std::string& name) const;
    // Parents before children.
    const std::vector<RefPtr<Bone>>& getBones() const { return bones_; }
    // Null for the empty armature.
    ArmatureData* getArmatureData() const { return data_.get(); }
    const std::string& getArmatureName() const { return name_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const RenderState& state) override;

  private:
    friend class Bone;
    friend class ArmatureAnimation;
    Armature();
    void build(const RefPtr<ArmatureData>& data);
    // Whether `display` already belongs to a bone of this armature.
    bool ownsDisplay(const Node* display) const;

    RefPtr<ArmatureData> data_;
    std::string name_;
    std::vector<RefPtr<Bone>> bones_;
    std::vector<Bone*> drawOrder_;
    ArmatureAnimation animation_;
};

}  // namespace platform
