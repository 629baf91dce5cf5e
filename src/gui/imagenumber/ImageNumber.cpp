/*
 * Turns an unsigned number into a row of digit sprites and measures it. SetNumber rebuilds the
 * sprites from the registered names and stores the width and height; RefreshImageNumber places
 * them from those measures and the current transform, and Update repeats the placement.
 * SetParentGUI has to come before SetNumber, because without the root node no digit is added.
 */
#include "gui/imagenumber/ImageNumber.h"

#include <algorithm>
#include <cmath>

#include "core/base/Saturate.h"
#include "gui/window/GUIWindow.h"
#include "world/texture/TextureManager.h"

namespace {
constexpr unsigned int kDigitCount = 10;

float pixelWidth(const platform::Sprite& s) {
    return s.getTexture() ? static_cast<float>(s.getTexture()->pixelsWide()) : 0.0f;
}
float pixelHeight(const platform::Sprite& s) {
    return s.getTexture() ? static_cast<float>(s.getTexture()->pixelsHigh()) : 0.0f;
}
}  // namespace

bool qn_CImageNumber::Create() {
    digitTextureNames.assign(kDigitCount, std::string());
    return true;
}

void qn_CImageNumber::SetParentGUI(qn_CGUIWindow* window) {
    if (!window || !window->GetNode()) return;
    if (!rootNode) {
        rootNode = platform::make<platform::Node>();
        rootNode->setPosition(0, 0);
    }
    // A root that already has a parent stays where it is, so a later call with another window does
    // not move the digits.
    if (!rootNode->getParent()) window->GetNode()->addChild(rootNode.get());
}

void qn_CImageNumber::SetNumberSprite(unsigned int digit, const std::string& textureName) {
    if (digit >= kDigitCount) return;
    // Covers a call made before Create, when there is no slot to write to yet.
    if (digitTextureNames.size() < kDigitCount) digitTextureNames.resize(kDigitCount);
    digitTextureNames[digit] = textureName;
}

void qn_CImageNumber::AddImageNumber(unsigned int digit) {
    if (!rootNode || digit >= digitTextureNames.size()) return;
    // A digit without a name is asked for like any other: the texture
    // manager finds nothing and logs the failed load.
    platform::Texture* texture = QNTEXTUREMANAGER::GetTexture(digitTextureNames[digit].c_str());
    if (!texture) return;
    platform::RefPtr<platform::Sprite> sprite = platform::Sprite::create(texture);
    rootNode->addChild(sprite.get());
    digitSpriteList.insert(digitSpriteList.begin(), std::move(sprite));
}

void qn_CImageNumber::ClearImageNumber() {
    for (auto& sprite : digitSpriteList)
        if (sprite->getParent()) sprite->removeFromParent(true);
    digitSpriteList.clear();
}

void qn_CImageNumber::SetNumber(unsigned int n) {
    ClearImageNumber();
    number = n;
    // Least significant first, each to the front: the list ends in reading
    // order.
    if (n == 0) AddImageNumber(0);
    // For 305 the digits come out as 5, 0, 3 and the list ends as 3, 0, 5. Zero needs the line
    // above because this loop makes no pass for it.
    for (; n != 0; n /= 10) AddImageNumber(n % 10);

    // The running total is cut to a whole number at every digit.
    int total = 0;
    for (size_t i = 0; i < digitSpriteList.size(); ++i) {
        const float w = pixelWidth(*digitSpriteList[i]);
        // Two digits 10 wide with a spacing of 2.5 give 12.5, cut to 12, then 24.5, cut to 24; the
        // width below becomes 21.5, cut to 21.
        total = QNNUM::SaturateToInt(static_cast<double>(total) + w + numberSpace);
        if (i == 0) firstDigitWidth = w;
    }
    if (digitSpriteList.size() >= 2) lastDigitWidth = pixelWidth(*digitSpriteList.back());
    // The loop adds a space after the last digit too, so one is taken off again.
    numberWidth = QNNUM::SaturateToInt(static_cast<double>(total) - numberSpace);
    // Without digits the line above would leave minus the spacing, for example -5 for a spacing of
    // 5.
    if (digitSpriteList.empty()) numberWidth = 0;

    float tallest = 0;
    for (const auto& sprite : digitSpriteList) tallest = std::max(tallest, pixelHeight(*sprite));
    numberHeight = QNNUM::SaturateToInt(tallest);

    RefreshImageNumber();
}

int qn_CImageNumber::GetNumberWidth() const {
    return QNNUM::SaturateToInt(static_cast<double>(numberWidth) * scaleX);
}

int qn_CImageNumber::GetNumberHeight() const {
    return QNNUM::SaturateToInt(static_cast<double>(numberHeight) * scaleY);
}

void qn_CImageNumber::RefreshImageNumber() {
    const float px = positionX, py = positionY, sx = scaleX, sy = scaleY;
    // Positions are sprite centres, so half the first digit's scaled width brings its left edge to
    // the chosen start.
    const float firstHalf = firstDigitWidth / 2 * sx;
    float x = 0;
    switch (horizonAlign) {
        case 0:
            x = px + firstHalf;
            break;
        case 1:
            // Two digits 10 wide at scale 1 without spacing, with px = 100: x = 100 - 10 + 5 = 95,
            // and the second digit lands at 105.
            x = px - numberWidth / 2.0f * sx + firstHalf;
            break;
        case 2:
            // The measured number ends at px.
            x = px - numberWidth * sx + firstHalf;
            break;
        default:
            break;
    }
    for (auto& sprite : digitSpriteList) {
        sprite->setPosition(x, py);
        sprite->setScaleX(sx);
        sprite->setScaleY(sy);
        sprite->setOpacity(opacity);
        x += pixelWidth(*sprite) * sx + numberSpace * sx;
    }
}

void qn_CImageNumber::Update(int) {
    RefreshImageNumber();
}

void qn_CImageNumber::Destroy() {
    ClearImageNumber();
    DestroyTransformNode();
}
