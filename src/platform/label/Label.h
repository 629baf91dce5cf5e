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
    // Null (and one log line) when the font cannot be loaded. An empty font
    // name: the default font (see defaultFontPath).
    static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);

    // A label without a font, which shows nothing until given one.
    Label();
    ~Label() override;

    // Switches font or size (sizes are whole pixels, 1 to 4096). False,
    // with one log line, when the font cannot be loaded; the label keeps the
    // one it had.
    bool setTTF(const std::string& fontFile, float fontSize);
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    // The colour of the glyphs (white unless set); its alpha is theirs.
    void setTextColor(const Color4B& c);
    const Color4B& getTextColor() const { return textColor_; }

    // Offset in points, y up.
    void enableShadow(const Color4B& c, const Size& offset);
    void disableShadow();
    bool isShadowEnabled() const { return shadow_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }

    // A width of 0 or less disables the outline.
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
        int x, y;  // top left of its image in the text box (outline included)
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
    int width_ = 0, height_ = 0;     // the texture

    RefPtr<Texture> texture_;
    bool stale_ = true;
    int renders_ = 0;
};

// The file of the system's default sans-serif font ("" when fontconfig finds
// none).
std::string defaultFontPath();

}  // namespace platform
