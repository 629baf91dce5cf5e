#!/usr/bin/env python3
"""The Android host activity against the JNI library it loads.

Checks, without an Android SDK, that the activity and the library agree:
  - the activity's class is the one the library looks up (kHostClass),
  - every static native the activity declares is exported by the library
    under its JNI name, with the same arguments and result as the C++
    definition in Natives.cpp, and every GameActivity entry point the
    library exports is declared by the activity,
  - the activity has the static Jni_Call the library calls, with the
    descriptor the library looks it up by,
  - the last library the activity loads is this one, and it exports SDL_main.

    check_jni_symbols.py NM LIBRARY ACTIVITY.java NATIVES.cpp JAVAHOST.cpp JAVAHOST.h
"""
import re
import subprocess
import sys

JAVA_TYPES = {"String": "Ljava/lang/String;", "int": "I", "float": "F", "boolean": "Z", "void": "V",
              "long": "J", "double": "D"}
JNI_TYPES = {"jstring": "Ljava/lang/String;", "jint": "I", "jfloat": "F", "jboolean": "Z", "void": "V",
             "jlong": "J", "jdouble": "D"}


def mangle(part):
    out = []
    for ch in part:
        if ch == "_":
            out.append("_1")
        elif ch == ";":
            out.append("_2")
        elif ch == "[":
            out.append("_3")
        elif ch.isalnum() and ord(ch) < 128:
            out.append(ch)
        else:
            out.append("_0%04x" % ord(ch))
    return "".join(out)


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def java_descriptor(params, result):
    types = [p.strip().split()[0] for p in params.split(",") if p.strip()]
    return "(" + "".join(JAVA_TYPES[t] for t in types) + ")" + JAVA_TYPES[result]


def main(nm, library, activity, natives, javahost_cpp, javahost_h):
    problems = []
    java = strip_comments(open(activity, encoding="utf-8").read())
    package = re.search(r"^\s*package\s+([\w.]+)\s*;", java, re.M).group(1)
    cls = re.search(r"\bclass\s+(\w+)", java).group(1)
    java_class = package.replace(".", "/") + "/" + cls

    host_class = re.search(r'kHostClass\[\]\s*=\s*"([^"]+)"', open(javahost_h, encoding="utf-8").read()).group(1)
    if host_class != java_class:
        problems.append(f"the library looks up {host_class}, the activity is {java_class}")

    declared = {}
    for m in re.finditer(r"\b((?:public|protected|private|static|native|final|\s)+)\s+(\w+)\s+(\w+)\s*\(([^)]*)\)\s*;",
                         java):
        mods, result, name, params = m.group(1).split(), m.group(2), m.group(3), m.group(4)
        if "native" not in mods:
            continue
        if "static" not in mods:
            problems.append(f"{name}: declared native but not static; the library's entry points take the class")
        declared[name] = java_descriptor(params, result)

    cpp = strip_comments(open(natives, encoding="utf-8").read())
    prefix = "Java_" + "_".join(mangle(part) for part in java_class.split("/")) + "_"
    defined = {}
    for m in re.finditer(r"JNIEXPORT\s+(\w+)\s+JNICALL\s+(" + re.escape(prefix) + r"\w+)\s*\(([^)]*)\)", cpp):
        result, symbol, params = m.group(1), m.group(2), [p.strip() for p in m.group(3).split(",")]
        if len(params) < 2 or not params[0].startswith("JNIEnv") or params[1].split()[0] != "jclass":
            problems.append(f"{symbol}: does not take (JNIEnv*, jclass) first, as a static native must")
            continue
        args = "".join(JNI_TYPES[p.split()[0]] for p in params[2:])
        defined[symbol] = "(" + args + ")" + JNI_TYPES[result]

    exported = set(subprocess.run([nm, "-D", "--defined-only", library], check=True, capture_output=True,
                                  text=True).stdout.split())
    for name, descriptor in sorted(declared.items()):
        symbol = prefix + mangle(name)
        if symbol not in exported:
            problems.append(f"{cls}.{name}{descriptor}: the library exports no {symbol}")
        elif symbol not in defined:
            problems.append(f"{cls}.{name}: exported, but Natives.cpp defines no {symbol}")
        elif defined[symbol] != descriptor:
            problems.append(f"{cls}.{name}: the activity declares {descriptor}, the library defines {defined[symbol]}")
    for symbol in sorted(s for s in exported if s.startswith(prefix)):
        name = symbol[len(prefix):]
        if name not in {mangle(n) for n in declared}:
            problems.append(f"the library exports {symbol}, which the activity does not declare")

    looked_up = re.search(r'GetStaticMethodID\(\s*\w+\s*,\s*"(\w+)"\s*,\s*"([^"]+)"\s*\)',
                          strip_comments(open(javahost_cpp, encoding="utf-8").read()))
    method, descriptor = looked_up.group(1), looked_up.group(2)
    m = re.search(r"\bpublic\s+static\s+(\w+)\s+" + method + r"\s*\(([^)]*)\)\s*\{", java)
    if not m:
        problems.append(f"the activity has no public static {method}, which the library calls")
    elif java_descriptor(m.group(2), m.group(1)) != descriptor:
        problems.append(f"{method}: the activity's is {java_descriptor(m.group(2), m.group(1))}, "
                        f"the library looks up {descriptor}")

    libraries = re.search(r"getLibraries\(\)\s*\{[^}]*?new\s+String\[\]\s*\{([^}]*)\}", java, re.S)
    names = re.findall(r'"([^"]+)"', libraries.group(1)) if libraries else []
    wanted = re.sub(r"^lib|\.so$", "", library.rsplit("/", 1)[-1])
    if not names or names[-1] != wanted:
        problems.append(f"the activity's last library is {names[-1] if names else 'none'}, not {wanted}")
    if "SDL_main" not in exported:
        problems.append("the library exports no SDL_main for SDL's activity to run")

    if problems:
        print("\n".join(problems))
        return 1
    print(f"{java_class}: {len(declared)} natives and {method}{descriptor} agree with {wanted}; SDL_main exported")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
