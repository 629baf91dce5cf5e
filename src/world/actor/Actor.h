// qn_CActor: the script's general-purpose world object.
//
// A transform node in the object layer (the immediate style of
// qn_CTransform) carrying any number of sprites, of which the script shows
// one at a time, and optionally one skeletal animation drawn above them.
// Sprite indices the script sees are 1-based. The actor holds counted
// references to its node and sprites (the layer holds its own), so a layer
// emptied by a restart never leaves it dangling. An actor made while there
// is no current scene has no node: then showing, hiding, sprites and the
// animation do nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sprite/Sprite.h"
#include "world/animation/Animation.h"
#include "world/transform/Transform.h"

class qn_CActor : public qn_CTransform {
  public:
    ~qn_CActor() override;

    bool Create(uint32_t id);
    void Update(int ms);
    void Destroy();

    // The new sprite's 1-based index, or -1 without a texture (or a node).
    int AddSprite(platform::Texture* texture);
    int AddSprite(const char* imageFile);
    void RemoveSprite(int index);
    void ShowSprite(int index);
    void HideAllSprite();
    platform::Sprite* GetSprite(int zeroBasedIndex) const;

    void SetAnimation(const std::string& armatureName);
    void PlayAnimation(const std::string& action);
    void PlayAnimationWithStartPosition(const std::string& action, float position);
    void StopAnimation();
    void PauseAnimation();
    void ResumeAnimation();
    void SetAnimationSpeed(float scale);
    void ChangeAnimationImage(const std::string& boneName, const char* imageFile);
    void ChangeAnimationImage(const std::string& boneName, platform::Texture* texture);
    std::string GetPlayActionName() const;
    int GetPlayActionDurationMS() const;
    float GetAnimationPlayRate() const;

    void SetColor(uint8_t red, uint8_t green, uint8_t blue);
    // 0.0 to 1.0 (values outside are taken as the nearest end).
    void SetOpacity(float opacity);
    float GetOpacity() const { return opacity / 255.0f; }
    void Show();
    void Hide();
    bool IsShow() const { return isShow; }
    uint32_t GetActorID() const { return actorID; }
    qn_CAnimation* GetAnimation() const { return animation.get(); }

  private:
    uint32_t actorID = 0;
    bool isShow = false;
    uint8_t opacity = 255;
    int showSpriteIndex = -1;
    std::vector<platform::RefPtr<platform::Sprite>> spriteList;
    std::unique_ptr<qn_CAnimation> animation;
};
