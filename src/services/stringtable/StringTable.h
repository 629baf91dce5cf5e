// QNSTRING: the game's display texts by key, one table for the whole process.
//
// Each loaded file adds its entries; a key stored again takes the newer
// text, also over one from an earlier file. Nothing empties the table except
// ClearStringTable, which no script reaches, so it survives engine restarts.
// Keys and texts are raw bytes (the files hold UTF-8; nothing is converted
// or checked). A returned text points into the table and stays valid until
// the next load or clear. Main thread only.
//
// File format: lines end at line feeds; a line starting with "//" is a
// comment; any other line must split at tabs into exactly two fields, key
// and text, or it is skipped. Carriage returns are removed from the text,
// nothing is trimmed and no escape is interpreted. The content ends at the
// end of the file or at an earlier NUL byte.
//
// Storage. Each load appends one block holding its entries' keys and texts,
// each followed by a NUL; the index is one sorted array of 12-byte entries
// (block offsets), searched by binary search. An entry thus costs its key
// and text, two NULs and 12 bytes, whatever the file held besides; skipped
// lines cost nothing. Texts that later loads replaced are dropped by
// rewriting the blocks into one once they outweigh the live ones, so loading
// the same file again and again does not grow the table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace QNSTRING {

// Reads the file at exactly `path` (through the platform's file access) and
// adds its entries. False, with the table unchanged, when the file cannot be
// read or holds no bytes at all, or `path` is null.
bool LoadStringTableUTF8(const char* path);

// The text stored under `key`; "" for an empty or null key (no lookup), and
// "UNKNOWN STRING" for a key that was never stored.
const char* GetStringUTF8(const char* key);

void ClearStringTable();

// Every entry in ascending byte order of the keys.
void ForEachString(const std::function<void(std::string_view key, std::string_view text)>& fn);
size_t GetStringCount();
// Bytes the table's storage holds (capacities included).
size_t GetStorageBytes();

}  // namespace QNSTRING
