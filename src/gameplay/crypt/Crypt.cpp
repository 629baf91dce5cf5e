/*
 * Encoding and decoding read the same two tables in opposite directions, as the place to fetch
 * from or to store to, so they stay inverses only while both tables are permutations.
 */
#include "gameplay/crypt/Crypt.h"

#include <cstdint>

namespace QNCRYPT {

namespace {

int byteOf(int value, int k) {
    return static_cast<int>((static_cast<std::uint32_t>(value) >> (8 * k)) & 0xFFu);
}

}  // namespace

int GetEncodeData(int byteValue) {
    int out = 0;
    for (int i = 0; i < 8; ++i) out |= ((byteValue >> kEncodeBitSource[i]) & 1) << i;
    return out;
}

int GetDecodeData(int byteValue) {
    int out = 0;
    for (int i = 0; i < 8; ++i) out |= ((byteValue >> i) & 1) << kEncodeBitSource[i];
    return out;
}

int GetEncodeInt(const int* byteValues, int start) {
    // Unsigned, because a byte of 128 or more shifted by 24 overflows a signed int.
    std::uint32_t packed = 0;
    for (int k = 0; k < 4; ++k)
        packed |= (static_cast<std::uint32_t>(byteValues[start + k]) & 0xFFu) << (8 * k);
    return static_cast<int>(packed);
}

// For 1, bit 0 of byte 0 moves to bit 5 (0x20) and the byte to position 2, giving 0x00200000.
int EncryptNumber(int value) {
    int scrambled[4];
    for (int k = 0; k < 4; ++k) scrambled[k] = GetEncodeData(byteOf(value, kEncodeByteSource[k]));
    return GetEncodeInt(scrambled, 0);
}

int DecryptNumber(int value) {
    int plain[4];
    for (int k = 0; k < 4; ++k) plain[kEncodeByteSource[k]] = GetDecodeData(byteOf(value, k));
    return GetEncodeInt(plain, 0);
}

}  // namespace QNCRYPT
