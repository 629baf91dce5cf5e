// The description of one armature as read from its file: the skeleton (bones
// with their rest pose and displays) and the movements that animate it. The
// layout of the file is documented in docs/armature-format.md; this is the
// checked, ready-to-play form of it.
//
// A description never changes once read. Armatures share it through a
// counted reference, so one that is still playing keeps its description when
// the data manager lets go of it (a cache purge, or a newer file under the
// same name).
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

// One image a bone can show, placed in the bone's space.
struct DisplayData {
    std::string image;  // a sprite frame name, else an image file beside the armature file
    Vec2 position;
    float rotation = 0;  // degrees, clockwise
    float scaleX = 1, scaleY = 1;
    Vec2 anchor{0.5f, 0.5f};
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone, always lower than this bone's; -1 for a root
    // The rest pose, relative to the parent bone (or the armature).
    Vec2 position;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    int drawOrder = 0;  // lower draws first; equal ones in document order
    std::vector<DisplayData> displays;
    int display = 0;  // shown at rest; -1 none
};

enum class Ease : uint8_t { Linear, Step, In, Out, InOut };

// A key frame of one bone. Its transform is relative to the bone's rest pose
// (offsets added, scales multiplied); opacity and colour are absolute.
struct KeyFrame {
    static constexpr int kKeepDisplay = std::numeric_limits<int>::min();

    int frame = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    uint8_t opacity = 255;
    Color3B color;
    int display = kKeepDisplay;  // the display to switch to on reaching this key; -1 hides
    Ease ease = Ease::Linear;    // how the values travel to the next key
    // The latest key at or before this one that switches the display (its
    // index in the timeline); -1 when none does.
    int lastDisplayKey = -1;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<KeyFrame> keys;  // strictly increasing frames, within 0 .. duration
};

struct FrameEventData {
    int frame = 0;
    std::string name;
    int bone = 0;
};

struct MovementData {
    std::string name;
    int duration = 1;  // frames on a 60-frames-per-second timeline, at least 1
    bool loop = false;
    int blend = 0;  // frames over which a play of this movement blends in from the current pose
    std::vector<BoneTimeline> timelines;
    // For each bone, the index of its timeline in `timelines`, or -1.
    std::vector<int> timelineOfBone;
    std::vector<FrameEventData> events;  // by frame, document order within a frame
};

class ArmatureData : public Ref {
  public:
    std::string name;
    std::vector<BoneData> bones;  // parents before their children
    std::vector<MovementData> movements;
    // Bone indices in draw order.
    std::vector<int> drawOrder;
    // Where display image files are looked up: the armature file's folder
    // ("" or ending in '/').
    std::string imageFolder;

    int findBone(const std::string& boneName) const;
    const MovementData* findMovement(const std::string& movementName) const;
};

// Reads a document, JSON text or its CBOR encoding (told apart by the first
// byte: a JSON document opens with '{', after optional white space). On
// success returns the description, named after the document's "name" or else
// `fallbackName`; on failure returns null and sets `error` to one line saying
// what is wrong and where.
RefPtr<ArmatureData> parseArmatureData(const std::string& bytes, const std::string& fallbackName,
                                       std::string& error);

}  // namespace platform
