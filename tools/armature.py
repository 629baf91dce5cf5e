#!/usr/bin/env python3
"""Checks an armature document (docs/armature-format.md) and writes its
compact form, the CBOR encoding of the same document.

    tools/armature.py hero.json -o hero.csb   check, then write the CBOR form
    tools/armature.py --check hero.json       check only; JSON or CBOR input

Problems are printed one a line as `file: where: what`, and the exit code is
1; members the format does not know are reported as warnings only (the
runtime ignores them). Uses nothing but the standard library.
"""
import argparse
import json
import math
import struct
import sys

# ---------------------------------------------------------------- CBOR


def cbor_encode(value):
    out = bytearray()
    _encode(value, out)
    return bytes(out)


def _head(major, n, out):
    if n < 24:
        out.append(major << 5 | n)
    elif n < 0x100:
        out += bytes([major << 5 | 24, n])
    elif n < 0x10000:
        out.append(major << 5 | 25)
        out += struct.pack(">H", n)
    elif n < 0x100000000:
        out.append(major << 5 | 26)
        out += struct.pack(">I", n)
    else:
        out.append(major << 5 | 27)
        out += struct.pack(">Q", n)


def _encode(v, out):
    if v is None:
        out.append(0xF6)
    elif v is True:
        out.append(0xF5)
    elif v is False:
        out.append(0xF4)
    elif isinstance(v, int):
        if not -(1 << 64) <= v < (1 << 64):
            raise ValueError("integer too large for CBOR: %d" % v)
        if v >= 0:
            _head(0, v, out)
        else:
            _head(1, -1 - v, out)
    elif isinstance(v, float):
        if v.is_integer() and abs(v) < (1 << 63):
            _encode(int(v), out)  # 60.0 is 60: the smallest exact form
        elif struct.unpack(">f", struct.pack(">f", v))[0] == v:
            out.append(0xFA)
            out += struct.pack(">f", v)
        else:
            out.append(0xFB)
            out += struct.pack(">d", v)
    elif isinstance(v, str):
        b = v.encode("utf-8")
        _head(3, len(b), out)
        out += b
    elif isinstance(v, (list, tuple)):
        _head(4, len(v), out)
        for item in v:
            _encode(item, out)
    elif isinstance(v, dict):
        _head(5, len(v), out)
        for key, item in v.items():
            _encode(str(key), out)
            _encode(item, out)
    else:
        raise TypeError("cannot encode %r" % (v,))


class CborError(Exception):
    pass


def cbor_decode(data):
    value, at = _decode(data, 0, 0)
    if at != len(data):
        raise CborError("%d stray bytes after the document" % (len(data) - at))
    return value


def _need(data, at, n):
    if len(data) - at < n:
        raise CborError("truncated (a value runs past the end, at byte %d)" % at)


def _decode(data, at, depth):
    if depth > 64:
        raise CborError("nested deeper than 64 levels")
    _need(data, at, 1)
    head = data[at]
    at += 1
    major, info = head >> 5, head & 31
    if major == 7:
        if info == 20:
            return False, at
        if info == 21:
            return True, at
        if info in (22, 23):
            return None, at
        if info == 25:
            _need(data, at, 2)
            return struct.unpack(">e", data[at:at + 2])[0], at + 2
        if info == 26:
            _need(data, at, 4)
            return struct.unpack(">f", data[at:at + 4])[0], at + 4
        if info == 27:
            _need(data, at, 8)
            return struct.unpack(">d", data[at:at + 8])[0], at + 8
        raise CborError("unsupported simple value at byte %d" % (at - 1))
    if info == 31:
        raise CborError("indefinite lengths are not used by this tool (byte %d)" % (at - 1))
    if info < 24:
        n = info
    elif info <= 27:
        size = 1 << (info - 24)
        _need(data, at, size)
        n = int.from_bytes(data[at:at + size], "big")
        at += size
    else:
        raise CborError("not valid CBOR (bad head at byte %d)" % (at - 1))
    if major == 0:
        return n, at
    if major == 1:
        return -1 - n, at
    if major in (2, 3):
        _need(data, at, n)
        raw = data[at:at + n]
        return (raw.decode("utf-8") if major == 3 else bytes(raw)), at + n
    if major == 4:
        items = []
        for _ in range(n):
            item, at = _decode(data, at, depth + 1)
            items.append(item)
        return items, at
    if major == 5:
        obj = {}
        for _ in range(n):
            key, at = _decode(data, at, depth + 1)
            item, at = _decode(data, at, depth + 1)
            obj[key] = item
        return obj, at
    return _decode(data, at, depth + 1)  # a tag: the item it marks


# ---------------------------------------------------------------- checks

DOCUMENT = {"version", "name", "bones", "movements"}
BONE = {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "drawOrder", "displays", "display"}
DISPLAY = {"image", "x", "y", "rotation", "scaleX", "scaleY", "anchorX", "anchorY"}
MOVEMENT = {"name", "duration", "loop", "blend", "bones", "events"}
KEY = {"frame", "x", "y", "rotation", "scaleX", "scaleY", "opacity", "color", "display", "tween"}
EVENT = {"frame", "name", "bone"}
TWEENS = {"linear", "step", "easeIn", "easeOut", "easeInOut"}


class Checker:
    def __init__(self):
        self.errors = []
        self.warnings = []

    def error(self, where, what):
        self.errors.append("%s%s" % (where, what))

    def unknown(self, obj, known, where):
        for key in obj:
            if key not in known:
                self.warnings.append("%sunknown member '%s' (ignored)" % (where, key))

    @staticmethod
    def is_number(v):
        return isinstance(v, (int, float)) and not isinstance(v, bool)

    def number(self, obj, key, where):
        if key in obj:
            v = obj[key]
            if not self.is_number(v):
                self.error(where, "'%s' must be a number" % key)
            elif not math.isfinite(v):
                self.error(where, "'%s' must be a finite number" % key)

    def integer(self, obj, key, lo, hi, where, required=False):
        if key not in obj:
            if required:
                self.error(where, "'%s' is missing" % key)
            return None
        v = obj[key]
        if not self.is_number(v) or not math.isfinite(v) or v != math.floor(v):
            self.error(where, "'%s' must be a whole number" % key)
            return None
        if not lo <= v <= hi:
            self.error(where, "'%s' is %g, outside %d .. %d" % (key, v, lo, hi))
            return None
        return int(v)

    def text(self, obj, key, where, required):
        if key not in obj:
            if required:
                self.error(where, "'%s' is missing" % key)
            return None
        v = obj[key]
        if not isinstance(v, str):
            self.error(where, "'%s' must be a string" % key)
            return None
        if required and not v:
            self.error(where, "'%s' is empty" % key)
            return None
        return v

    def check(self, doc):
        if not isinstance(doc, dict):
            self.error("", "the document is not an object")
            return
        self.unknown(doc, DOCUMENT, "")
        self.integer(doc, "version", 1, 1, "")
        self.text(doc, "name", "", False)
        bones = doc.get("bones")
        if not isinstance(bones, list) or not bones:
            self.error("", "'bones' must be a non-empty array")
            return
        displays_of = {}
        parents = {}
        for i, b in enumerate(bones):
            where = "bone %d: " % i
            if not isinstance(b, dict):
                self.error(where, "must be an object")
                continue
            name = self.text(b, "name", where, True)
            if name is None:
                continue
            where = "bone '%s': " % name
            if name in displays_of:
                self.error(where, "the name is used twice")
            self.unknown(b, BONE, where)
            parent = self.text(b, "parent", where, False)
            parents[name] = parent or None
            for key in ("x", "y", "rotation", "scaleX", "scaleY"):
                self.number(b, key, where)
            self.integer(b, "drawOrder", -1000000, 1000000, where)
            count = 0
            if "displays" in b:
                ds = b["displays"]
                if not isinstance(ds, list):
                    self.error(where, "'displays' must be an array")
                else:
                    count = len(ds)
                    for k, d in enumerate(ds):
                        at = where + "display %d: " % k
                        if not isinstance(d, dict):
                            self.error(at, "must be an object")
                            continue
                        self.unknown(d, DISPLAY, at)
                        self.text(d, "image", at, True)
                        for key in ("x", "y", "rotation", "scaleX", "scaleY", "anchorX", "anchorY"):
                            self.number(d, key, at)
            self.integer(b, "display", -1, count - 1, where)
            displays_of[name] = count
        for name, parent in parents.items():
            if parent is not None and parent not in parents:
                self.error("bone '%s': " % name, "unknown parent '%s'" % parent)
        self.cycles(parents)
        movements = doc.get("movements", [])
        if not isinstance(movements, list):
            self.error("", "'movements' must be an array")
            return
        seen = set()
        for i, m in enumerate(movements):
            self.movement(m, i, displays_of, seen)

    def cycles(self, parents):
        done = set()
        for start in parents:
            path = []
            at = start
            while at is not None and at in parents and at not in done:
                if at in path:
                    cycle = path[path.index(at):] + [at]
                    self.error("bones: ", "the hierarchy has a cycle (%s)" % " -> ".join(cycle))
                    break
                path.append(at)
                at = parents[at]
            done.update(path)

    def movement(self, m, i, displays_of, seen):
        where = "movement %d: " % i
        if not isinstance(m, dict):
            self.error(where, "must be an object")
            return
        name = self.text(m, "name", where, True)
        if name is None:
            return
        where = "movement '%s': " % name
        if name in seen:
            self.error(where, "the name is used twice")
        seen.add(name)
        self.unknown(m, MOVEMENT, where)
        duration = self.integer(m, "duration", 1, 1000000, where, True)
        if "loop" in m and not isinstance(m["loop"], bool):
            self.error(where, "'loop' must be true or false")
        self.integer(m, "blend", 0, 1000000, where)
        if duration is None:
            return
        bones = m.get("bones", {})
        if not isinstance(bones, dict):
            self.error(where, "'bones' must be an object of bone name to key frames")
            bones = {}
        for bone, keys in bones.items():
            if bone not in displays_of:
                self.error(where, "key frames for unknown bone '%s'" % bone)
                continue
            at = where + "bone '%s': " % bone
            if not isinstance(keys, list) or not keys:
                self.error(at, "key frames must be a non-empty array")
                continue
            last = None
            for k, key in enumerate(keys):
                kat = at + "key %d: " % k
                if not isinstance(key, dict):
                    self.error(kat, "must be an object")
                    continue
                self.unknown(key, KEY, kat)
                frame = self.integer(key, "frame", 0, duration, kat, True)
                if frame is not None and last is not None and frame <= last:
                    self.error(kat, "frame %d is not after the previous key's (%d)" % (frame, last))
                if frame is not None:
                    last = frame
                for field in ("x", "y", "rotation", "scaleX", "scaleY"):
                    self.number(key, field, kat)
                self.integer(key, "opacity", 0, 255, kat)
                if "color" in key:
                    c = key["color"]
                    if not isinstance(c, list) or len(c) != 3:
                        self.error(kat, "'color' must be an array of three numbers")
                    elif not all(self.is_number(v) and 0 <= v <= 255 and v == math.floor(v) for v in c):
                        self.error(kat, "'color' must hold three whole numbers 0 .. 255")
                self.integer(key, "display", -1, displays_of[bone] - 1, kat)
                tween = self.text(key, "tween", kat, False)
                if tween and tween not in TWEENS:
                    self.error(kat, "'tween' is '%s', not one of linear, step, easeIn, easeOut, easeInOut" % tween)
        events = m.get("events", [])
        if not isinstance(events, list):
            self.error(where, "'events' must be an array")
            return
        for k, e in enumerate(events):
            at = where + "event %d: " % k
            if not isinstance(e, dict):
                self.error(at, "must be an object")
                continue
            self.unknown(e, EVENT, at)
            self.integer(e, "frame", 0, duration, at, True)
            self.text(e, "name", at, True)
            bone = self.text(e, "bone", at, False)
            if bone and bone not in displays_of:
                self.error(at, "unknown bone '%s'" % bone)


def read_document(path):
    """The document in `path`, JSON or CBOR (told apart as the runtime does)."""
    with open(path, "rb") as f:
        data = f.read()
    if data.lstrip(b" \t\r\n")[:1] == b"{" or data.startswith(b"\xef\xbb\xbf"):
        try:
            return json.loads(data.decode("utf-8-sig"))
        except (UnicodeDecodeError, ValueError) as e:
            raise ValueError("not valid JSON (%s)" % e)
    if not data.strip():
        raise ValueError("the file is empty")
    try:
        return cbor_decode(data)
    except (CborError, UnicodeDecodeError) as e:
        raise ValueError(str(e))


def main(argv=None):
    parser = argparse.ArgumentParser(description="Check an armature document and write its compact (CBOR) form.")
    parser.add_argument("input", help="the document: JSON, or CBOR with --check")
    parser.add_argument("-o", "--output", help="where to write the compact form (.csb)")
    parser.add_argument("--check", action="store_true", help="only check; write nothing")
    args = parser.parse_args(argv)
    if not args.check and not args.output:
        parser.error("give -o OUTPUT, or --check")

    try:
        doc = read_document(args.input)
    except (OSError, ValueError) as e:
        print("%s: %s" % (args.input, e), file=sys.stderr)
        return 1
    checker = Checker()
    checker.check(doc)
    for w in checker.warnings:
        print("%s: warning: %s" % (args.input, w), file=sys.stderr)
    for e in checker.errors:
        print("%s: %s" % (args.input, e), file=sys.stderr)
    if checker.errors:
        return 1
    if args.check:
        return 0
    try:
        data = cbor_encode(doc)
    except (ValueError, TypeError) as e:
        print("%s: %s" % (args.input, e), file=sys.stderr)
        return 1
    with open(args.output, "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
