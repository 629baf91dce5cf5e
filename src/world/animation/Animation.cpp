/*
 * Drives one platform armature and turns its events into script callbacks. Create hooks two
 * lambdas to the armature; they lead through onAnimationEvent and onFrameEvent to
 * QNANIMATIONMANAGER, which picks the callback by the owner's type text. Transform setters write
 * to the armature and to members, and Update applies the members again. The destructor does not
 * call Destroy, so the owner has to: the parent node also holds the armature, whose lambdas would
 * otherwise keep a dangling this.
 */
#include "world/animation/Animation.h"

#include <algorithm>

#include "core/base/Saturate.h"
#include "core/callback/ScriptCallback.h"
#include "core/system/OS.h"
#include "world/effect/EffectManager.h"
#include "world/texture/TextureManager.h"

bool qn_CAnimation::Create(platform::Node* parent, const std::string& armatureName) {
    platform::ArmatureDataManager& data = platform::ArmatureDataManager::instance();
    if (!data.hasArmatureData(armatureName))
        data.addArmatureFileInfo(OS_GetResourceFilePath((armatureName + ".csb").c_str()));
    armature = platform::Armature::create(armatureName);
    // The object then stays without an armature. Play and visibility calls do nothing, while the
    // transform setters still record their values.
    if (!armature) return true;
    platform::ArmatureAnimation* a = armature->getAnimation();
    a->setMovementEventCallFunc([this](platform::Armature* arm, platform::MovementEventType type,
                                       const std::string& name) { onAnimationEvent(arm, type, name); });
    a->setFrameEventCallFunc([this](platform::Bone* bone, const std::string& name, int keyed, int current) {
        onFrameEvent(bone, name, keyed, current);
    });
    if (parent) parent->addChild(armature.get(), 0);
    armature->setVisible(false);
    return true;
}

// The elapsed time is not used, as the armature advances itself. A new z-order reaches the
// armature only here, because SetZOrder just stores it.
void qn_CAnimation::Update(int) {
    if (!armature) return;
    armature->setPosition(positionX, positionY);
    armature->setScaleX(scaleX);
    armature->setScaleY(scaleY);
    armature->setRotation(rotation);
    armature->setLocalZOrder(zOrder);
    // The armature animates the display's opacity; its child does not follow
    // by itself.
    for (SChangeImageInfo& info : changeImageList)
        info.changeSprite->setOpacity(info.displaySprite->getOpacity());
}

// The handlers go first, so removing the armature cannot call back into this object. Clearing the
// pointer makes a second Destroy return at once.
void qn_CAnimation::Destroy() {
    if (!armature) return;
    platform::ArmatureAnimation* a = armature->getAnimation();
    a->setMovementEventCallFunc(nullptr);
    a->setFrameEventCallFunc(nullptr);
    armature->removeFromParent(true);
    armature = nullptr;
    changeImageList.clear();
}

void qn_CAnimation::PlayAnimation(const std::string& action) {
    if (!armature) return;
    armature->setVisible(true);
    armature->getAnimation()->play(action);
    playActionName = action;
}

void qn_CAnimation::PlayAnimationWithStartPosition(const std::string& action, float position) {
    if (!armature) return;
    armature->setVisible(true);
    platform::ArmatureAnimation* a = armature->getAnimation();
    // Must come before the length is read, since getRawDuration refers to the movement now
    // playing.
    a->play(action);
    position = QNNUM::SaturateToUnit(position);
    const int frames = a->getRawDuration();
    // The cast drops the fraction: 45 frames at 0.5 give 22.5 and start at frame 22.
    a->gotoAndPlay(static_cast<int>(static_cast<float>(frames) * position));
    playActionName = action;
}

void qn_CAnimation::StopAnimation() {
    if (!armature) return;
    armature->getAnimation()->stop();
    armature->setVisible(false);
}

void qn_CAnimation::PauseAnimation() {
    if (armature) armature->getAnimation()->pause();
}
void qn_CAnimation::ResumeAnimation() {
    if (armature) armature->getAnimation()->resume();
}
void qn_CAnimation::SetAnimationSpeed(float scale) {
    if (armature) armature->getAnimation()->setSpeedScale(scale);
}

// 100 frames give 1666, as the cast cuts 1666.67 down.
int qn_CAnimation::GetPlayActionDurationMS() const {
    if (!armature) return 0;
    const float frames = static_cast<float>(armature->getAnimation()->getRawDuration());
    return static_cast<int>(frames / 60.0f * 1000.0f);
}

bool qn_CAnimation::WillFinish() const {
    if (!armature) return false;
    const platform::ArmatureAnimation* a = armature->getAnimation();
    return a->isPlaying() && !a->isLooping();
}

void qn_CAnimation::Advance(float seconds) {
    // The armature holds itself while it delivers; nothing of this object is
    // touched once the call returns.
    if (armature) armature->update(seconds);
}

float qn_CAnimation::GetAnimationPlayRate() const {
    return armature ? armature->getAnimation()->getCurrentPercent() : 0.0f;
}

// The platform call takes both coordinates, so the stored y is passed along to keep it unchanged.
void qn_CAnimation::SetPositionX(float x) {
    if (armature) armature->setPosition(x, positionY);
    positionX = x;
}
void qn_CAnimation::SetPositionY(float y) {
    if (armature) armature->setPosition(positionX, y);
    positionY = y;
}
void qn_CAnimation::SetRotation(float degrees) {
    if (armature) armature->setRotation(degrees);
    rotation = degrees;
}
void qn_CAnimation::SetScaleX(float s) {
    if (armature) armature->setScaleX(s);
    scaleX = s;
}
void qn_CAnimation::SetScaleY(float s) {
    if (armature) armature->setScaleY(s);
    scaleY = s;
}

// Replacement images are coloured one by one. The colour is not stored, so a call made without an
// armature leaves no trace, unlike the transform setters.
void qn_CAnimation::SetColor(uint8_t red, uint8_t green, uint8_t blue) {
    if (!armature) return;
    const platform::Color3B colour(red, green, blue);
    armature->setColor(colour);
    for (SChangeImageInfo& info : changeImageList) info.changeSprite->setColor(colour);
}

// Replacement images take over the resulting opacity in the next Update.
void qn_CAnimation::SetOpacity(uint8_t opacity) {
    if (armature) armature->setOpacity(opacity);
}
void qn_CAnimation::Show() {
    if (armature) armature->setVisible(true);
}
void qn_CAnimation::Hide() {
    if (armature) armature->setVisible(false);
}

void qn_CAnimation::ChangeAnimationImage(const std::string& boneName, const char* imageFile) {
    if (!armature) return;
    if (platform::Texture* texture = QNTEXTUREMANAGER::GetTexture(imageFile))
        ChangeAnimationImage(boneName, texture);
}

// The image becomes a child of an "empty.png" sprite, and that sprite is the bone's display number
// 1. The armature thus animates the outer sprite and the image follows.
void qn_CAnimation::ChangeAnimationImage(const std::string& boneName, platform::Texture* texture) {
    platform::Texture* empty = QNTEXTUREMANAGER::GetTexture("empty.png");
    if (!empty || !texture) return;
    platform::RefPtr<platform::Sprite> display = platform::Sprite::create(empty);
    platform::RefPtr<platform::Sprite> change = platform::Sprite::create(texture);
    // Centred on the display, which the armature places and animates.
    const platform::Size size = display->getContentSize();
    // For an empty display of 40 by 20 the image sits at (20, 10).
    change->setPosition(size.width / 2, size.height / 2);
    display->addChild(change.get(), 0, 1);
    platform::Bone* bone = armature ? armature->getBone(boneName) : nullptr;
    // Nothing has been attached to the armature yet, so for an unknown bone both sprites are
    // simply released.
    if (!bone) return;
    bone->addDisplay(display, 1);
    bone->changeDisplayWithIndex(1, true);
    auto it = std::find_if(changeImageList.begin(), changeImageList.end(),
                           [&](const SChangeImageInfo& info) { return info.boneName == boneName; });
    // One entry is kept per bone. A second change on the same bone replaces the sprites, so Update
    // and SetColor stop working on the old ones.
    if (it != changeImageList.end()) {
        it->displaySprite = display;
        it->changeSprite = change;
    } else {
        changeImageList.push_back(SChangeImageInfo{boneName, display, change});
    }
}

// Only Complete is handled. The movement name from the event is ignored; the script gets the name
// stored by the play call.
void qn_CAnimation::onAnimationEvent(platform::Armature*, platform::MovementEventType type,
                                     const std::string&) {
    if (type == platform::MovementEventType::Complete) QNANIMATIONMANAGER::OnFinishAnimation(this, false);
}

void qn_CAnimation::onFrameEvent(platform::Bone*, const std::string& eventName, int, int) {
    QNANIMATIONMANAGER::OnFrameEvent(this, eventName);
}

namespace QNANIMATIONMANAGER {

void OnFinishAnimation(qn_CAnimation* animation, bool) {
    if (!animation) return;
    // Hidden before the callback and not after it, because the script may start the next action
    // there, and a later Hide would make that one invisible.
    animation->Hide();
    // Everything passed on is read first: the callback may delete the
    // animation's owner, and with it the animation.
    const uint32_t id = animation->GetID();
    const std::string kind = animation->GetParentTypeText();
    const std::string action = animation->GetPlayActionName();
    // With another type text, such as the initial "none", the animation is still hidden but no
    // callback is raised.
    if (kind == "actor") {
        QNCALLBACK::Raise(QNCALLBACK::OnFinishActorAnimation, id, action);
    } else if (kind == "gui") {
        QNCALLBACK::Raise(QNCALLBACK::OnFinishGUIAnimation, id, action);
    } else if (kind == "effect") {
        // Gone before the script hears of it: this destroys the effect
        // and with it this animation.
        QNEFFECTMANAGER::StopEffect(id);
        QNCALLBACK::Raise(QNCALLBACK::OnFinishEffect, id);
    }
}

void OnFrameEvent(qn_CAnimation* animation, const std::string& eventName) {
    if (!animation) return;
    const uint32_t id = animation->GetID();
    // A reference into the animation is enough here because nothing reads it after Raise. Code
    // added after the callbacks would need a copy, as in OnFinishAnimation.
    const std::string& kind = animation->GetParentTypeText();
    if (kind == "actor")
        QNCALLBACK::Raise(QNCALLBACK::OnFrameEventActorAnimation, id, eventName);
    else if (kind == "effect")
        QNCALLBACK::Raise(QNCALLBACK::OnFrameEventEffect, id, eventName);
    else if (kind == "gui")
        QNCALLBACK::Raise(QNCALLBACK::OnFrameEventGUIAnimation, id, eventName);
}

}  // namespace QNANIMATIONMANAGER
