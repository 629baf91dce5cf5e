// Textures loaded from image files, cached by resource name, so every sprite
// of one image shares one texture. A texture still shown when the cache lets
// go of it lives on with its users.
//
// A cache purge (Director::purgeCachedData) empties this cache and drops the
// sprite frames nothing uses any more, and writes one summary line to the
// debug log.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/base/Ref.h"
#include "platform/render/Texture.h"

namespace platform {

class TextureCache {
  public:
    static TextureCache& instance();

    // The texture of the image file `name`, decoded on the first request.
    // Null and one log line when it cannot be loaded; failures are not
    // remembered, so the file may appear later.
    RefPtr<Texture> addImage(const std::string& name);
    // The cached texture of `name`, without loading; null if none.
    RefPtr<Texture> textureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    // Empties the cache; what it held counts towards the next purge's
    // summary line.
    void removeAllTextures();
    size_t count() const { return textures_.size(); }
    // Bytes of pixel data the cached textures hold.
    size_t byteSize() const;

    // What a cache purge does: the unused sprite frames and every cached
    // texture go, and one summary line counts what went since the last
    // purge (also by removeAllTextures).
    void purge();

  private:
    TextureCache();
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    size_t purgedCount_ = 0;
    size_t purgedBytes_ = 0;
};

}  // namespace platform
