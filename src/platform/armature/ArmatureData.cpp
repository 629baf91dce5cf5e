/*
 * Turns the bytes of an armature document, JSON or CBOR, into an ArmatureData, or into one error
 * message. parseArmatureData picks the format, decodes to a JSON tree and hands it to
 * readDocument, which reads the bones, sorts them parents first, and then reads the movements,
 * whose key frames and events refer to bones by their final index. That order matters: movements
 * cannot be resolved until the bone list is settled. One Reader is shared by all the read
 * functions; each returns false on trouble, and the first message recorded travels back up
 * unchanged.
 */
#include "platform/armature/ArmatureData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>

namespace platform {

// Linear search giving the index into bones, or -1 when no bone has the name. The parser refuses
// duplicate names, so in parsed data the first match is the sole one.
int ArmatureData::findBone(const std::string& boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

// The pointer refers to an element of movements, so it stays valid only while that vector is
// neither resized nor destroyed.
const MovementData* ArmatureData::findMovement(const std::string& movementName) const {
    for (const MovementData& m : movements)
        if (m.name == movementName) return &m;
    return nullptr;
}

namespace {

using Json = nlohmann::json;

// Nesting deeper than this is refused before decoding: the binary decoder
// recurses once per level, and no armature document comes near it.
constexpr int kMaxDepth = 64;

// Walks a CBOR item sequence without decoding it, to refuse truncated input
// and runaway nesting with a plain message before the decoder sees it.
class CborShape {
  public:
    // Keeps a reference, not a copy: the string must outlive the checker.
    explicit CborShape(const std::string& b) : b_(b) {}

    // One item must span the whole string. Call it once per object, since the position and the
    // reason are not reset.
    bool check(std::string& error) {
        if (!item(0)) {
            error = why_;
            return false;
        }
        // The walk ended cleanly but early, so the rest belongs to no item.
        if (at_ != b_.size()) {
            error = std::to_string(b_.size() - at_) + " stray bytes after the document";
            return false;
        }
        return true;
    }

  private:
    // Keeps the first reason, which comes from the innermost item, while the false return unwinds
    // through the enclosing ones.
    bool fail(const std::string& why) {
        if (why_.empty()) why_ = why;
        return false;
    }
    bool truncated() {
        return fail("truncated (a value runs past the end, at byte " + std::to_string(at_) + ")");
    }

    // Reads the argument of the head whose low five bits are `info`.
    bool argument(uint8_t info, uint64_t& value) {
        // Values 0 to 23 sit in the head itself. 24 to 27 announce 1, 2, 4 or 8 following bytes,
        // and 28 to 30 are reserved, hence refused. item() deals with 31 before calling this.
        if (info < 24) {
            value = info;
            return true;
        }
        if (info > 27) return fail("not valid CBOR (bad head at byte " + std::to_string(at_ - 1) + ")");
        // For info 25 this is 1 << 1 = 2 bytes; big-endian bytes 01 00 then give (1 << 8) | 0 =
        // 256.
        const size_t n = size_t{1} << (info - 24);
        // at_ never passes the size, so the subtraction cannot wrap.
        if (b_.size() - at_ < n) return truncated();
        value = 0;
        for (size_t i = 0; i < n; ++i) value = (value << 8) | static_cast<uint8_t>(b_[at_++]);
        return true;
    }

    // Steps over one complete item, including what it contains, and leaves at_ just behind it. The
    // outermost item has depth 0, and each contained item is one deeper.
    bool item(int depth) {
        if (depth > kMaxDepth) return fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
        if (at_ >= b_.size()) return truncated();
        const uint8_t head = static_cast<uint8_t>(b_[at_++]);
        // The top three bits are the kind, the low five the length information: 0xA2 splits into
        // major 5 and info 2, a map of two pairs.
        const uint8_t major = head >> 5, info = head & 31;
        // A break byte 0xFF met where an item should start also lands here, as major 7, and is
        // refused. Only the loop below accepts it.
        if (info == 31) {
            // Indefinite length: strings, arrays and maps, up to the break byte.
            if (major < 2 || major == 6 || major == 7)
                return fail("not valid CBOR (bad head at byte " + std::to_string(at_ - 1) + ")");
            for (;;) {
                if (at_ >= b_.size()) return truncated();
                // Looked at before being consumed, because any other byte is the head of the next
                // item.
                if (static_cast<uint8_t>(b_[at_]) == 0xFF) {
                    ++at_;
                    return true;
                }
                if (!item(depth + 1)) return false;
                // A map entry is a key and a value. The break is looked for only before a key, so
                // a map that stops between key and value fails.
                if (major == 5 && !item(depth + 1)) return false;
            }
        }
        uint64_t n = 0;
        if (!argument(info, n)) return false;
        switch (major) {
            case 2:
            case 3:
                // Compared with the bytes left rather than by adding n to at_, as a huge n would
                // overflow the sum and seem to fit.
                if (b_.size() - at_ < n) return truncated();
                at_ += static_cast<size_t>(n);
                return true;
            case 4:
            case 5: {
                // Every item takes at least one byte, so a count beyond the
                // bytes left is a truncation, found before looping.
                const uint64_t items = major == 5 ? 2 * n : n;
                // For maps n itself is tested first, because 2 * n can wrap: n = 2^63 would give 0
                // items and pass the second test alone.
                if ((major == 5 && n > (b_.size() - at_)) || items > b_.size() - at_) return truncated();
                for (uint64_t i = 0; i < items; ++i)
                    if (!item(depth + 1)) return false;
                return true;
            }
            case 6:
                return item(depth + 1);  // a tag and the item it marks
            default:
                return true;  // integers, simple values and floats: the head is all
        }
    }

    const std::string& b_;
    size_t at_ = 0;
    std::string why_;
};

// What the checks below need of a member: present, of the right kind.
struct Reader {
    std::string error;

    // Records the first message only and returns false, so callers can write return r.fail(...).
    // where is a prefix such as "bone 'arm': " and carries its own separator.
    bool fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where + what;
        return false;
    }

    // Null means the key is absent. The pointer is borrowed from obj and must not outlive it.
    static const Json* member(const Json& obj, const char* key) {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }

    // Absent is not an error: out keeps its present value, so the defaults of the data structs
    // apply. The other optional readers work the same way.
    bool number(const Json& obj, const char* key, float& out, const std::string& where) {
        const Json* v = member(obj, key);
        if (!v) return true;
        if (!v->is_number()) return fail(where, std::string("'") + key + "' must be a number");
        const double d = v->get<double>();
        // JSON text has no way to write NaN or infinity, but CBOR floats do.
        if (!std::isfinite(d)) return fail(where, std::string("'") + key + "' must be a finite number");
        out = static_cast<float>(d);
        return true;
    }

    // An integer; a number with a fractional part is refused.
    bool integer(const Json& obj, const char* key, int& out, int lo, int hi, const std::string& where,
                 bool required = false) {
        const Json* v = member(obj, key);
        if (!v) return !required || fail(where, std::string("'") + key + "' is missing");
        // The value is compared as a double, so that a 64-bit number too large for int is caught
        // by the range test instead of being cut down by a cast.
        double d = 0;
        if (v->is_number_integer() || v->is_number_unsigned())
            d = v->is_number_unsigned() ? static_cast<double>(v->get<uint64_t>())
                                        : static_cast<double>(v->get<int64_t>());
        else if (v->is_number_float())
            d = v->get<double>();
        else
            return fail(where, std::string("'") + key + "' must be a whole number");
        // 2.0 passes and 2.5 does not. NaN differs from itself and is refused here too; infinity
        // passes this line and fails the range test.
        if (d != std::floor(d)) return fail(where, std::string("'") + key + "' must be a whole number");
        if (d < lo || d > hi)
            return fail(where, std::string("'") + key + "' is " + shortNumber(d) + ", outside " +
                                   std::to_string(lo) + " .. " + std::to_string(hi));
        // The range test above makes the cast lossless.
        out = static_cast<int>(d);
        return true;
    }

    bool boolean(const Json& obj, const char* key, bool& out, const std::string& where) {
        const Json* v = member(obj, key);
        if (!v) return true;
        if (!v->is_boolean()) return fail(where, std::string("'") + key + "' must be true or false");
        out = v->get<bool>();
        return true;
    }

    // A string; `required` ones must also be non-empty.
    bool text(const Json& obj, const char* key, std::string& out, const std::string& where, bool required) {
        const Json* v = member(obj, key);
        if (!v) return !required || fail(where, std::string("'") + key + "' is missing");
        if (!v->is_string()) return fail(where, std::string("'") + key + "' must be a string");
        out = v->get<std::string>();
        if (required && out.empty()) return fail(where, std::string("'") + key + "' is empty");
        return true;
    }

    // The %g form keeps messages short: 5000000000 prints as 5e+09. The longest output is well
    // under 32 characters.
    static std::string shortNumber(double d) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", d);
        return buf;
    }
};

// The chain stops at the first bad member. Only the image is required; the other members keep the
// defaults of DisplayData.
bool readDisplay(Reader& r, const Json& j, DisplayData& d, const std::string& where) {
    if (!j.is_object()) return r.fail(where, "must be an object");
    return r.text(j, "image", d.image, where, true) && r.number(j, "x", d.position.x, where) &&
           r.number(j, "y", d.position.y, where) && r.number(j, "rotation", d.rotation, where) &&
           r.number(j, "scaleX", d.scaleX, where) && r.number(j, "scaleY", d.scaleY, where) &&
           r.number(j, "anchorX", d.anchor.x, where) && r.number(j, "anchorY", d.anchor.y, where);
}

// A bone as written, before the hierarchy is resolved.
struct RawBone {
    BoneData data;
    std::string parentName;
};

bool readBone(Reader& r, const Json& j, RawBone& b, size_t index) {
    // Messages name the bone by its position until its name has been read, then by name.
    std::string where = "bone " + std::to_string(index) + ": ";
    if (!j.is_object()) return r.fail(where, "must be an object");
    if (!r.text(j, "name", b.data.name, where, true)) return false;
    where = "bone '" + b.data.name + "': ";
    BoneData& d = b.data;
    // The parent stays a name for now, since it may be written further down the document.
    // resolveHierarchy looks it up once every bone has been read.
    if (!r.text(j, "parent", b.parentName, where, false) || !r.number(j, "x", d.position.x, where) ||
        !r.number(j, "y", d.position.y, where) || !r.number(j, "rotation", d.rotation, where) ||
        !r.number(j, "scaleX", d.scaleX, where) || !r.number(j, "scaleY", d.scaleY, where) ||
        !r.integer(j, "drawOrder", d.drawOrder, -1000000, 1000000, where))
        return false;
    if (const Json* displays = Reader::member(j, "displays")) {
        if (!displays->is_array()) return r.fail(where, "'displays' must be an array");
        // Sized once up front, so each display is filled in place.
        d.displays.resize(displays->size());
        for (size_t i = 0; i < displays->size(); ++i)
            if (!readDisplay(r, (*displays)[i], d.displays[i], where + "display " + std::to_string(i) + ": "))
                return false;
    }
    const int count = static_cast<int>(d.displays.size());
    // The first display shows unless the document says otherwise, and -1 stands for none. With no
    // displays the range below shrinks to -1 .. -1, so an index can never point past the list.
    d.display = count > 0 ? 0 : -1;
    return r.integer(j, "display", d.display, -1, count - 1, where);
}

// Orders the bones parents first (stable otherwise) and resolves parent
// names; an unknown parent or a cycle is an error. `written[k]` is where the
// k-th bone of `out` stood in the document.
bool resolveHierarchy(Reader& r, std::vector<RawBone>& raw, std::vector<BoneData>& out,
                      std::vector<size_t>& written) {
    std::unordered_map<std::string, size_t> byName;
    // Names must be unique because parents, key frames and events all find bones by name. The map
    // gives the position in the document, not the final index.
    for (size_t i = 0; i < raw.size(); ++i)
        if (!byName.emplace(raw[i].data.name, i).second)
            return r.fail("bone '" + raw[i].data.name + "': ", "the name is used twice");
    // Document positions again; -1 marks a root.
    std::vector<int> parentOf(raw.size(), -1);
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i].parentName.empty()) continue;
        auto it = byName.find(raw[i].parentName);
        if (it == byName.end())
            return r.fail("bone '" + raw[i].data.name + "': ", "unknown parent '" + raw[i].parentName + "'");
        parentOf[i] = static_cast<int>(it->second);
    }
    // Depth-first from the roots; whatever no root reaches lies on a cycle
    // (or hangs below one).
    std::vector<std::vector<size_t>> children(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
        if (parentOf[i] >= 0) children[parentOf[i]].push_back(i);
    std::vector<int> newIndex(raw.size(), -1);
    std::vector<size_t> order, stack;
    // Pushed last to first, so that the root written first is popped first. The children below are
    // pushed backwards for the same reason.
    for (size_t i = raw.size(); i-- > 0;)
        if (parentOf[i] < 0) stack.push_back(i);
    while (!stack.empty()) {
        const size_t i = stack.back();
        stack.pop_back();
        // A bone gets its final index when popped, and its children are pushed only after that, so
        // a parent's index is always smaller than its children's. With hand (child of arm), body
        // and arm (child of body) written in that order, order becomes 1, 2, 0 and newIndex 2, 0,
        // 1.
        newIndex[i] = static_cast<int>(order.size());
        order.push_back(i);
        for (size_t k = children[i].size(); k-- > 0;) stack.push_back(children[i][k]);
    }
    // Each bone has at most one parent, so none is visited twice and a shortfall means that some
    // were never reached.
    if (order.size() != raw.size()) {
        for (size_t i = 0; i < raw.size(); ++i)
            if (newIndex[i] < 0) {
                // Follow parents from an unreached bone until one repeats: that is on the cycle.
                size_t at = i;
                // An unreached bone always has a parent, itself unreached, so parentOf is never -1
                // on this walk. After as many steps as there are bones, any stretch leading into
                // the cycle is behind.
                for (size_t steps = 0; steps < raw.size(); ++steps) at = static_cast<size_t>(parentOf[at]);
                // Told from the bone written first on it, for a stable message.
                for (size_t k = static_cast<size_t>(parentOf[at]), first = at; k != first;
                     k = static_cast<size_t>(parentOf[k]))
                    at = std::min(at, k);
                // Lists the cycle from child to parent and closes it with the starting name: two
                // bones a and b that are each other's parent give "a -> b -> a".
                std::string cycle = raw[at].data.name;
                for (size_t k = static_cast<size_t>(parentOf[at]); k != at;
                     k = static_cast<size_t>(parentOf[k]))
                    cycle += " -> " + raw[k].data.name;
                return r.fail("bones: ",
                              "the hierarchy has a cycle (" + cycle + " -> " + raw[at].data.name + ")");
            }
    }
    out.resize(raw.size());
    written = order;
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = order[k];
        // Empties the raw bone's data, so names must be taken from out after this point.
        out[k] = std::move(raw[i].data);
        // parentOf holds document positions, so the parent goes through newIndex to match the
        // order of out.
        out[k].parent = parentOf[i] < 0 ? -1 : newIndex[parentOf[i]];
    }
    return true;
}

// A missing or empty tween means linear. Any other unknown word is an error rather than a silent
// fallback.
bool readEase(Reader& r, const Json& j, Ease& e, const std::string& where) {
    std::string s;
    if (!r.text(j, "tween", s, where, false)) return false;
    if (s.empty() || s == "linear")
        e = Ease::Linear;
    else if (s == "step")
        e = Ease::Step;
    else if (s == "easeIn")
        e = Ease::In;
    else if (s == "easeOut")
        e = Ease::Out;
    else if (s == "easeInOut")
        e = Ease::InOut;
    else
        return r.fail(where, "'tween' is '" + s + "', not one of linear, step, easeIn, easeOut, easeInOut");
    return true;
}

// bone and duration serve only as limits, for the display index and for the frame. A frame equal
// to the duration is allowed.
bool readKey(Reader& r, const Json& j, KeyFrame& k, const BoneData& bone, int duration,
             const std::string& where) {
    if (!j.is_object()) return r.fail(where, "must be an object");
    if (!r.integer(j, "frame", k.frame, 0, duration, where, true) || !r.number(j, "x", k.x, where) ||
        !r.number(j, "y", k.y, where) || !r.number(j, "rotation", k.rotation, where) ||
        !r.number(j, "scaleX", k.scaleX, where) || !r.number(j, "scaleY", k.scaleY, where))
        return false;
    // Read through an int because the reader writes ints; the range 0 .. 255 makes the narrowing
    // lossless. A key without opacity gets 255, not the value of the key before it.
    int opacity = 255;
    if (!r.integer(j, "opacity", opacity, 0, 255, where)) return false;
    k.opacity = static_cast<uint8_t>(opacity);
    if (const Json* c = Reader::member(j, "color")) {
        if (!c->is_array() || c->size() != 3)
            return r.fail(where, "'color' must be an array of three numbers");
        uint8_t rgb[3];
        for (size_t i = 0; i < 3; ++i) {
            const Json& v = (*c)[i];
            // The range is tested before the cast to a byte, and NaN fails the comparison with its
            // own floor.
            if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 255 ||
                v.get<double>() != std::floor(v.get<double>()))
                return r.fail(where, "'color' must hold three whole numbers 0 .. 255");
            rgb[i] = static_cast<uint8_t>(v.get<double>());
        }
        k.color = Color3B(rgb[0], rgb[1], rgb[2]);
    }
    // -1 is accepted as an explicit choice of no display, which is different from leaving the
    // member out.
    if (Reader::member(j, "display") &&
        !r.integer(j, "display", k.display, -1, static_cast<int>(bone.displays.size()) - 1, where))
        return false;
    return readEase(r, j, k.ease, where);
}

// Needs a.bones complete and in final order, as the indices stored here point into it. m is itself
// an element of a.movements, so that vector must not be resized during the call.
bool readMovement(Reader& r, const Json& j, MovementData& m, const ArmatureData& a, size_t index) {
    std::string where = "movement " + std::to_string(index) + ": ";
    if (!j.is_object()) return r.fail(where, "must be an object");
    if (!r.text(j, "name", m.name, where, true)) return false;
    where = "movement '" + m.name + "': ";
    if (!r.integer(j, "duration", m.duration, 1, 1000000, where, true) ||
        !r.boolean(j, "loop", m.loop, where) || !r.integer(j, "blend", m.blend, 0, 1000000, where))
        return false;
    // Maps each bone index to its place in timelines, -1 for a bone this movement does not
    // animate. It is needed because timelines follow the object's iteration order, not the bone
    // order.
    m.timelineOfBone.assign(a.bones.size(), -1);
    if (const Json* bones = Reader::member(j, "bones")) {
        if (!bones->is_object()) return r.fail(where, "'bones' must be an object of bone name to key frames");
        for (auto it = bones->begin(); it != bones->end(); ++it) {
            const int bone = a.findBone(it.key());
            if (bone < 0) return r.fail(where, "key frames for unknown bone '" + it.key() + "'");
            const std::string at = where + "bone '" + it.key() + "': ";
            if (!it->is_array() || it->empty()) return r.fail(at, "key frames must be a non-empty array");
            BoneTimeline t;
            t.bone = bone;
            t.keys.resize(it->size());
            // Index of the latest key so far that sets a display. If the keys are keep, 1, keep,
            // their lastDisplayKey values are -1, 1, 1, so the display in force is found without
            // searching backwards.
            int lastSetter = -1;
            for (size_t k = 0; k < it->size(); ++k) {
                KeyFrame& key = t.keys[k];
                if (!readKey(r, (*it)[k], key, a.bones[bone], m.duration,
                             at + "key " + std::to_string(k) + ": "))
                    return false;
                // Frames must rise strictly; two keys on the same frame are refused. The first key
                // need not be at frame 0.
                if (k > 0 && key.frame <= t.keys[k - 1].frame)
                    return r.fail(at + "key " + std::to_string(k) + ": ",
                                  "frame " + std::to_string(key.frame) +
                                      " is not after the previous key's (" +
                                      std::to_string(t.keys[k - 1].frame) + ")");
                if (key.display != KeyFrame::kKeepDisplay) lastSetter = static_cast<int>(k);
                key.lastDisplayKey = lastSetter;
            }
            // Taken before the push, when the size equals the index the new timeline will get.
            m.timelineOfBone[bone] = static_cast<int>(m.timelines.size());
            m.timelines.push_back(std::move(t));
        }
    }
    if (const Json* events = Reader::member(j, "events")) {
        if (!events->is_array()) return r.fail(where, "'events' must be an array");
        for (size_t i = 0; i < events->size(); ++i) {
            const Json& e = (*events)[i];
            const std::string at = where + "event " + std::to_string(i) + ": ";
            if (!e.is_object()) return r.fail(at, "must be an object");
            FrameEventData ev;
            std::string boneName;
            if (!r.integer(e, "frame", ev.frame, 0, m.duration, at, true) ||
                !r.text(e, "name", ev.name, at, true) || !r.text(e, "bone", boneName, at, false))
                return false;
            // An event without a bone goes to bone 0, which is a root since parents come first. A
            // name that is not found gives -1 and is refused.
            ev.bone = boneName.empty() ? 0 : a.findBone(boneName);
            if (ev.bone < 0) return r.fail(at, "unknown bone '" + boneName + "'");
            m.events.push_back(std::move(ev));
        }
        // Events may be written in any order; those sharing a frame keep the order of the
        // document.
        std::stable_sort(m.events.begin(), m.events.end(),
                         [](const FrameEventData& x, const FrameEventData& y) { return x.frame < y.frame; });
    }
    return true;
}

bool readDocument(Reader& r, const Json& doc, ArmatureData& a, const std::string& fallbackName) {
    if (!doc.is_object()) return r.fail("", "the document is not an object");
    // A document without a version counts as version 1, the one value accepted.
    int version = 1;
    if (!r.integer(doc, "version", version, 1, 1, "") || !r.text(doc, "name", a.name, "", false))
        return false;
    if (a.name.empty()) a.name = fallbackName;
    const Json* bones = Reader::member(doc, "bones");
    if (!bones || !bones->is_array() || bones->empty())
        return r.fail("", "'bones' must be a non-empty array");
    std::vector<RawBone> raw(bones->size());
    for (size_t i = 0; i < bones->size(); ++i)
        if (!readBone(r, (*bones)[i], raw[i], i)) return false;
    std::vector<size_t> written;
    // Must come before the movements are read: it fills a.bones and fixes the indices they store.
    if (!resolveHierarchy(r, raw, a.bones, written)) return false;

    // Equal draw orders keep document order, which putting parents first may
    // have changed: ties go by where the bone was written.
    a.drawOrder.resize(a.bones.size());
    // drawOrder holds bone indices, not the draw order values; it starts as 0, 1, 2 ... and is
    // then sorted.
    for (size_t i = 0; i < a.bones.size(); ++i) a.drawOrder[i] = static_cast<int>(i);
    std::sort(a.drawOrder.begin(), a.drawOrder.end(), [&](int x, int y) {
        if (a.bones[x].drawOrder != a.bones[y].drawOrder) return a.bones[x].drawOrder < a.bones[y].drawOrder;
        // No two bones share a written position, so there are no true ties and std::sort needs no
        // stability. In the example of hand, body and arm with equal draw orders, written is 1, 2,
        // 0 and the result is 2, 0, 1: hand, body, arm.
        return written[x] < written[y];
    });

    if (const Json* movements = Reader::member(doc, "movements")) {
        if (!movements->is_array()) return r.fail("", "'movements' must be an array");
        // Sized before the loop, because readMovement holds a reference to an element.
        a.movements.resize(movements->size());
        for (size_t i = 0; i < movements->size(); ++i) {
            if (!readMovement(r, (*movements)[i], a.movements[i], a, i)) return false;
            // Compares with the earlier movements only; each pair is met once, when the later one
            // has been read.
            for (size_t k = 0; k < i; ++k)
                if (a.movements[k].name == a.movements[i].name)
                    return r.fail("movement '" + a.movements[i].name + "': ", "the name is used twice");
        }
    }
    return true;
}

}  // namespace

// Returns the armature, or null with error set. Exceptions derived from std::exception are turned
// into messages too, and a partly filled armature is never handed out.
RefPtr<ArmatureData> parseArmatureData(const std::string& bytes, const std::string& fallbackName,
                                       std::string& error) {
    error.clear();
    try {
        // JSON text may open with a byte-order mark, which the parser skips too.
        size_t first = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
        while (first < bytes.size() &&
               (bytes[first] == ' ' || bytes[first] == '\t' || bytes[first] == '\r' || bytes[first] == '\n'))
            ++first;
        if (first == bytes.size()) {
            error = "the file is empty";
            return nullptr;
        }
        Json doc;
        // The document must be an object, and in CBOR the byte of '{' (0x7B) heads a text string,
        // so no usable CBOR document is mistaken for JSON.
        const bool json = bytes[first] == '{';
        try {
            if (json) {
                doc = Json::parse(bytes);
            } else {
                CborShape shape(bytes);
                // Runs before the decoder, whose recursion it bounds.
                if (!shape.check(error)) return nullptr;
                doc = Json::from_cbor(bytes);
            }
        } catch (const Json::parse_error& e) {
            if (json) {
                // The byte count is one-based and points just past the trouble.
                const size_t at = e.byte > 0 ? std::min<size_t>(e.byte - 1, bytes.size()) : 0;
                size_t line = 1, column = 1;
                for (size_t i = 0; i < at; ++i) {
                    column = bytes[i] == '\n' ? 1 : column + 1;
                    line += bytes[i] == '\n';
                }
                error = "not valid JSON (" + std::string(at >= bytes.size() ? "it ends too early, " : "") +
                        "line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
            } else {
                error = "not valid CBOR (near byte " + std::to_string(e.byte) + ")";
            }
            return nullptr;
        }
        RefPtr<ArmatureData> a = make<ArmatureData>();
        Reader r;
        if (!readDocument(r, doc, *a, fallbackName)) {
            error = r.error;
            return nullptr;
        }
        return a;
    } catch (const std::exception& e) {
        // Running out of memory, or a value the decoder could not hold.
        error = std::string("cannot be read (") + e.what() + ")";
        return nullptr;
    }
}

}  // namespace platform
