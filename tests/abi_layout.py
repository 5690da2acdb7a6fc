# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT
"""What a program compiles into itself from the public headers, without debug
information: the sizes and alignments of the classes, their fields' offsets,
sizes and types (every field, with a default member initializer or without),
the signatures of their public member functions (noexcept aside),
their bases' offsets, their vtable pointer, where the own field of a user's
class derived from each one lies (after the class's data, in its tail padding
where it has some), what their special members allow, the enumerations'
scopes, underlying types and values.

  abi_layout.py generate HEADERS_DIR OUTPUT
      writes a program that prints these facts of the classes and enumerations
      that the headers in HEADERS_DIR declare (the released ones), one a line;
      built on the released headers and on the current ones, it gives the
      facts of each;
  abi_layout.py compare RELEASED CURRENT [EMULATOR...]
      runs both programs (through EMULATOR) and fails, naming each one and why
      it breaks, on a fact of RELEASED's output that CURRENT's does not repeat; a fact that CURRENT's alone has (a new
      enumerator, a new class) is an addition.

The fields' offsets are read from pointers to the members, which the Itanium
C++ ABI of g++ and clang++ represents as the offset in bytes."""
import pathlib
import re
import subprocess
import sys

ENUM = re.compile(r"enum\s+(class\s+)?(\w+)\s*(?::\s*([\w:]+))?\s*\{([^}]*)\}")
CLASS = re.compile(r"class\s+(?:CATALOGUE_EXPORT\s+)?(\w+)\s*(?::\s*public\s+(\w+))?\s*\{(.*?)\n\};", re.S)
# A field, with or without a default member initializer (= value, or braces).
FIELD = re.compile(r"^\s*((?:const\s+)?[\w:]+\s*\**)\s*(\w+)\s*(?:=[^;{}()]*|\{[^;{}]*\})?;\s*$", re.M)
# A member function other than a constructor, a destructor or an operator: its
# return type, name, parameters and qualifier, as a release declared it.
METHOD = re.compile(r"^\s*(?:virtual\s+)?((?:const\s+)?[\w:]+\s*[*&]?)\s+(\w+)\(([^()]*)\)\s*(const)?"
                    r"\s*(?:noexcept\s*)?(?:override\s*|final\s*)*(?:\{[^{}]*\}|;)\s*$", re.M)
TRAITS = ["default_constructible", "copy_constructible", "copy_assignable",
          "nothrow_copy_constructible", "nothrow_copy_assignable", "nothrow_destructible",
          "polymorphic", "abstract", "final"]
PRELUDE = """// Written by abi_layout.py from the released headers: the facts of their types.
#include <cstddef>
#include <cstring>
#include <iostream>
#include <type_traits>
%s
namespace {
// The pointer to a field, taken where access is not checked (an explicit instantiation).
template <class Tag, auto Member> struct Expose {
    friend constexpr auto member(Tag) { return Member; }
};
template <class Field> std::ptrdiff_t offset(Field field)
{
    std::ptrdiff_t bytes = 0;
    static_assert(sizeof field == sizeof bytes, "a field's pointer is its offset");
    std::memcpy(&bytes, &field, sizeof bytes);
    return bytes;
}
// A user's class derived from Base, whose own field follows the base's: in its
// tail padding where it has some. A final class has none.
template <class Base, bool = std::is_final_v<Base>> struct Derived : Base {
    char own;
};
template <class Base> struct Derived<Base, true> {
};
template <class Base> long long derived_offset()
{
    if constexpr (std::is_final_v<Base>) {
        return -1;
    } else {
        return offset(&Derived<Base>::own);
    }
}
// Where a base lies in an object of Class: built in a buffer of its size, which
// no constructor runs on.
template <class Class, class Base> long long base_offset()
{
    alignas(Class) static unsigned char buffer[sizeof(Class)];
    auto* object = reinterpret_cast<Class*>(buffer);
    return reinterpret_cast<unsigned char*>(static_cast<Base*>(object)) - buffer;
}
const char* yes(bool is) { return is ? "yes" : "no"; }
void fact(const char* subject, const char* what, long long value)
{
    std::cout << subject << '\\t' << what << '\\t' << value << '\\n';
}
void fact(const char* subject, const char* what, const char* value)
{
    std::cout << subject << '\\t' << what << '\\t' << value << '\\n';
}
%s
} // namespace

int main()
{
%s
}
"""


def generate(headers, output):
    includes, tags, facts = [], [], []
    for header in sorted(pathlib.Path(headers).glob("*.h")):
        text = re.sub(r"//[^\n]*", "", header.read_text())
        includes.append("#include <catalogue/%s>" % header.name)
        for _, name, underlying, body in ENUM.findall(text):
            underlying = underlying or "int"
            facts.append('fact("%s", "scoped", yes(!std::is_convertible_v<%s, %s>));'
                         % (name, name, underlying))
            facts.append('fact("%s", "underlying type", std::is_same_v<std::underlying_type_t<%s>, %s> '
                         '? "%s" : "another");' % (name, name, underlying, underlying))
            for what, expression in (("size", "sizeof(%s)"), ("alignment", "alignof(%s)")):
                facts.append('fact("%s", "%s", static_cast<long long>(%s));'
                             % (name, what, expression % name))
            facts.append('fact("%s", "signed", yes(std::is_signed_v<std::underlying_type_t<%s>>));'
                         % (name, name))
            for enumerator in filter(None, (item.split("=")[0].strip() for item in body.split(","))):
                facts.append('fact("%s::%s", "value", static_cast<long long>(%s::%s));'
                             % (name, enumerator, name, enumerator))
        for name, base, body in CLASS.findall(text):
            for what, expression in (("size", "sizeof(%s)"), ("alignment", "alignof(%s)")):
                facts.append('fact("%s", "%s", static_cast<long long>(%s));' % (name, what, expression % name))
            if base:
                facts.append('fact("%s", "public base %s", yes(std::is_convertible_v<%s*, %s*>));'
                             % (name, base, name, base))
                facts.append('fact("%s", "offset of base %s", base_offset<%s, %s>());'
                             % (name, base, name, base))
            facts.append('fact("%s", "vtable pointer", std::is_polymorphic_v<%s> ? "at offset 0" : "none");'
                         % (name, name))
            facts.append('fact("%s", "offset of a derived class\'s own field", derived_offset<%s>());'
                         % (name, name))
            for trait in TRAITS:
                facts.append('fact("%s", "%s", yes(std::is_%s_v<%s>));'
                             % (name, trait.replace("_", " "), trait, name))
            # The public ones, named where unevaluated (decltype), which defines no inline
            # function: one that returns a class by value would need the library's vtable.
            public = "".join(re.findall(r"\bpublic:(.*?)(?=\b(?:private|protected):|$)", body, re.S))
            for returned, method, parameters, const in METHOD.findall(public):
                if method == name or returned in ("return", "using", "friend"):
                    continue
                # A parameter's type, without its name.
                types = [re.sub(r"\s*\b\w+$", "", parameter.strip()) if re.search(
                    r"[\w>&*]\s+\w+$", parameter.strip()) else parameter.strip()
                         for parameter in parameters.split(",") if parameter.strip()]
                signature = "%s (%s)%s" % (returned.replace(" ", ""), ", ".join(types),
                                           " const" if const else "")
                pointer = "%s (%s::*)(%s)%s" % (returned, name, ", ".join(types),
                                                " const" if const else "")
                # noexcept, added to a function that throws nothing, keeps its symbol and
                # what its callers do.
                facts.append('fact("%s::%s", "signature", std::is_same_v<decltype(&%s::%s), %s> '
                             '|| std::is_same_v<decltype(&%s::%s), %s noexcept> ? "%s" : "another");'
                             % (name, method, name, method, pointer, name, method, pointer, signature))
            for type_, field in FIELD.findall(body):
                tag = "%s_%s" % (name, field)
                tags.append("struct %s {\n    friend constexpr auto member(%s);\n};\n"
                            "template struct Expose<%s, &%s::%s>;" % (tag, tag, tag, name, field))
                subject = "%s::%s" % (name, field)
                type_ = type_.replace(" ", "")
                facts.append('fact("%s", "offset", offset(member(%s{})));' % (subject, tag))
                facts.append('fact("%s", "type", std::is_same_v<decltype(member(%s{})), %s %s::*> '
                             '? "%s" : "another");' % (subject, tag, type_, name, type_))
                facts.append('fact("%s", "size", static_cast<long long>(sizeof('
                             'std::declval<%s&>().*member(%s{}))));' % (subject, name, tag))
    pathlib.Path(output).write_text(PRELUDE % ("\n".join(includes), "\n".join(tags),
                                               "\n".join("    " + fact for fact in facts)))


# Why a program built on the released headers breaks where a fact changed.
REASONS = {
    "size": "a program built on the released headers allocates, copies and lays out "
            "its own classes around it with the released size",
    "alignment": "a program built on the released headers places it with the released alignment",
    "offset": "the inline getters and the classes derived in users' code read it at the released offset",
    "type": "the inline getters and derived classes read it as the released type",
    "value": "a program built on the released headers holds the released value, "
             "which the library now reads as another",
    "underlying type": "a program built on the released headers reads and writes the "
                       "enumeration with the released underlying type",
    "signed": "a program built on the released headers reads the enumeration's values "
              "with the released signedness",
    "signature": "a program built on the released headers calls it with the released "
                 "parameters and reads what it returns as the released type, whose mangled "
                 "name, without the return type, may not change",
    "vtable pointer": "a program built on the released headers calls the virtual functions "
                      "through the vtable pointer and lays the fields out after it",
    "scoped": "a scoped enumeration's names stay in its scope: unscoped, they clash with "
              "users' own names, and convert to int",
}


def reason(subject, what):
    if "::" in subject and what == "size":
        what = "type"
    if what.startswith("public base"):
        return "users' code converts it to its released base"
    if what.startswith("offset of base"):
        return ("a program built on the released headers finds the base at the released offset "
                "when it converts a pointer or a reference")
    if what.startswith("offset of a derived"):
        return ("a class derived from it in users' code puts its own fields where the released "
                "class ended, its tail padding included, where the library now writes its own")
    return REASONS.get(what, "users' code builds, copies and destroys it as the released "
                             "declarations allow")


def facts(program, emulator):
    output = subprocess.run(emulator + [program], check=True, capture_output=True, text=True).stdout
    result = {}
    for line in output.splitlines():
        subject, what, value = line.split("\t")
        result[(subject, what)] = value
    return result


def compare(released, current, *emulator):
    before, after = facts(released, list(emulator)), facts(current, list(emulator))
    changes = []
    for (subject, what), value in before.items():
        now = after.get((subject, what), "missing")
        if now != value:
            changes.append("%s: %s %s in the released headers, %s now: %s"
                           % (subject, what, value, now, reason(subject, what)))
    if changes:
        sys.exit("the types that the released headers declare changed:\n    %s\n"
                 "A program built on them compiles these facts into itself: revert the change, "
                 "or make it in a new major version (docs/binary-compatibility.md)."
                 % "\n    ".join(changes))
    print("%d facts of the released headers' types hold" % len(before))


if __name__ == "__main__":
    {"generate": generate, "compare": compare}[sys.argv[1]](*sys.argv[2:])
