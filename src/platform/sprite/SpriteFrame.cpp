/*
 * Reads sprite atlases written as XML property lists and keeps their frames by name, each a rect
 * of a shared texture with its rotation, trim offset and original size. Loading by file name first
 * settles which image belongs to the atlas, fetches its texture from the texture cache and then
 * passes the text on to addSpriteFramesWithData. There each entry goes through readFrame, which
 * accepts several key layouts, and fitsTexture, which needs the loaded texture's size. The map is
 * changed after all entries have passed, and it shares ownership of its frames with whoever looked
 * them up.
 */
#include "platform/sprite/SpriteFrame.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <vector>

#include "platform/base/Log.h"
#include "platform/files/FileSystem.h"
#include "platform/plist/PropertyList.h"
#include "platform/render/TextureCache.h"

namespace platform {

RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture> texture, const Rect& rectInPixels, bool rotated,
                                        const Vec2& offset, const Size& originalSize) {
    RefPtr<SpriteFrame> f(new SpriteFrame());
    f->texture_ = std::move(texture);
    f->rect_ = rectInPixels;
    f->rotated_ = rotated;
    f->offset_ = offset;
    f->originalSize_ = originalSize;
    return f;
}

// An untrimmed frame: no offset, and the original size is the rect's own.
RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture> texture, const Rect& rectInPixels) {
    return create(std::move(texture), rectInPixels, false, Vec2(), rectInPixels.size);
}

namespace {

// ---- property-list values

using plist::dictValue;
using plist::isElement;
using plist::toNumber;

// True for a true element, the text "true" or a number other than zero. A missing value or
// anything else counts as false, so a bad flag does not reject its frame.
bool toBool(const pugi::xml_node& v) {
    if (!v) return false;
    if (!std::strcmp(v.name(), "true")) return true;
    float f = 0;
    if (!std::strcmp(v.name(), "string"))
        return !std::strcmp(v.child_value(), "true") || (toNumber(v, f) && f != 0);
    return toNumber(v, f) && f != 0;
}

// The numbers of a text like "{{1,2},{3,4}}" or "{5,6}"; false unless there
// are exactly `count`.
bool numbersIn(const pugi::xml_node& v, float* out, int count) {
    // Braces, commas and blanks are all skipped alike, so the nesting is not checked:
    // "{{1,2},{3,4}}" and "1 2 3 4" read the same.
    if (!v || std::strcmp(v.name(), "string") != 0) return false;
    const char* p = v.child_value();
    int n = 0;
    while (*p) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') {
            ++p;
            continue;
        }
        char* end = nullptr;
        double d = std::strtod(p, &end);
        // strtod leaves end at p when it finds no number, which would loop forever, and it accepts
        // "inf" and "nan", hence the finite check. Testing n before the store keeps a surplus
        // number from being written past the end of out.
        if (end == p || !std::isfinite(d) || n == count) return false;
        out[n++] = static_cast<float>(d);
        p = end;
    }
    return n == count;
}

bool toRect(const pugi::xml_node& v, Rect& r) {
    float f[4];
    if (!numbersIn(v, f, 4)) return false;
    r = Rect(f[0], f[1], f[2], f[3]);
    return true;
}

bool toVec(const pugi::xml_node& v, float& x, float& y) {
    float f[2];
    if (!numbersIn(v, f, 2)) return false;
    x = f[0];
    y = f[1];
    return true;
}

// What one entry says, held until the whole atlas has been checked. The rect's size is that of the
// upright image; for a rotated frame the region in the texture has width and height swapped.
struct FrameInfo {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
    std::vector<std::string> aliases;
};

// One frame description, in whichever format its keys show.
bool readFrame(const pugi::xml_node& d, FrameInfo& f) {
    // The keys decide the format: "frame" is looked for first, then "textureRect", and an entry
    // with neither must give its numbers one by one. In the first two, a missing offset or source
    // size takes a default, but one that is there and cannot be read rejects the frame.
    if (pugi::xml_node frame = dictValue(d, "frame")) {  // formats 1 and 2
        if (!toRect(frame, f.rect)) return false;
        f.rotated = toBool(dictValue(d, "rotated"));
        if (pugi::xml_node o = dictValue(d, "offset"); o && !toVec(o, f.offset.x, f.offset.y)) return false;
        // The default for an atlas that gives no source size: the frame counts as untrimmed.
        f.original = f.rect.size;
        if (pugi::xml_node s = dictValue(d, "sourceSize");
            s && !toVec(s, f.original.width, f.original.height))
            return false;
        return true;
    }
    if (pugi::xml_node rect = dictValue(d, "textureRect")) {  // format 3
        if (!toRect(rect, f.rect)) return false;
        f.rotated = toBool(dictValue(d, "textureRotated"));
        if (pugi::xml_node o = dictValue(d, "spriteOffset"); o && !toVec(o, f.offset.x, f.offset.y))
            return false;
        f.original = f.rect.size;
        if (pugi::xml_node s = dictValue(d, "spriteSourceSize");
            s && !toVec(s, f.original.width, f.original.height))
            return false;
        // Aliases that are not an array are passed over without rejecting the frame.
        if (pugi::xml_node a = dictValue(d, "aliases"); a && !std::strcmp(a.name(), "array"))
            for (pugi::xml_node s = a.child("string"); s; s = s.next_sibling("string"))
                f.aliases.emplace_back(s.child_value());
        return true;
    }
    // format 0
    float x, y, w, h;
    if (!toNumber(dictValue(d, "x"), x) || !toNumber(dictValue(d, "y"), y) ||
        !toNumber(dictValue(d, "width"), w) || !toNumber(dictValue(d, "height"), h))
        return false;
    f.rect = Rect(x, y, w, h);
    // These results are not checked, because the keys are optional; the offset starts at zero and
    // the original size at the frame's own.
    toNumber(dictValue(d, "offsetX"), f.offset.x);
    toNumber(dictValue(d, "offsetY"), f.offset.y);
    float ow = w, oh = h;
    toNumber(dictValue(d, "originalWidth"), ow);
    toNumber(dictValue(d, "originalHeight"), oh);
    // The sign is dropped, so an original width of -64 counts as 64.
    f.original = Size(std::fabs(ow), std::fabs(oh));
    return true;
}

// The frame's pixels lie inside the texture, and it has an area.
bool fitsTexture(const FrameInfo& f, const Texture& t) {
    // A rotated frame at (10, 20) of size 30 by 50 takes up 50 across and 30 down, so the texture
    // must be at least 60 by 50.
    const float w = f.rotated ? f.rect.size.height : f.rect.size.width;
    const float h = f.rotated ? f.rect.size.width : f.rect.size.height;
    return f.rect.size.width > 0 && f.rect.size.height > 0 && f.rect.origin.x >= 0 && f.rect.origin.y >= 0 &&
           f.rect.origin.x + w <= t.pixelsWide() && f.rect.origin.y + h <= t.pixelsHigh() &&
           f.original.width > 0 && f.original.height > 0;
}

// Keeps the slash, so a file name can be appended directly: "ui/hero.plist" gives "ui/", and a
// name without a folder gives an empty string.
std::string folderOf(const std::string& name) {
    size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

SpriteFrameCache::SpriteFrameCache() {
    TextureCache::instance();  // its purge drops unused frames
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, const std::string& imageName) {
    std::string text;
    if (!FileSystem::instance().readWhole(plistName, text)) {
        log("sprite frames: cannot read atlas '%s'", plistName.c_str());
        return false;
    }
    // A name passed in wins, then the one in the atlas's metadata, then the atlas's own name with
    // its ending replaced by ".png".
    std::string image = imageName;
    if (image.empty()) {
        // The atlas names its image, relative to its own folder.
        pugi::xml_document doc;
        // A failed parse is not reported here; the search falls back to the atlas's name, and
        // addSpriteFramesWithData parses the text again and logs it.
        if (doc.load_buffer(text.data(), text.size())) {
            pugi::xml_node meta = dictValue(doc.child("plist").child("dict"), "metadata");
            // pugixml answers an absent node with an empty text, not null, so missing metadata
            // needs no check of its own.
            const char* file = dictValue(meta, "textureFileName").child_value();
            if (*file) image = folderOf(plistName) + file;
        }
        if (image.empty()) {
            // A dot within the folder part is not an ending: in "v1.2/hero" the dot is at 2 and
            // the folder is 5 long, so the image is "v1.2/hero.png".
            size_t dot = plistName.find_last_of('.');
            image =
                (dot == std::string::npos || dot < folderOf(plistName).size() ? plistName
                                                                              : plistName.substr(0, dot)) +
                ".png";
        }
    }
    RefPtr<Texture> texture = TextureCache::instance().addImage(image);
    if (!texture) return false;  // the texture cache wrote the line
    return addSpriteFramesWithData(text, texture, plistName);
}

bool SpriteFrameCache::addSpriteFramesWithData(const std::string& text, const RefPtr<Texture>& texture,
                                               const std::string& what) {
    if (!texture) return false;
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) {
        log("sprite frames: atlas '%s' is not XML", what.c_str());
        return false;
    }
    pugi::xml_node frames = dictValue(doc.child("plist").child("dict"), "frames");
    if (!frames || std::strcmp(frames.name(), "dict") != 0) {
        log("sprite frames: atlas '%s' has no frames dictionary", what.c_str());
        return false;
    }
    // Read every frame before adding any, so a bad atlas adds nothing.
    std::vector<std::pair<std::string, FrameInfo>> read;
    int bad = 0;
    for (pugi::xml_node k = frames.first_child(); k; k = k.next_sibling()) {
        if (!isElement(k) || std::strcmp(k.name(), "key") != 0) continue;
        // A key's value is its next sibling element; text and comments between them are stepped
        // over. If another key follows instead, the entry counts as malformed because that is not
        // a dictionary.
        pugi::xml_node v = k.next_sibling();
        while (v && !isElement(v)) v = v.next_sibling();
        FrameInfo f;
        if (!v || std::strcmp(v.name(), "dict") != 0 || !readFrame(v, f) || !fitsTexture(f, *texture)) {
            ++bad;
            continue;
        }
        read.emplace_back(k.child_value(), std::move(f));
    }
    if (bad > 0) {
        log("sprite frames: atlas '%s' has %d malformed frame%s; nothing added", what.c_str(), bad,
            bad == 1 ? "" : "s");
        return false;
    }
    for (auto& [name, f] : read) {
        RefPtr<SpriteFrame> frame = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.original);
        // The aliases come first because the next statement moves the frame away. They share one
        // frame object with the main name. A name already in the map is replaced, while holders of
        // the old frame keep it.
        for (auto& alias : f.aliases) frames_[alias] = frame;
        frames_[name] = std::move(frame);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(const RefPtr<SpriteFrame>& frame, const std::string& name) {
    // Null is turned away so that the map holds no null frames; removeUnusedSpriteFrames
    // dereferences each entry unchecked.
    if (frame) frames_[name] = frame;
}

RefPtr<SpriteFrame> SpriteFrameCache::getSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // Takes out this one name; the same frame stays reachable under its other names.
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
}

size_t SpriteFrameCache::removeUnusedSpriteFrames() {
    // A frame under several names (aliases) is held once per name.
    std::unordered_map<SpriteFrame*, int> names;
    for (auto& [name, f] : frames_) ++names[f.get()];
    size_t removed = 0;
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second->refCount() == names[it->second.get()]) {
            // erase invalidates the iterator and returns the following one, so this branch must
            // not advance it as well. The count is of names removed.
            it = frames_.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

}  // namespace platform
