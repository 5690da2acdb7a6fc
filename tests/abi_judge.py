# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT
"""`compare ABIDIFF OPTION...` runs abidiff (with abi.suppr, which leaves out
additions in a new version node) and judges its status and report; `judge
STATUS REPORT [HARMLESS]` judges stored ones. The status's bits: 1 an error, 2
a usage error, 4 a change, 8 one known to be incompatible; any other fails. A
change fails, named with why it breaks, unless every change counted is one
abidiff filtered out as harmless, or, where it still says 8 (clang++'s
std::int32_t for int, to libabigail 2), the harmless report shows types that
name the same types alone. libabigail 3 returns 0 where its report counts
changes: the summaries count whatever the status. The environment's
ABI_RELEASE names the release whose description is compared (1.0 where it is
unset)."""
import os
import re
import subprocess
import sys

RELEASE = os.environ.get("ABI_RELEASE", "1.0")

HEADING = re.compile(r"^\s*$|summary:|:$|reported earlier$|as being reported$|"
                     r"^\s*type size hasn't changed$|^\s*no [a-z ]+ changes? \(\d+ filtered\)[,;]?$")
COUNTED = re.compile(r"summary: ([1-9]\d* Removed|\d+ Removed, [1-9]\d* Changed|.*, [1-9]\d* Added)")
WHY = {"data member":
       "programs built on %s compile the layout in, and users' classes extend it" % RELEASE,
       "member function": "classes derived in users' code carry the vtable as they were built",
       "base class": "programs built on %s convert to the bases and lay them out" % RELEASE,
       "enumerator": "programs built on %s compile the enumerators' values in" % RELEASE,
       "removed": "programs linked against %s no longer load" % RELEASE,
       "added": "a symbol added after a release goes in a node of its own (abi.symbols)",
       "type": "programs built on %s read and write the member as its old type" % RELEASE}


def filtered_only(report):
    """Every change that the report counts is one that abidiff filtered out."""
    return bool(re.search(r"\n\s*\[C\] ", report)) and all(
        HEADING.search(line) for line in report.splitlines())


def typedefs_only(harmless):
    """Typedefs of the same types alone, beside virtual destructors described anew."""
    named = [line for line in harmless.splitlines() if not HEADING.search(line)]
    destructor = re.compile(r"^\s*'method virtual (\w+)::~\1\(\)' at \S+, virtual at voffset 0/")
    return any("to compatible type '" in line for line in named) and all(
        re.search(r"^\s*entity changed from '[^']+' to compatible type '", line)
        or destructor.search(line) for line in named)


def changes(report):
    """What changed, each named after its class, member or type, and why it breaks."""
    found, why, stack = [], [], []
    for line in report.splitlines():
        indent = len(line) - len(line.lstrip())
        while stack and stack[-1][0] >= indent:
            stack.pop()
        subject = next((entry[1] for entry in reversed(stack) if entry[1]), "")
        kind = stack[-1][2] if stack else None
        text = re.sub(r" at [\w.]+:\d+:\d+", "", line.strip())
        if "SONAME changed" in line:
            found.append("the SONAME, which only a new major version changes")
        elif match := re.match(r"\[([DA])\] (.*)", text):
            kind = "removed" if match[1] == "D" else "added"
            found.append(kind + (": " if kind == "removed" else " to a released node: ") + match[2])
        elif match := re.match(r"type of '(.+) (\w+)' changed:$", text):
            stack.append((indent, "%s::%s (%s)" % (subject, match[2], match[1]), None))
            found.append("%s::%s: its type %s changed" % (subject, match[2], match[1]))
            kind = "type"
        elif match := re.search(r"(?:in pointed to type|^type) '(?:class|struct|enum) ([\w:]+)'", text):
            stack.append((indent, match[1], None))
        elif match := re.match(r"\d+ (data member|member function|base class|enumerator) "
                               r"(insertion|deletion|change)s?:$", text):
            # The members of a member's class are that class's: named after it.
            owner = re.match(r"^[\w:]+::\w+ \((?:class |struct )?([\w:]+)\)$", subject)
            stack.append((indent, owner[1] if owner else None, match[1] + " " + match[2]))
        elif match := re.match(r"'(?:class|struct) ([\w:]+)' changed:$", text):
            # A base that changed: what changed in it is named after it.
            stack.append((indent, match[1], None))
            continue
        elif match := re.match(r"'(.+)' offset changed from (\d+) to (\d+)", text):
            found.append("%s: %s moved from offset %s to %s bits" % (subject, *match.groups()))
            kind = "data member"
        elif match := re.match(r"type (size|alignment|name) changed from (.+) to (.+?)( \(in bits\))?$", text):
            found.append("%s: %s %s to %s%s" % (subject, match[1], match[2], match[3],
                                                " bits" if match[4] else ""))
        elif kind and text.startswith("'"):
            found.append("%s: %s %s" % (subject, kind, text))
        else:
            continue
        why.append(WHY.get(kind, WHY.get(str(kind).rsplit(" ", 1)[0], "")))
    return list(dict.fromkeys(found)), [reason for reason in dict.fromkeys(why) if reason]


def next_node(nodes):
    """The node after the newest of nodes (CATALOGUE_<major>.<minor>), which no release shipped."""
    newest = max(nodes, key=lambda node: int(node.rsplit(".", 1)[1]))
    stem, minor = newest.rsplit(".", 1)
    return newest, "%s.%d" % (stem, int(minor) + 1)


def fail(verdict):
    """Fails with the verdict, on the stream of abidiff's report, after it: a reader of two
    streams (CMake's execute_process) would splice one into the other."""
    print(verdict, flush=True)
    sys.exit(1)


def judge(status, report, harmless="", released_nodes=()):
    if status & ~12:
        fail("abidiff failed, or returned a status that it does not document (%s)" % status)
    if status & 8 and filtered_only(report) and typedefs_only(harmless):
        print("compatible: types that name the same types alone (abidiff: %d)" % status)
    elif not status & 8 and filtered_only(report):
        print("compatible: changes that abidiff filters out as harmless alone (abidiff: %d)" % status)
    elif status or any(COUNTED.search(line) for line in report.splitlines()):
        found, why = changes(report)
        added = [entry for entry in found if entry.startswith("added to a released node: ")]
        nodes = set(released_nodes) | set(re.findall(r"@@?(CATALOGUE_\d+\.\d+)\}", report))
        if added and len(added) == len(found) and not status & 8 and nodes:
            newest, needed = next_node(nodes)
            fail("additions to a version node that a release shipped (abidiff: %d):\n    %s\n"
                     "A program built on the later library that uses them would load on a library "
                     "of the release, which lacks them, and stop on a missing symbol. List them "
                     "in a new node, %s, which inherits %s, in cmake/catalogue_model.map, and "
                     "their lines in the symbol list (abi.symbols), as "
                     "docs/binary-compatibility.md shows." % (
                         status, "\n    ".join(added), needed, newest))
        fail("%s of the binary interface (abidiff: %d):\n    %s\n%sdocs/binary-compatibility.md "
                 "says what 1.x keeps: revert the change, or make it in a new major version, whose "
                 "SONAME and stored interface are new." % (
                     "an incompatible change" if status & 8 else "a change", status,
                     "\n    ".join(found or ["(the report above)"]),
                     "".join("It breaks: %s.\n" % reason for reason in why)))
    else:
        print("compatible: no change, or additions in a new version node alone (abidiff: %d)" % status)


def compare(*command):
    run = subprocess.run(command, capture_output=True, text=True)
    print(run.stdout + run.stderr, flush=True)
    harmless = ""
    if run.returncode & 8 and filtered_only(run.stdout):
        harmless = subprocess.run([command[0], "--harmless", *command[1:]], capture_output=True,
                                  text=True).stdout
        print("With the harmless changes:\n" + harmless, flush=True)
    # The nodes that the stored description's symbols carry, which its release shipped.
    with open(command[-2], encoding="utf-8") as description:
        released = re.findall(r"<elf-symbol [^>]*version='(CATALOGUE_\d+\.\d+)'", description.read())
    judge(run.returncode, run.stdout + run.stderr, harmless, released)


if __name__ == "__main__" and sys.argv[1] == "compare":
    compare(*sys.argv[2:])
elif __name__ == "__main__":
    judge(int(sys.argv[2]), *(open(path, encoding="utf-8").read() for path in sys.argv[3:]))
