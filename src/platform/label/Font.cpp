/*
 * Finds, opens and shares SDL_ttf faces for labels. FontCache::get turns a name into a path, then
 * looks up path, clamped size and clamped outline; on a miss it trims unused fonts, fetches the
 * file's bytes and opens a face over them. Ownership runs through shared_ptr use counts: a count
 * above one on a map entry means something outside that map still holds the font or the bytes, and
 * trimUnused relies on this.
 */
#include "platform/label/Font.h"

#if QN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#endif

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/files/RuntimeAssets.h"

namespace platform {

namespace {

bool ttfReady() {
    // TTF_Init is skipped when SDL_ttf is already running. The result is static, so a failed start
    // is not tried again.
    static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

#if QN_HAVE_FONTCONFIG
// The system's sans-serif face, as fontconfig chooses it; empty when it
// knows no font file.
std::string systemSansSerif() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return "";
    std::string path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    if (pattern) {
        // Both substitutions have to come before FcFontMatch, which expects a pattern already
        // filled in by the configuration and the defaults.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* file = nullptr;
        // The file string belongs to `match`, so it is copied before the pattern is destroyed.
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
    return path;
}
#endif

// The system's face where the system says which one it is, else the face the
// runtime ships (a device without fontconfig, a desktop whose fontconfig
// knows no font).
std::string findDefaultFont() {
#if QN_HAVE_FONTCONFIG
    if (std::string path = systemSansSerif(); !path.empty()) return path;
#endif
    std::string shipped = runtimeAssetPath(kFallbackFont);
    if (SDL_RWops* rw = SDL_RWFromFile(shipped.c_str(), "rb")) {
        SDL_RWclose(rw);
        return shipped;
    }
    return "";
}

}  // namespace

std::string defaultFontPath() {
    // An empty result is remembered too: a font installed later is not noticed while the program
    // runs.
    static const std::string path = findDefaultFont();
    return path;
}

Font::~Font() {
    // Closing the face frees the stream over the bytes, which go after it.
    if (face_) TTF_CloseFont(face_);
}

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontCache::FontCache() {
    Director::instance().addCachePurger([this] { purge(); });
}

// A failed read is not stored, so the next request for that file tries the disk again.
std::shared_ptr<const std::string> FontCache::bytesOf(const std::string& name, const std::string& path) {
    auto it = files_.find(path);
    if (it != files_.end()) return it->second;
    std::string bytes;
    const bool read =
        name.empty() ? readOutsideFile(path, bytes) : FileSystem::instance().readWhole(name, bytes);
    if (!read) return nullptr;
    auto shared = std::make_shared<const std::string>(std::move(bytes));
    files_.emplace(path, shared);
    return shared;
}

std::shared_ptr<Font> FontCache::get(const std::string& name, int pixelSize, int outline) {
    const char* shown = name.empty() ? "(default)" : name.c_str();
    std::string path;
    if (name.empty()) {
        path = defaultFontPath();
        if (path.empty()) {
            log("label: no default font found");
            return nullptr;
        }
    } else if (!FileSystem::instance().resolve(name, path)) {
        log("label: cannot load font '%s'", shown);
        return nullptr;
    }
    // Clamping comes before the key is made, so sizes 2000 and 1024 share one entry, and size 0
    // opens as 1.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outline = std::clamp(outline, 0, kMaxOutline);
    const auto key = std::make_tuple(path, pixelSize, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.font;
    }
    trimUnused();

    if (!ttfReady()) {
        log("label: cannot load font '%s': %s", shown, TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<const std::string> bytes = bytesOf(name, path);
    if (!bytes) {
        log("label: cannot load font '%s': no such file", shown);
        return nullptr;
    }
    // The stream reads the bytes in place without copying them. An empty file gives no stream and
    // ends in the failure branch.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 1 hands the stream to SDL_ttf, which closes it with the face or when opening fails.
    TTF_Font* face = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    // On failure, two owners of the bytes are the map and the local pointer; a third is a font
    // already open from this file, so the entry stays.
    if (!face) {
        log("label: cannot load font '%s': %s", shown, TTF_GetError());
        // Bytes that are no font are not kept.
        if (bytes.use_count() <= 2) files_.erase(path);
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(face, outline);
    std::shared_ptr<Font> font(new Font);
    font->bytes_ = std::move(bytes);
    font->face_ = face;
    font->size_ = pixelSize;
    font->outline_ = outline;
    fonts_.emplace(key, Entry{font, ++uses_});
    return font;
}

void FontCache::trimUnused() {
    // Unused fonts worth keeping, the most recently asked for first.
    std::vector<std::pair<unsigned long long, decltype(fonts_)::iterator>> kept;
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        const Font& font = *it->second.font;
        // A count of one is the map alone. Size 100 with outline 30 makes 160 and may be kept;
        // outline 31 makes 162 and is closed.
        if (it->second.font.use_count() > 1) {
            ++it;
        } else if (font.size_ + 2 * font.outline_ > kKeptGlyphPixels) {
            it = fonts_.erase(it);
        } else {
            kept.emplace_back(it->second.lastUse, it);
            ++it;
        }
    }
    if (kept.size() > kKeptUnused) {
        std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // Erasing from a std::map leaves iterators to other entries valid, so the collected ones
        // still work. With 11 unused fonts, the 3 asked for longest ago go.
        for (size_t i = kKeptUnused; i < kept.size(); ++i) fonts_.erase(kept[i].second);
    }
    // This runs after the fonts are erased, because each erased font gives up its share of the
    // bytes.
    for (auto it = files_.begin(); it != files_.end();)
        it = it->second.use_count() > 1 ? std::next(it) : files_.erase(it);
}

void FontCache::purge() {
    const size_t n = fonts_.size(), files = files_.size();
    fonts_.clear();
    files_.clear();
    log("font cache: %zu fonts from %zu files purged", n, files);
}

}  // namespace platform
