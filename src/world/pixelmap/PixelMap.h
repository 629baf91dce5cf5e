// qn_CPixelMap: a CPU copy of an image's colours, read pixel by pixel.
//
// The pixels are kept row by row as the decoder gives them (first row = top
// of the image), left to right, without alpha. Reads count x from the left
// edge and y upward from the bottom edge, both from 0, as the layer's axes
// do: (0, 0) is the bottom-left pixel and (width - 1, height - 1) the
// top-right one; anything outside the map reads 0 (docs/pixel-maps.md).
#pragma once

#include <cstdint>
#include <vector>

class qn_CPixelMap {
  public:
    struct SPixelInfo {
        uint8_t red = 255;
        uint8_t green = 255;
        uint8_t blue = 255;
    };

    virtual ~qn_CPixelMap() = default;

    // Leaves the map empty, with the line "initWithImageFile Failed.. [<name>]",
    // when the image cannot be decoded.
    void CreateWithImage(const char* fileName);
    // A (2 radius) x (2 radius) white map with a filled disc of the colour.
    void CreateWithCircle(int radius, uint8_t red, uint8_t green, uint8_t blue);

    const SPixelInfo* GetPixelInfoPtr(unsigned int x, unsigned int y) const;
    uint8_t GetPixelValueR(unsigned int x, unsigned int y) const;
    uint8_t GetPixelValueG(unsigned int x, unsigned int y) const;
    uint8_t GetPixelValueB(unsigned int x, unsigned int y) const;
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

  private:
    void PaintSpans(int x, int y, int radius, const SPixelInfo& colour);

    std::vector<SPixelInfo> pixelList;
    int width = 0;
    int height = 0;
};
