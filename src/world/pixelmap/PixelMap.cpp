/*
 * Holds an image as a flat row-major grid of RGB triples, filled from a decoded file or by drawing
 * a disc, and then answers single-pixel reads. Each builder sets width, height and pixelList
 * together, since the readers index the list by those sizes. Channel reads go through
 * GetPixelInfoPtr, which checks bounds and flips y; PaintSpans writes in storage rows, with no
 * flip.
 */
#include "world/pixelmap/PixelMap.h"

#include <cstdio>
#include <string>

#include "core/system/OS.h"
#include "platform/render/Image.h"

void qn_CPixelMap::CreateWithImage(const char* fileName) {
    const std::string name = fileName ? fileName : "";
    platform::Image image;
    if (!platform::decodeImage(OS_GetResourceFilePath(name.c_str()), image)) {
        char line[256];
        std::snprintf(line, sizeof line, "initWithImageFile Failed.. [%s]", name.c_str());
        OS_Log(line, LOG_COLOR_ERROR);
        return;
    }
    width = image.width;
    height = image.height;
    // Any format other than RGB888 is stepped through at four bytes per pixel; the loop copies the
    // first three and skips the fourth.
    const size_t bytes = image.format == platform::PixelFormat::RGB888 ? 3 : 4;
    // The count comes from the data length, not from width * height, and the division drops an
    // incomplete last pixel. GetPixelInfoPtr therefore also checks the list's size.
    const size_t count = image.data.size() / bytes;
    pixelList.clear();
    pixelList.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* px = &image.data[i * bytes];
        pixelList.push_back(SPixelInfo{px[0], px[1], px[2]});
    }
}

// Paints the four rows that mirror one octant point about the centre (radius, radius). The end
// column is exclusive: with radius 2 and point (0, 2), row 4 is outside and skipped, the span in
// row 0 is empty, and row 2 gets columns 0 to 3.
void qn_CPixelMap::PaintSpans(int x, int y, int radius, const SPixelInfo& colour) {
    auto span = [&](int fromColumn, int toColumn, int row) {
        if (row < 0 || row >= height) return;
        for (int c = fromColumn; c < toColumn; ++c)
            if (c >= 0 && c < width) pixelList[static_cast<size_t>(c + row * width)] = colour;
    };
    span(radius - x, radius + x, radius + y);
    span(radius - x, radius + x, radius - y);
    span(radius - y, radius + y, radius + x);
    span(radius - y, radius + y, radius - x);
}

void qn_CPixelMap::CreateWithCircle(int radius, uint8_t red, uint8_t green, uint8_t blue) {
    // A radius of zero or less gives a 0 x 0 map, on which PaintSpans finds no valid row.
    width = height = radius > 0 ? 2 * radius : 0;
    pixelList.assign(static_cast<size_t>(width) * static_cast<size_t>(height), SPixelInfo{});
    const SPixelInfo colour{red, green, blue};
    // The integer midpoint disc.
    int x = 0, y = radius, d = 3 - 2 * radius;
    while (x < y) {
        PaintSpans(x, y, radius, colour);
        // A negative d keeps y for the next column; otherwise y moves one step towards the centre.
        // Either way d is updated from the old x and y, so it must change before they do.
        if (d < 0) {
            d += 4 * x + 6;
        } else {
            d += 4 * (x - y) + 10;
            --y;
        }
        ++x;
    }
    // The loop stops before the diagonal, so a point exactly on it is painted here: radius 3 ends
    // with x = y = 2, while radius 2 ends with x = 2, y = 1 and skips this.
    if (x == y) PaintSpans(x, y, radius, colour);
}

const qn_CPixelMap::SPixelInfo* qn_CPixelMap::GetPixelInfoPtr(unsigned int x, unsigned int y) const {
    if (x >= static_cast<unsigned int>(width) || y >= static_cast<unsigned int>(height)) return nullptr;
    // Rows are stored top first; y counts from the bottom row.
    const size_t position = x + (static_cast<size_t>(height) - 1 - y) * static_cast<size_t>(width);
    // In a 4 x 4 map, (1, 0) gives 1 + 3 * 4 = 13, the second pixel of the last stored row.
    return position < pixelList.size() ? &pixelList[position] : nullptr;
}

// A 0 may be a real channel value or a miss; only GetPixelInfoPtr, with its null, tells them
// apart.
uint8_t qn_CPixelMap::GetPixelValueR(unsigned int x, unsigned int y) const {
    const SPixelInfo* p = GetPixelInfoPtr(x, y);
    return p ? p->red : 0;
}
uint8_t qn_CPixelMap::GetPixelValueG(unsigned int x, unsigned int y) const {
    const SPixelInfo* p = GetPixelInfoPtr(x, y);
    return p ? p->green : 0;
}
uint8_t qn_CPixelMap::GetPixelValueB(unsigned int x, unsigned int y) const {
    const SPixelInfo* p = GetPixelInfoPtr(x, y);
    return p ? p->blue : 0;
}
