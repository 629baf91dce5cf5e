#include "platform/render/ImageHeader.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace platform {
namespace {

class Reader {
  public:
    explicit Reader(const std::string& bytes)
        : b_(reinterpret_cast<const unsigned char*>(bytes.data())), n_(bytes.size()) {}
    bool has(size_t at, size_t count) const { return at <= n_ && count <= n_ - at; }
    bool is(size_t at, const char* text) const {
        const size_t len = std::strlen(text);
        return has(at, len) && std::memcmp(b_ + at, text, len) == 0;
    }
    unsigned byte(size_t at) const { return b_[at]; }
    uint32_t be16(size_t at) const { return uint32_t(b_[at]) << 8 | b_[at + 1]; }
    uint32_t le16(size_t at) const { return uint32_t(b_[at + 1]) << 8 | b_[at]; }
    uint32_t le24(size_t at) const { return le16(at) | uint32_t(b_[at + 2]) << 16; }
    uint32_t be32(size_t at) const { return be16(at) << 16 | be16(at + 2); }
    uint32_t le32(size_t at) const { return le16(at + 2) << 16 | le16(at); }

  private:
    const unsigned char* b_;
    size_t n_;
};

ImageHeader sized(const char* format, int64_t width, int64_t height) {
    ImageHeader h;
    h.format = format;
    h.width = width;
    h.height = height;
    return h;
}

// The first frame header decides a JPEG's size; the decoder refuses a second
// one. The marker segments are walked strictly (an FF at every marker, fill
// bytes allowed), so the frame header found is the one the decoder reads.
ImageHeader jpeg(const Reader& r) {
    size_t at = 2;
    for (;;) {
        if (!r.has(at, 2) || r.byte(at) != 0xFF) return {};
        while (r.has(at, 2) && r.byte(at + 1) == 0xFF) ++at;  // fill bytes
        if (!r.has(at, 2)) return {};
        const unsigned marker = r.byte(at + 1);
        at += 2;
        if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0x00 || marker == 0xD9 || marker == 0xDA) return {};  // no frame before the scan
        if (!r.has(at, 2)) return {};
        const uint32_t length = r.be16(at);
        if (length < 2) return {};
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8 || !r.has(at, 7)) return {};
            return sized("JPEG", r.be16(at + 5), r.be16(at + 3));
        }
        at += length;
    }
}

// A GIF's first image, found as the decoder finds it: extensions and stray
// bytes are passed over up to the first image descriptor.
ImageHeader gif(const Reader& r) {
    if (!r.has(0, 13)) return {};
    int64_t width = r.le16(6), height = r.le16(8);
    size_t at = 13;
    if (r.byte(10) & 0x80) at += 3u << ((r.byte(10) & 7) + 1);  // the global colour table
    while (r.has(at, 1)) {
        const unsigned c = r.byte(at++);
        if (c == ';') break;
        if (c == '!') {
            ++at;  // the label, then data blocks up to an empty one
            while (r.has(at, 1) && r.byte(at) != 0) at += 1 + r.byte(at);
            ++at;
            continue;
        }
        if (c != ',') continue;
        if (!r.has(at, 9)) return {};
        width = std::max<int64_t>(width, r.le16(at + 4));
        height = std::max<int64_t>(height, r.le16(at + 6));
        break;
    }
    return sized("GIF", width, height);
}

ImageHeader bmp(const Reader& r) {
    if (!r.has(14, 4)) return {};
    if (r.le32(14) == 12) {  // the old core header: 16-bit sizes
        if (!r.has(18, 4)) return {};
        return sized("BMP", r.le16(18), r.le16(20));
    }
    if (!r.has(18, 8)) return {};
    // Signed: a negative height is a picture stored top row first.
    const int64_t w = static_cast<int32_t>(r.le32(18)), h = static_cast<int32_t>(r.le32(22));
    return sized("BMP", w < 0 ? -w : w, h < 0 ? -h : h);
}

ImageHeader webp(const Reader& r) {
    if (r.is(12, "VP8X")) {
        if (!r.has(24, 6)) return {};
        return sized("WEBP", int64_t(r.le24(24)) + 1, int64_t(r.le24(27)) + 1);
    }
    if (r.is(12, "VP8 ")) {
        if (!r.has(20, 10) || r.byte(23) != 0x9D || r.byte(24) != 0x01 || r.byte(25) != 0x2A) return {};
        return sized("WEBP", r.le16(26) & 0x3FFF, r.le16(28) & 0x3FFF);
    }
    if (r.is(12, "VP8L")) {
        if (!r.has(20, 5) || r.byte(20) != 0x2F) return {};
        const uint32_t bits = r.le32(21);
        return sized("WEBP", int64_t(bits & 0x3FFF) + 1, int64_t((bits >> 14) & 0x3FFF) + 1);
    }
    return {};
}

bool isTgaHint(const std::string& hint) {
    if (hint.size() != 3) return false;
    std::string up = hint;
    for (auto& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return up == "TGA";
}

}  // namespace

ImageHeader readImageHeader(const std::string& bytes, const std::string& typeHint) {
    const Reader r(bytes);
    if (isTgaHint(typeHint)) {
        if (!r.has(0, 18)) return {};
        return sized("TGA", r.le16(12), r.le16(14));
    }
    if (r.is(0, "\x89PNG\r\n\x1a\n")) {
        // The header chunk comes first; the decoder takes no other order.
        if (!r.is(12, "IHDR") || !r.has(16, 8)) return {};
        return sized("PNG", r.be32(16), r.be32(20));
    }
    if (r.has(0, 2) && r.byte(0) == 0xFF && r.byte(1) == 0xD8) return jpeg(r);
    if (r.is(0, "GIF87a") || r.is(0, "GIF89a")) return gif(r);
    if (r.is(0, "BM")) return bmp(r);
    if (r.is(0, "RIFF") && r.is(8, "WEBP")) return webp(r);
    if (r.is(0, "qoif")) {
        if (!r.has(4, 8)) return {};
        return sized("QOI", r.be32(4), r.be32(8));
    }
    return {};
}

}  // namespace platform
