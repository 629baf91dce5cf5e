"""Particle description files as the runtime reads them: an XML property
list of one dictionary. Shared by the tools that write particle files."""

DOCTYPE = '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">'


def plist(entries, doctype=True):
    """entries: (key, value) pairs; booleans as <true/>/<false/>, ints as
    <integer>, floats as <real>, the rest as <string>."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>'] + ([DOCTYPE] if doctype else []) + [
        '<plist version="1.0">', "<dict>"]
    for key, value in entries:
        out.append("    <key>%s</key>" % key)
        if isinstance(value, bool):
            out.append("    <%s/>" % ("true" if value else "false"))
        elif isinstance(value, int):
            out.append("    <integer>%d</integer>" % value)
        elif isinstance(value, float):
            out.append("    <real>%s</real>" % repr(value))
        else:
            out.append("    <string>%s</string>" % value)
    out += ["</dict>", "</plist>", ""]
    return "\n".join(out)


def colour(prefix, r, g, b, a):
    """The four keys of one colour of a particle file."""
    return [(prefix + "Red", r), (prefix + "Green", g), (prefix + "Blue", b), (prefix + "Alpha", a)]
