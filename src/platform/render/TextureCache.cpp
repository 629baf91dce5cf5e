/*
 * Shares one texture per image name, loading on a miss and holding a reference for each entry.
 * Construction registers purge() with the director, so the cache joins its purges once instance()
 * has first been called. Clearing the whole cache adds to running totals, which purge() logs and
 * then resets.
 */
#include "platform/render/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/sprite/SpriteFrame.h"

namespace platform {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() {
    Director::instance().addCachePurger([this] { purge(); });
}

RefPtr<Texture> TextureCache::addImage(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    Image image;
    if (!decodeImage(name, image)) {
        log("texture cache: cannot load image '%s'", name.c_str());
        return nullptr;
    }
    RefPtr<Texture> t = Texture::create(std::move(image));
    if (!t) {
        log("texture cache: cannot load image '%s'", name.c_str());
        return nullptr;
    }
    textures_.emplace(name, t);
    return t;
}

RefPtr<Texture> TextureCache::textureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& name) {
    // A texture removed singly is not added to the purge totals.
    textures_.erase(name);
}

void TextureCache::removeAllTextures() {
    // Both totals are taken before the clear, and they include textures that other holders keep
    // alive.
    purgedCount_ += count();
    purgedBytes_ += byteSize();
    textures_.clear();
}

size_t TextureCache::byteSize() const {
    size_t bytes = 0;
    for (auto& [name, t] : textures_) bytes += t->byteSize();
    return bytes;
}

void TextureCache::purge() {
    // Frames first: they hold textures, which then go with the cache if
    // nothing else shows them.
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    frames.removeUnusedSpriteFrames();
    removeAllTextures();
    // Bytes round up to whole KiB: 1 byte gives (1 + 1023) / 1024 = 1, and 1025 bytes give 2.
    log("texture cache: %zu textures, %zu KiB purged; %zu sprite frames in use kept", purgedCount_,
        (purgedBytes_ + 1023) / 1024, frames.count());
    purgedCount_ = 0;
    purgedBytes_ = 0;
}

}  // namespace platform
