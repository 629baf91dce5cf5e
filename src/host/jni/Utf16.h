// Text conversion between the runtime's UTF-8 strings and Java's UTF-16
// strings.
//
// JNI's own *StringUTF* functions use "modified UTF-8", which writes a
// character outside the Basic Multilingual Plane as two 3-byte surrogate
// halves and U+0000 as C0 80. Scripts and files deal in standard UTF-8, so
// the host bridge converts through UTF-16 with these functions instead:
// an emoji arrives in the script as its real 4-byte sequence and goes back to
// Java as one code point.
#pragma once

#include <string>
#include <string_view>

namespace jnihost {

// Decodes UTF-8 to UTF-16. Ill-formed input (a stray continuation byte, a
// truncated, overlong or surrogate sequence, a value above U+10FFFF) becomes
// one U+FFFD for each maximal subpart that cannot start or continue a
// well-formed sequence: "E2 82 41" gives U+FFFD "A", and an encoded surrogate
// "ED A0 80" gives three U+FFFD, since ED can never be followed by A0. This
// is the replacement practice Unicode recommends and most decoders follow.
std::u16string utf8ToUtf16(std::string_view in);

// Encodes UTF-16 to UTF-8. A surrogate half without its partner becomes
// U+FFFD; U+0000 becomes a zero byte.
std::string utf16ToUtf8(std::u16string_view in);

}  // namespace jnihost
