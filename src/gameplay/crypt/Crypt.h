// QNCRYPT: a fixed, keyless, one-to-one scramble of 32-bit integers, so that
// a number the script stores or sends does not show its plain value.
//
// Each byte goes through the same bit permutation, and the four scrambled
// bytes are put together in a different byte order. The mapping is fixed
// for good: saved games and servers read numbers scrambled with it.
// docs/number-encoding.md describes it for anyone who has to undo it;
// DecryptNumber is the inverse. No state, no failure.
#pragma once

namespace QNCRYPT {

// Output bit i of a scrambled byte is input bit kEncodeBitSource[i].
inline constexpr int kEncodeBitSource[8] = {3, 6, 1, 5, 7, 0, 4, 2};
// Byte k (k = 0 lowest) of the result is the scrambled byte
// kEncodeByteSource[k] of the input.
inline constexpr int kEncodeByteSource[4] = {1, 3, 0, 2};

// The scrambled value of the low 8 bits of `byteValue` (0 to 255).
int GetEncodeData(int byteValue);
// The inverse of GetEncodeData.
int GetDecodeData(int byteValue);

// Packs byteValues[start] .. byteValues[start + 3] (low 8 bits of each) into
// an int, the first as the lowest byte.
int GetEncodeInt(const int* byteValues, int start);

int EncryptNumber(int value);
int DecryptNumber(int value);

}  // namespace QNCRYPT
