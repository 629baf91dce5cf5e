// TrueType fonts for labels, opened with SDL_ttf at a pixel size (one point
// is one pixel) and shared between labels.
//
// A font is named by a resource name, read through FileSystem so it stays
// inside the game folder, or by the empty name for the system's default
// sans-serif face (see defaultFontPath), which lies outside the game folder
// and is read directly, and only for that name. A file's bytes are read once and
// shared by every size and outline width opened from it; SDL_ttf reads the
// face from those bytes as it needs glyphs, so they stay alive as long as
// any font made from them. Glyphs are rasterised on demand and kept by
// SDL_ttf per font, so a font's memory grows with its size and outline.
//
// The cache keeps every font a label holds. Of those no label holds any
// more it keeps the few most recently asked for whose glyphs are small, so
// a label made again finds its font open; the others are closed at the next
// font the cache opens, and a file's bytes go with its last font. What the
// cache holds therefore follows the labels alive, not every size ever asked.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace platform {

class Font {
  public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    TTF_Font* face() const { return face_; }
    int pixelSize() const { return size_; }
    // Outline width in pixels; 0: the glyphs themselves.
    int outline() const { return outline_; }

  private:
    friend class FontCache;
    Font() = default;

    std::shared_ptr<const std::string> bytes_;
    TTF_Font* face_ = nullptr;
    int size_ = 0;
    int outline_ = 0;
};

class FontCache {
  public:
    static FontCache& instance();

    static constexpr int kMaxPixelSize = 1024;
    static constexpr int kMaxOutline = 256;
    // Fonts no label holds that stay open: at most this many, each with
    // glyphs at most kKeptGlyphPixels high (size plus twice the outline).
    static constexpr size_t kKeptUnused = 8;
    static constexpr int kKeptGlyphPixels = 160;

    // The font `name` (empty: the default font) at `pixelSize` (1 to
    // kMaxPixelSize) with glyphs outlined by `outline` pixels (0: none, at
    // most kMaxOutline). Null when the font cannot be loaded, with one log
    // line naming it.
    std::shared_ptr<Font> get(const std::string& name, int pixelSize, int outline = 0);
    // Forgets every font and file; labels keep the ones they use.
    void purge();
    size_t count() const { return fonts_.size(); }

  private:
    struct Entry {
        std::shared_ptr<Font> font;
        unsigned long long lastUse = 0;
    };

    FontCache();
    // Closes the fonts no label holds beyond those kept (see above), and
    // forgets the bytes of files without fonts.
    void trimUnused();
    // The file's bytes (read once); null when it cannot be read.
    std::shared_ptr<const std::string> bytesOf(const std::string& name, const std::string& path);

    // By path, pixel size and outline width.
    std::map<std::tuple<std::string, int, int>, Entry> fonts_;
    std::map<std::string, std::shared_ptr<const std::string>> files_;
    unsigned long long uses_ = 0;
};

// The runtime's own sans-serif face, a runtime asset (see RuntimeAssets.h):
// DejaVu Sans from Debian's fonts-dejavu-core, its licence beside it.
constexpr const char* kFallbackFont = "fonts/DejaVuSans.ttf";

// The file of the default font, found once: the system's sans-serif face
// where fontconfig is built in and knows one, else kFallbackFont; empty when
// neither is there.
std::string defaultFontPath();

}  // namespace platform
