#include "services/stringtable/StringTable.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/files/FileSystem.h"

namespace QNSTRING {

namespace {
constexpr char kUnknownString[] = "UNKNOWN STRING";

// Where an entry's key and text sit: block, offset of the key (its NUL
// follows), the key's length; the text starts after the key's NUL.
struct SEntry {
    uint32_t block;
    uint32_t key;
    uint32_t keyLength;
};

// Blocks are never resized once filled, so texts handed out stay put until
// the blocks are rewritten (at a load) or cleared.
std::deque<std::string> g_blocks;
std::vector<SEntry> g_entries;  // ascending by key, one per key
size_t g_liveBytes = 0;         // block bytes the entries use

std::string_view keyOf(const SEntry& e) {
    return std::string_view(g_blocks[e.block].data() + e.key, e.keyLength);
}
const char* textOf(const SEntry& e) {
    return g_blocks[e.block].data() + e.key + e.keyLength + 1;
}
size_t bytesOf(const SEntry& e) {
    return e.keyLength + 1 + std::strlen(textOf(e)) + 1;
}

bool keyLess(const SEntry& a, const SEntry& b) {
    return keyOf(a) < keyOf(b);
}

// Copies the live entries into one block, once replaced texts take more
// room than the live ones.
void compactIfWasteful() {
    size_t total = 0;
    for (const std::string& b : g_blocks) total += b.size();
    if (g_blocks.size() < 2 || total <= 2 * g_liveBytes + 4096) return;
    std::string block;
    block.reserve(g_liveBytes);
    for (SEntry& e : g_entries) {
        const size_t at = block.size();
        block.append(g_blocks[e.block].data() + e.key, bytesOf(e));
        e = SEntry{0, static_cast<uint32_t>(at), e.keyLength};
    }
    g_blocks.clear();
    g_blocks.push_back(std::move(block));
}
}  // namespace

bool LoadStringTableUTF8(const char* path) {
    if (!path) return false;
    std::string content;
    if (!platform::FileSystem::instance().readWhole(path, content) || content.empty()) return false;
    // The text ends at an embedded NUL, as it would for any C string reader.
    content.resize(std::strlen(content.c_str()));

    // Lines are read in place; the block never needs more than the content
    // (a key and a text with their NULs take at most their line and its
    // line feed, plus one byte for a last line without one). A resource read
    // is bounded far below 4 GiB, so 32-bit offsets hold.
    const uint32_t blockIndex = static_cast<uint32_t>(g_blocks.size());
    std::string block;
    block.reserve(content.size() + 1);
    std::vector<SEntry> added;
    std::string_view rest(content);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.compare(0, 2, "//") == 0) continue;
        // Exactly two fields: every tab closes a field, and what follows the
        // last tab is a field only when it is not empty.
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        std::string_view value = line.substr(tab + 1);
        const size_t second = value.find('\t');
        if (second != std::string_view::npos) {
            if (second + 1 != value.size()) continue;  // a third field
            value = value.substr(0, second);           // a trailing tab adds none
        } else if (value.empty()) {
            continue;  // "key<TAB>" is one field
        }
        const size_t at = block.size();
        block.append(line.data(), tab);
        block.push_back('\0');
        for (char c : value)
            if (c != '\r') block.push_back(c);
        block.push_back('\0');
        added.push_back(SEntry{blockIndex, static_cast<uint32_t>(at), static_cast<uint32_t>(tab)});
    }
    content.clear();
    content.shrink_to_fit();
    if (added.empty()) return true;
    block.shrink_to_fit();
    g_blocks.push_back(std::move(block));

    // The file's own order decides among equal keys (the later line wins),
    // then the file wins over the table.
    std::stable_sort(added.begin(), added.end(), keyLess);
    std::vector<SEntry> merged;
    merged.reserve(g_entries.size() + added.size());
    size_t i = 0;
    for (size_t j = 0; j < added.size(); ++j) {
        if (j + 1 < added.size() && keyOf(added[j]) == keyOf(added[j + 1])) continue;
        while (i < g_entries.size() && keyLess(g_entries[i], added[j])) merged.push_back(g_entries[i++]);
        if (i < g_entries.size() && keyOf(g_entries[i]) == keyOf(added[j]))
            g_liveBytes -= bytesOf(g_entries[i++]);
        merged.push_back(added[j]);
        g_liveBytes += bytesOf(added[j]);
    }
    merged.insert(merged.end(), g_entries.begin() + static_cast<long>(i), g_entries.end());
    g_entries = std::move(merged);
    compactIfWasteful();
    return true;
}

const char* GetStringUTF8(const char* key) {
    if (!key || key[0] == '\0') return "";
    const std::string_view k(key);
    auto it = std::lower_bound(g_entries.begin(), g_entries.end(), k,
                               [](const SEntry& e, std::string_view v) { return keyOf(e) < v; });
    if (it == g_entries.end() || keyOf(*it) != k) return kUnknownString;
    return textOf(*it);
}

void ClearStringTable() {
    g_blocks.clear();
    g_entries.clear();
    g_entries.shrink_to_fit();
    g_liveBytes = 0;
}

void ForEachString(const std::function<void(std::string_view key, std::string_view text)>& fn) {
    for (const SEntry& e : g_entries) fn(keyOf(e), textOf(e));
}

size_t GetStringCount() {
    return g_entries.size();
}

size_t GetStorageBytes() {
    size_t bytes = g_entries.capacity() * sizeof(SEntry);
    for (const std::string& b : g_blocks) bytes += b.capacity();
    return bytes;
}

}  // namespace QNSTRING
