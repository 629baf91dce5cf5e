// Sprite frames: a region of a texture with what it takes to show it as the
// image it was cut from, and the cache of frames read from image-pack atlases.
//
// A frame's rect is in texture pixels, measured from the top left, and is the
// size of the image as seen upright. A rotated frame is stored turned 90
// degrees clockwise, so it covers rect.size.height x rect.size.width pixels of
// the texture from rect.origin. A trimmed frame lost transparent borders: the
// original size is the image before trimming and the offset (points, y up)
// takes the centre of the original to the centre of what is left.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/render/Texture.h"

namespace platform {

class SpriteFrame : public Ref {
  public:
    static RefPtr<SpriteFrame> create(RefPtr<Texture> texture, const Rect& rectInPixels, bool rotated,
                                      const Vec2& offset, const Size& originalSize);
    // The whole rect, untrimmed.
    static RefPtr<SpriteFrame> create(RefPtr<Texture> texture, const Rect& rectInPixels);

    Texture* texture() const { return texture_.get(); }
    const RefPtr<Texture>& textureRef() const { return texture_; }
    const Rect& rect() const { return rect_; }
    bool rotated() const { return rotated_; }
    const Vec2& offset() const { return offset_; }
    const Size& originalSize() const { return originalSize_; }

  private:
    SpriteFrame() = default;
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

class SpriteFrameCache {
  public:
    static SpriteFrameCache& instance();

    // Reads an XML property-list atlas: a "frames" dictionary of frame name
    // to frame description, in any of the four description formats (0: x, y,
    // width, height, offsetX, offsetY, originalWidth, originalHeight; 1 and
    // 2: frame, offset, rotated, sourceSize; 3: textureRect, spriteOffset,
    // textureRotated, spriteSourceSize, aliases). The frames are cut from
    // `imageName`, loaded through the texture cache; an empty name takes the
    // atlas's own textureFileName, beside the atlas. A frame name already
    // known is replaced. A missing or malformed atlas or image adds nothing
    // and writes one log line; false then.
    bool addSpriteFramesWithFile(const std::string& plistName, const std::string& imageName);
    // The same from atlas text already in memory.
    bool addSpriteFramesWithData(const std::string& plistText, const RefPtr<Texture>& texture,
                                 const std::string& what);

    void addSpriteFrame(const RefPtr<SpriteFrame>& frame, const std::string& name);
    RefPtr<SpriteFrame> getSpriteFrame(const std::string& frameName) const;  // null if unknown
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    // Drops the frames nothing but the cache holds; returns how many.
    size_t removeUnusedSpriteFrames();
    size_t count() const { return frames_.size(); }

  private:
    SpriteFrameCache();
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace platform
