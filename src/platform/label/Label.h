// Text labels drawn with a TrueType font.
//
// A label lays out its UTF-8 text glyph by glyph with the font's metrics and
// pair kerning, lines split at '\n' and aligned left, each line the font's
// line skip below the one before. The additional kerning is put between
// neighbouring glyphs of a line, not after the last one, so a line of n
// glyphs grows by (n - 1) x the kerning.
//
// The content size is the size of the text as drawn: the laid-out box (its
// height is the font's height plus a line skip per further line), grown by
// the outline width on every side when the text is outlined, then by the
// shadow's offset (rounded to whole points) on the side the shadow falls.
// Every setter updates it at once; an empty text measures 0 x 0. The
// shadow is the shape of the drawn text, outline included, in the shadow
// colour, moved by its offset (y up), without blur.
//
// The label draws as one texture, one pixel per point, rendered from the
// glyphs the first time it is drawn after something it shows changed (the
// text, the font, a colour, the shadow, the outline, the kerning); setting a
// value it already has changes nothing. It is drawn like a sprite: the
// node's colour tints it and its opacity fades it; the anchor point is the
// centre unless set.
//
// What one label may cost is bounded: glyphs are drawn at most
// FontCache::kMaxPixelSize pixels high, outlines at most
// FontCache::kMaxOutline wide and shadows at most kMaxShadowOffset points
// away on each axis (larger values draw as these, and the content size is
// that of what is drawn); a text whose texture would exceed kMaxPixels
// pixels keeps its measured content size but draws nothing, with one log
// line when it would have been drawn. Its memory then stays a few bytes
// per pixel shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

namespace platform {

class Font;

class Label : public Node {
  public:
    static constexpr int kMaxShadowOffset = 1024;
    static constexpr long long kMaxPixels = 1LL << 24;

    // Null (and one log line) when the font cannot be loaded. An empty font
    // name: the default font (see defaultFontPath).
    static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);

    // A label without a font, which shows nothing until given one.
    Label();
    ~Label() override;

    // Switches font or size (sizes are whole pixels, 1 to
    // FontCache::kMaxPixelSize; getFontSize answers the size asked for).
    // False, with one log line, when the font cannot be loaded; the label
    // keeps the one it had.
    bool setTTF(const std::string& fontFile, float fontSize);
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    // The colour of the glyphs (white unless set); its alpha is theirs.
    void setTextColor(const Color4B& c);
    const Color4B& getTextColor() const { return textColor_; }

    // Offset in points, y up (drawn rounded to whole points, within
    // kMaxShadowOffset; a value that is not a number as 0).
    void enableShadow(const Color4B& c, const Size& offset);
    void disableShadow();
    bool isShadowEnabled() const { return shadow_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }

    // A width of 0 or less disables the outline; a wider one than
    // FontCache::kMaxOutline is drawn, and answered by getOutlineWidth, as
    // that width.
    void enableOutline(const Color4B& c, int width);
    void disableOutline();
    bool isOutlineEnabled() const { return outlineWidth_ > 0; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    int getOutlineWidth() const { return outlineWidth_; }

    // Extra points between neighbouring glyphs (negative: closer).
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return kerning_; }

    // Lines of the text (0 for an empty text).
    int getLineCount() const { return static_cast<int>(lineCount_); }

    // The texture the label shows, rendered now if it is out of date; null
    // when there is nothing to show.
    Texture* getTexture();
    // How many times the texture was rendered.
    int renderCount() const { return renders_; }

    void draw(Renderer& renderer, const RenderState& state) override;

  private:
    struct Glyph {
        uint32_t codepoint;
        long long x, y;  // top left of its image in the text box (outline included)
    };

    // Lays the text out again and updates the content size; the texture is
    // rendered again before its next use.
    void layout();
    void render();

    std::string fontFile_;
    float fontSize_ = 0;
    std::shared_ptr<Font> font_;
    std::shared_ptr<Font> outlineFont_;  // the same face with outlined glyphs

    std::string text_;
    Color4B textColor_{255, 255, 255, 255};
    bool shadow_ = false;
    Color4B shadowColor_{0, 0, 0, 255};
    Size shadowOffset_;
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineWidth_ = 0;
    float kerning_ = 0;

    // The layout: glyph places, the text box and where it and its shadow
    // sit in the texture.
    std::vector<Glyph> glyphs_;
    size_t lineCount_ = 0;
    int boxWidth_ = 0, boxHeight_ = 0;
    int boxX_ = 0, boxY_ = 0;        // the text box in the texture (y down)
    int shadowX_ = 0, shadowY_ = 0;  // its shadow in the texture
    int width_ = 0, height_ = 0;     // the texture; 0 x 0 when too large
    // The texture's size as measured, also when too large to be drawn.
    long long measuredWidth_ = 0, measuredHeight_ = 0;

    RefPtr<Texture> texture_;
    bool stale_ = true;
    int renders_ = 0;
};

}  // namespace platform
