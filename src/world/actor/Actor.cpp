/*
 * Keeps a node in the object layer with a list of sprites and at most one animation under it.
 * Create comes first, since sprites and animation need the node to hang on; Destroy takes them off
 * before the node goes. Animation calls are forwarded while an animation exists and otherwise do
 * nothing or return an empty or zero value. Sprite indices count from 1 in the calls that add,
 * remove or show, but from 0 in showSpriteIndex and GetSprite.
 */
#include "world/actor/Actor.h"

#include <algorithm>

#include "core/base/Saturate.h"
#include "core/scene/Scene.h"
#include "world/texture/TextureManager.h"

qn_CActor::~qn_CActor() = default;

bool qn_CActor::Create(uint32_t id) {
    CreateTransformNode(QNSCENEMANAGER::GetObjectLayerNode());
    actorID = id;
    isShow = true;
    zOrder = 1;  // reported as 1; the node itself stays at 0 until set
    opacity = 255;
    showSpriteIndex = -1;
    // True even when no node could be made, so the result does not tell whether sprites can be
    // added.
    return true;
}

void qn_CActor::Update(int ms) {
    if (animation) animation->Update(ms);
}

void qn_CActor::Destroy() {
    // Sprites and animation are detached while their parent node is still there; the node itself
    // is given up last.
    for (auto& sprite : spriteList) sprite->removeFromParent(true);
    spriteList.clear();
    if (animation) {
        animation->Destroy();
        animation.reset();
    }
    DestroyTransformNode();
}

int qn_CActor::AddSprite(platform::Texture* texture) {
    if (!texture || !transformNode) return -1;
    platform::RefPtr<platform::Sprite> sprite = platform::Sprite::create(texture);
    // A new sprite stays hidden until ShowSprite picks it, which keeps adding one from disturbing
    // the picture on screen.
    sprite->setVisible(false);
    transformNode->addChild(sprite.get(), 0);
    spriteList.push_back(std::move(sprite));
    // The size after the append is the new sprite's 1-based index: the first sprite gets 1.
    return static_cast<int>(spriteList.size());
}

int qn_CActor::AddSprite(const char* imageFile) {
    platform::Texture* texture = QNTEXTUREMANAGER::GetTexture(imageFile);
    return texture ? AddSprite(texture) : -1;
}

void qn_CActor::RemoveSprite(int index) {
    if (index < 1 || index > static_cast<int>(spriteList.size())) return;
    spriteList[index - 1]->removeFromParent(true);
    // Later sprites move down by one: after removing 2 of 3, the former sprite 3 answers to index
    // 2, so indices the caller kept must be adjusted.
    spriteList.erase(spriteList.begin() + (index - 1));
}

void qn_CActor::ShowSprite(int index) {
    // Hiding everything first leaves at most one sprite visible, and none when the index is out of
    // range.
    for (auto& sprite : spriteList) sprite->setVisible(false);
    // Compared before the subtraction, which INT_MIN would overflow.
    if (index < 1 || index > static_cast<int>(spriteList.size())) {
        showSpriteIndex = -1;
        return;
    }
    showSpriteIndex = index - 1;
    spriteList[showSpriteIndex]->setVisible(true);
}

void qn_CActor::HideAllSprite() {
    for (auto& sprite : spriteList) sprite->setVisible(false);
}

// Takes a 0-based index. The -1 that stands for no shown sprite gives null, which SetOpacity
// relies on.
platform::Sprite* qn_CActor::GetSprite(int index) const {
    return index >= 0 && index < static_cast<int>(spriteList.size()) ? spriteList[index].get() : nullptr;
}

void qn_CActor::SetAnimation(const std::string& armatureName) {
    if (!transformNode) return;
    // The old animation is torn down before the new one is attached, so the node carries no more
    // than one.
    if (animation) {
        animation->Destroy();
        animation.reset();
    }
    animation = std::make_unique<qn_CAnimation>();
    animation->Create(transformNode.get(), armatureName);
    animation->SetID(actorID);
    animation->SetParentTypeText("actor");
}

void qn_CActor::PlayAnimation(const std::string& action) {
    if (animation) animation->PlayAnimation(action);
}
void qn_CActor::PlayAnimationWithStartPosition(const std::string& action, float position) {
    if (animation) animation->PlayAnimationWithStartPosition(action, position);
}
void qn_CActor::StopAnimation() {
    if (animation) animation->StopAnimation();
}
void qn_CActor::PauseAnimation() {
    if (animation) animation->PauseAnimation();
}
void qn_CActor::ResumeAnimation() {
    if (animation) animation->ResumeAnimation();
}
void qn_CActor::SetAnimationSpeed(float scale) {
    if (animation) animation->SetAnimationSpeed(scale);
}
void qn_CActor::ChangeAnimationImage(const std::string& boneName, const char* imageFile) {
    if (animation) animation->ChangeAnimationImage(boneName, imageFile);
}
void qn_CActor::ChangeAnimationImage(const std::string& boneName, platform::Texture* texture) {
    if (animation) animation->ChangeAnimationImage(boneName, texture);
}
std::string qn_CActor::GetPlayActionName() const {
    return animation ? animation->GetPlayActionName() : std::string();
}
int qn_CActor::GetPlayActionDurationMS() const {
    return animation ? animation->GetPlayActionDurationMS() : 0;
}
float qn_CActor::GetAnimationPlayRate() const {
    return animation ? animation->GetAnimationPlayRate() : 0.0f;
}

void qn_CActor::SetColor(uint8_t red, uint8_t green, uint8_t blue) {
    // Hidden sprites are tinted too, so switching between the present ones keeps the colour.
    for (auto& sprite : spriteList) sprite->setColor(platform::Color3B(red, green, blue));
    if (animation) animation->SetColor(red, green, blue);
}

void qn_CActor::SetOpacity(float value) {
    // The product is cut, not rounded: 0.5 gives 127.5 and is stored as 127, so GetOpacity then
    // returns about 0.498.
    opacity = static_cast<uint8_t>(static_cast<unsigned int>(QNNUM::SaturateToUnit(value) * 255));
    if (platform::Sprite* shown = GetSprite(showSpriteIndex)) shown->setOpacity(opacity);
    if (animation) animation->SetOpacity(opacity);
}

void qn_CActor::Show() {
    // The flag is set even without a node, so IsShow reports the last request, not what is on
    // screen.
    isShow = true;
    if (transformNode) transformNode->setVisible(true);
}

void qn_CActor::Hide() {
    isShow = false;
    if (transformNode) transformNode->setVisible(false);
}
