/*
 * Finds a value by scanning the dictionary's children in document order, then converts it by
 * element name; a failed lookup's empty node can go straight to the conversion, which rejects it.
 */
#include "platform/plist/PropertyList.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform::plist {

pugi::xml_node dictValue(const pugi::xml_node& dict, const char* key) {
    for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
        if (!isElement(n) || std::strcmp(n.name(), "key") != 0) continue;
        if (std::strcmp(n.child_value(), key) != 0) continue;
        // Skips comments or text between key and value; with duplicate keys the first wins.
        pugi::xml_node v = n.next_sibling();
        while (v && !isElement(v)) v = v.next_sibling();
        return v;
    }
    return {};
}

bool toNumber(const pugi::xml_node& v, float& out) {
    if (!v) return false;
    const char* name = v.name();
    if (!std::strcmp(name, "real") || !std::strcmp(name, "integer") || !std::strcmp(name, "string")) {
        const char* text = v.child_value();
        char* end = nullptr;
        const double d = std::strtod(text, &end);
        // No digits leaves end at text; strtod also accepts "inf" and "nan", refused here.
        // Trailing text is ignored: "12px" gives 12.
        if (end == text || !std::isfinite(d)) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (!std::strcmp(name, "true")) return out = 1, true;
    if (!std::strcmp(name, "false")) return out = 0, true;
    return false;
}

}  // namespace platform::plist
