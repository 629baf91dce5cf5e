/*
 * Converts between UTF-8 and UTF-16 by way of code points, without keeping any state. Each
 * direction decodes one character at a time and hands it to the append helper of the other
 * encoding. Ill-formed input never stops a conversion: U+FFFD takes its place and decoding goes on
 * behind it.
 */
#include "host/jni/Utf16.h"

#include <cstdint>

namespace jnihost {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Expects a valid code point. Above U+FFFF it writes a surrogate pair: U+1F600 less 0x10000 is
// 0xF600, whose upper bits 0x3D give D83D and lower ten bits 0x200 give DE00.
void appendCodePoint(std::u16string& out, uint32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// The lead byte tells the length and each later byte holds six bits: U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view in) {
    std::u16string out;
    // Enough for any input, since no UTF-8 sequence yields more units than it has bytes; four
    // bytes give two units.
    out.reserve(in.size());
    size_t i = 0;
    const size_t n = in.size();
    while (i < n) {
        const uint8_t b = static_cast<uint8_t>(in[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        // Length of the sequence and the range its second byte must fall in;
        // the narrowed ranges after E0, ED, F0 and F4 exclude overlong forms,
        // surrogates and values above U+10FFFF.
        size_t len = 0;
        uint8_t lo = 0x80, hi = 0xBF;
        uint32_t cp = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            cp = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            cp = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            out.push_back(kReplacement);  // continuation byte or impossible lead
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k < len && i + k < n; ++k) {
            const uint8_t c = static_cast<uint8_t>(in[i + k]);
            const uint8_t min = k == 1 ? lo : 0x80;
            const uint8_t max = k == 1 ? hi : 0xBF;
            if (c < min || c > max) break;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (k == len) {
            appendCodePoint(out, cp);
        } else {
            out.push_back(kReplacement);  // the valid prefix counts as one error
        }
        // Skips only the bytes accepted, so the byte that broke a sequence is read again as a
        // possible lead: F0 9F 41 gives U+FFFD, then "A". k is at least 1, so the loop always
        // moves on.
        i += k;
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const uint32_t u = in[i];
        // The bounds test comes before the look at the next unit, so a high half at the very end
        // falls through to the replacement.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (in[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace jnihost
