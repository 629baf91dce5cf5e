#include "platform/label/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/base/Log.h"
#include "platform/label/Font.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

bool sameColor(const Color4B& a, const Color4B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

int pixelSizeOf(float size) {
    if (!(size >= 1)) return 1;
    if (size > FontCache::kMaxPixelSize) return FontCache::kMaxPixelSize;
    return static_cast<int>(std::lround(size));
}

// A shadow offset in whole points within the bound (not a number: 0).
int shadowPointsOf(float offset) {
    if (std::isnan(offset)) return 0;
    const float bound = static_cast<float>(Label::kMaxShadowOffset);
    return static_cast<int>(std::lround(std::clamp(offset, -bound, bound)));
}

// Pen positions are held within this many pixels, far past any text that
// can be drawn, so that measuring an absurd text never overflows.
constexpr float kFarPixels = 1e12f;

// Decodes the UTF-8 character at `i` and moves past it; every byte that does
// not start a well-formed sequence (overlong forms, surrogates and values
// past U+10FFFF included) becomes U+FFFD.
uint32_t nextCodepoint(const std::string& s, size_t& i) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    const unsigned char c = p[i];
    int extra = 0;
    uint32_t cp = 0, min = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3, cp = c & 0x07, min = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    bool ok = i + static_cast<size_t>(extra) < n;
    for (int k = 1; ok && k <= extra; ++k) {
        if ((p[i + k] & 0xC0) != 0x80)
            ok = false;
        else
            cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += 1 + extra;
    return cp;
}

// Puts the coverage (alpha) of one glyph's image into `cover` (w x h) with
// its top left at (x, y), keeping the larger value where glyphs overlap.
void addGlyph(TTF_Font* face, uint32_t cp, std::vector<uint8_t>& cover, int w, int h, int x, int y) {
    SDL_Surface* s = TTF_RenderGlyph32_Blended(face, cp, SDL_Color{255, 255, 255, 255});
    if (!s) return;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = c;
        if (!s) return;
    }
    SDL_LockSurface(s);
    const int x0 = std::max(0, -x), x1 = std::min(s->w, w - x);
    const int y0 = std::max(0, -y), y1 = std::min(s->h, h - y);
    for (int row = y0; row < y1; ++row) {
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<size_t>(row) * s->pitch);
        uint8_t* dst = &cover[static_cast<size_t>(y + row) * w + x];
        for (int col = x0; col < x1; ++col) {
            const auto a = static_cast<uint8_t>(src[col] >> 24);
            if (a > dst[col]) dst[col] = a;
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

}  // namespace

RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    RefPtr<Label> label = make<Label>();
    if (!label->setTTF(fontFile, fontSize)) return nullptr;
    label->setString(text);
    return label;
}

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

Label::~Label() = default;

bool Label::setTTF(const std::string& fontFile, float fontSize) {
    const int px = pixelSizeOf(fontSize);
    if (font_ && fontFile == fontFile_ && px == font_->pixelSize()) {
        fontSize_ = fontSize;
        return true;
    }
    std::shared_ptr<Font> font = FontCache::instance().get(fontFile, px);
    if (!font) return false;
    std::shared_ptr<Font> outlined;
    if (outlineWidth_ > 0) outlined = FontCache::instance().get(fontFile, px, outlineWidth_);
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    font_ = std::move(font);
    outlineFont_ = std::move(outlined);
    if (!outlineFont_) outlineWidth_ = 0;
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setTextColor(const Color4B& c) {
    if (sameColor(c, textColor_)) return;
    textColor_ = c;
    stale_ = true;
}

void Label::enableShadow(const Color4B& c, const Size& offset) {
    if (shadow_ && sameColor(c, shadowColor_) && offset == shadowOffset_) return;
    shadow_ = true;
    shadowColor_ = c;
    shadowOffset_ = offset;
    layout();
}

void Label::disableShadow() {
    if (!shadow_) return;
    shadow_ = false;
    layout();
}

void Label::enableOutline(const Color4B& c, int width) {
    if (width <= 0) {
        disableOutline();
        return;
    }
    width = std::min(width, FontCache::kMaxOutline);
    if (width == outlineWidth_ && sameColor(c, outlineColor_)) return;
    if (width != outlineWidth_ || !outlineFont_) {
        // Without a font yet the outline waits for one (setTTF).
        std::shared_ptr<Font> outlined;
        if (font_) {
            outlined = FontCache::instance().get(fontFile_, font_->pixelSize(), width);
            if (!outlined) return;
        }
        outlineFont_ = std::move(outlined);
    }
    outlineWidth_ = width;
    outlineColor_ = c;
    layout();
}

void Label::disableOutline() {
    if (outlineWidth_ <= 0) return;
    outlineWidth_ = 0;
    outlineFont_ = nullptr;
    layout();
}

void Label::setAdditionalKerning(float space) {
    if (!std::isfinite(space)) space = 0;
    if (space == kerning_) return;
    kerning_ = space;
    layout();
}

void Label::layout() {
    stale_ = true;
    glyphs_.clear();
    lineCount_ = 0;
    boxWidth_ = boxHeight_ = boxX_ = boxY_ = shadowX_ = shadowY_ = width_ = height_ = 0;
    measuredWidth_ = measuredHeight_ = 0;
    if (!font_ || text_.empty()) {
        setContentSize(Size());
        return;
    }
    TTF_Font* face = font_->face();
    const long long outline = outlineFont_ ? outlineWidth_ : 0;
    const long long lineSkip = TTF_FontLineSkip(face);
    // Each glyph's image starts at its pen position or, for a glyph that
    // reaches left of it, that far left; it ends at its advance or its ink,
    // whichever is further. Once the text is wider or taller than any
    // texture a label makes, it is only measured: its glyphs are not kept.
    long long minLeft = 0, maxRight = 0;
    long long line = 0;
    float pen = 0;
    uint32_t previous = 0;
    bool keep = true;
    for (size_t i = 0; i < text_.size();) {
        const uint32_t cp = nextCodepoint(text_, i);
        if (cp == '\n') {
            ++line;
            pen = 0;
            previous = 0;
            continue;
        }
        if (cp == '\r') continue;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(face, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        if (previous)
            pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face, previous, cp)) + kerning_;
        pen = std::clamp(pen, -kFarPixels, kFarPixels);
        const long long at = std::llround(pen);
        const long long left = at + std::min(0, minx);
        minLeft = std::min(minLeft, left);
        maxRight = std::max(maxRight, at + std::max(advance, maxx));
        if (keep && (maxRight - minLeft > kMaxPixels || line * lineSkip > kMaxPixels)) {
            keep = false;
            std::vector<Glyph>().swap(glyphs_);
        }
        if (keep) glyphs_.push_back({cp, left, line * lineSkip});
        pen += static_cast<float>(advance);
        previous = cp;
    }
    lineCount_ = static_cast<size_t>(line) + 1;
    // Glyphs pulled left of the first pen position widen the box that way.
    for (Glyph& g : glyphs_) g.x -= minLeft;
    const long long boxWidth = maxRight - minLeft + 2 * outline;
    const long long boxHeight = line * lineSkip + TTF_FontHeight(face) + 2 * outline;
    int sx = 0, sy = 0;
    if (shadow_) {
        sx = shadowPointsOf(shadowOffset_.width);
        sy = -shadowPointsOf(shadowOffset_.height);  // the texture runs top down
    }
    measuredWidth_ = boxWidth + std::abs(sx);
    measuredHeight_ = boxHeight + std::abs(sy);
    setContentSize(Size(static_cast<float>(measuredWidth_), static_cast<float>(measuredHeight_)));
    if (!keep || measuredWidth_ > kMaxPixels || measuredHeight_ > kMaxPixels ||
        measuredWidth_ * measuredHeight_ > kMaxPixels)
        return;  // too large to draw: no texture (render says so)
    boxWidth_ = static_cast<int>(boxWidth);
    boxHeight_ = static_cast<int>(boxHeight);
    boxX_ = std::max(0, -sx);
    boxY_ = std::max(0, -sy);
    shadowX_ = boxX_ + sx;
    shadowY_ = boxY_ + sy;
    width_ = static_cast<int>(measuredWidth_);
    height_ = static_cast<int>(measuredHeight_);
}

Texture* Label::getTexture() {
    if (stale_) render();
    return texture_.get();
}

void Label::render() {
    stale_ = false;
    texture_ = nullptr;
    if (width_ <= 0 || height_ <= 0) {
        if (measuredWidth_ > 0 && measuredHeight_ > 0)
            log("label: text too large to draw (%lld x %lld)", measuredWidth_, measuredHeight_);
        return;
    }
    if (glyphs_.empty()) return;
    const int outline = outlineFont_ ? outlineWidth_ : 0;
    const int bw = boxWidth_, bh = boxHeight_;
    // Coverage of the glyphs, and of the outlined glyphs (which contain them).
    std::vector<uint8_t> fill(static_cast<size_t>(bw) * bh, 0), outlined;
    if (outline > 0) outlined.assign(fill.size(), 0);
    for (const Glyph& g : glyphs_) {
        // A drawn text fits in the texture, so its places fit an int.
        const int x = static_cast<int>(g.x), y = static_cast<int>(g.y);
        addGlyph(font_->face(), g.codepoint, fill, bw, bh, x + outline, y + outline);
        if (outline > 0) addGlyph(outlineFont_->face(), g.codepoint, outlined, bw, bh, x, y);
    }
    auto coverAt = [&](const std::vector<uint8_t>& c, int x, int y) -> float {
        if (c.empty() || x < 0 || y < 0 || x >= bw || y >= bh) return 0;
        return c[static_cast<size_t>(y) * bw + x] / 255.0f;
    };

    Image image;
    image.width = width_;
    image.height = height_;
    image.format = PixelFormat::RGBA8888;
    image.data.resize(static_cast<size_t>(width_) * height_ * 4);
    // Transparent pixels carry the text's colour, so filtering at the edges
    // blends towards it rather than towards black.
    const Color4B& edge = outline > 0 ? outlineColor_ : textColor_;
    struct Layer {
        float r, g, b, a;
    };
    auto layerOf = [](const Color4B& c) {
        return Layer{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    };
    const Layer shadowC = layerOf(shadowColor_), outlineC = layerOf(outlineColor_),
                fillC = layerOf(textColor_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Premultiplied layers, back to front: shadow, outline, glyphs.
            float r = 0, g = 0, b = 0, a = 0;
            auto over = [&](const Layer& c, float cover) {
                const float k = cover * c.a;
                if (k <= 0) return;
                r = c.r * k + r * (1 - k);
                g = c.g * k + g * (1 - k);
                b = c.b * k + b * (1 - k);
                a = k + a * (1 - k);
            };
            if (shadow_) {
                const int u = x - shadowX_, v = y - shadowY_;
                over(shadowC, std::max(coverAt(fill, u, v), coverAt(outlined, u, v)));
            }
            const int u = x - boxX_, v = y - boxY_;
            if (outline > 0) over(outlineC, coverAt(outlined, u, v));
            over(fillC, coverAt(fill, u, v));
            uint8_t* px = &image.data[(static_cast<size_t>(y) * width_ + x) * 4];
            if (a <= 0) {
                px[0] = edge.r, px[1] = edge.g, px[2] = edge.b, px[3] = 0;
                continue;
            }
            px[0] = static_cast<uint8_t>(std::lround(std::min(1.0f, r / a) * 255));
            px[1] = static_cast<uint8_t>(std::lround(std::min(1.0f, g / a) * 255));
            px[2] = static_cast<uint8_t>(std::lround(std::min(1.0f, b / a) * 255));
            px[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    }
    texture_ = Texture::create(std::move(image));
    ++renders_;
}

void Label::draw(Renderer& renderer, const RenderState& state) {
    if (state.opacity == 0) return;
    Texture* texture = getTexture();
    if (!texture) return;
    const Affine m = renderer.toOutput(state.transform);
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    // Top left, top right, bottom right, bottom left of the image.
    const Vec2 corners[4] = {m.apply({0, h}), m.apply({w, h}), m.apply({w, 0}), m.apply({0, 0})};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    if (renderer.outside(minX, minY, maxX, maxY)) return;
    const Color4B c(state.color.r, state.color.g, state.color.b, state.opacity);
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i].pos = corners[i];
        quad[i].color = c;
        quad[i].uv = uv[i];
    }
    renderer.appendQuad(texture, BlendMode::Normal, quad);
}

}  // namespace platform
