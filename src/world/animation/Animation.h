// qn_CAnimation: one skeletal armature animation, the animated part of an
// actor, the whole of an effect and an optional decoration of a GUI window.
//
// The owner says who it belongs to with an ID and a parent type text
// ("actor", "effect", "gui"); both decide which script callback its events
// reach through QNANIMATIONMANAGER. The armature is a child of the owner's
// node and is held by a counted reference too; it stays invisible until an
// action is played, and a finished action, StopAnimation and Hide make it
// invisible again. The object keeps its own copy of the armature's
// transform (z-order 1 to start) and applies it in every Update.
//
// Events come from the platform's armature update, frame events before
// movement events. The platform keeps the armature alive while it delivers
// them, so an owner may destroy this object from inside a callback: Destroy
// unhooks the object from the armature first, so no later event of the same
// update reaches it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureDataManager.h"
#include "platform/render/Texture.h"
#include "platform/sprite/Sprite.h"

class qn_CAnimation : public platform::Ref {
  public:
    struct SChangeImageInfo {
        std::string boneName;
        platform::RefPtr<platform::Sprite> displaySprite;  // made from "empty.png", the bone's display
        platform::RefPtr<platform::Sprite> changeSprite;   // the replacement image, its child
    };

    ~qn_CAnimation() override = default;

    // Loads "<armature name>.csb" into the platform's cache when needed and
    // puts an invisible armature under the parent. Always true.
    bool Create(platform::Node* parent, const std::string& armatureName);
    void Update(int ms);
    void Destroy();
    platform::Node* GetNode() const { return armature.get(); }
    platform::Node* GetParentNode() const { return armature ? armature->getParent() : nullptr; }

    void PlayAnimation(const std::string& action);
    // position: 0 (start) to 1 (end), clamped.
    void PlayAnimationWithStartPosition(const std::string& action, float position);
    void StopAnimation();
    void PauseAnimation();
    void ResumeAnimation();
    void SetAnimationSpeed(float scale);
    const std::string& GetPlayActionName() const { return playActionName; }
    // The current movement's length at 60 frames a second, in whole ms.
    int GetPlayActionDurationMS() const;
    float GetAnimationPlayRate() const;
    // Whether the action will still end by itself: one that plays once and
    // is neither paused, stopped nor over.
    bool WillFinish() const;
    // One step of the armature's own update, events included, for an
    // armature that left every scene and so gets no scheduled update. The
    // events may destroy this object.
    void Advance(float seconds);

    void SetPositionX(float x);
    void SetPositionY(float y);
    void SetRotation(float degrees);
    void SetScaleX(float s);
    void SetScaleY(float s);
    void SetZOrder(int z) { zOrder = z; }
    float GetPositionX() const { return positionX; }
    float GetPositionY() const { return positionY; }
    float GetRotation() const { return rotation; }
    float GetScaleX() const { return scaleX; }
    float GetScaleY() const { return scaleY; }
    int GetZOrder() const { return zOrder; }
    void SetColor(uint8_t red, uint8_t green, uint8_t blue);
    void SetOpacity(uint8_t opacity);
    void Show();
    void Hide();

    void SetID(uint32_t id) { animationID = id; }
    uint32_t GetID() const { return animationID; }
    void SetParentTypeText(const std::string& text) { parentTypeText = text; }
    const std::string& GetParentTypeText() const { return parentTypeText; }

    // Shows the image on the bone in place of its display, drawn over an
    // "empty.png" display that the armature keeps animating. Nothing when
    // the image, "empty.png" or the bone is missing.
    void ChangeAnimationImage(const std::string& boneName, const char* imageFile);
    void ChangeAnimationImage(const std::string& boneName, platform::Texture* texture);

  private:
    void onAnimationEvent(platform::Armature* armature, platform::MovementEventType type,
                          const std::string& movementName);
    void onFrameEvent(platform::Bone* bone, const std::string& eventName, int keyedFrame, int currentFrame);

    float positionX = 0;
    float positionY = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0;
    int zOrder = 1;
    uint32_t animationID = 0;
    std::string parentTypeText = "none";
    std::string playActionName;
    platform::RefPtr<platform::Armature> armature;
    std::vector<SChangeImageInfo> changeImageList;
};

// Routes an animation's events to the script callbacks of its owner's kind.
namespace QNANIMATIONMANAGER {
// A finished action: hides the animation, then "OnFinishActorAnimation" or
// "OnFinishGUIAnimation" (ID, action name), or for an effect stops it and
// calls "OnFinishEffect" (ID). The bool is not used.
void OnFinishAnimation(qn_CAnimation* animation, bool unused);
// "OnFrameEventActorAnimation", "OnFrameEventEffect" or
// "OnFrameEventGUIAnimation" (ID, event name).
void OnFrameEvent(qn_CAnimation* animation, const std::string& eventName);
}  // namespace QNANIMATIONMANAGER
