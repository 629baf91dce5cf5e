// Reading values out of XML property lists: the <dict> of alternating <key>
// and value elements that image packs and particle descriptions are made of.
#pragma once

#include <pugixml.hpp>

namespace platform::plist {

inline bool isElement(const pugi::xml_node& n) {
    return n.type() == pugi::node_element;
}

// The value of `key` in a <dict> element: the element after <key>key</key>;
// an empty node when the key is missing.
pugi::xml_node dictValue(const pugi::xml_node& dict, const char* key);

// A <real>, <integer> or numeric <string> as a finite number, <true/> as 1
// and <false/> as 0; false, with `out` untouched, for anything else.
bool toNumber(const pugi::xml_node& v, float& out);

}  // namespace platform::plist
