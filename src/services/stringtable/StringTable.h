// QNSTRING: the game's display texts by key, one table for the whole process.
//
// Each loaded file adds its entries; a key stored again takes the newer
// text, also over one from an earlier file. Nothing empties the table except
// ClearStringTable, which no script reaches, so it survives engine restarts.
// Keys and texts are raw bytes (the files hold UTF-8; nothing is converted
// or checked). A returned text points into the table and stays valid until
// the same key is stored again. Main thread only.
//
// File format: lines end at line feeds; a line starting with "//" is a
// comment; any other line must split at tabs into exactly two fields, key
// and text, or it is skipped. Carriage returns are removed from the text,
// nothing is trimmed and no escape is interpreted. The content ends at the
// end of the file or at an earlier NUL byte.
#pragma once

#include <map>
#include <string>

namespace QNSTRING {

extern std::map<std::string, std::string> g_stringMap;

// Reads the file at exactly `path` (through the platform's file access) and
// adds its entries. False, with the table unchanged, when the file cannot be
// read or holds no bytes at all, or `path` is null.
bool LoadStringTableUTF8(const char* path);

// The text stored under `key`; "" for an empty or null key (no lookup), and
// "UNKNOWN STRING" for a key that was never stored.
const char* GetStringUTF8(const char* key);

void ClearStringTable();

}  // namespace QNSTRING
