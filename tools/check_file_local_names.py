#!/usr/bin/env python3
"""Checks that no two sources of one library or test program define the same file-local name.

The build compiles the sources of each library and test program in batches, several sources
in one translation unit: two sources of one target that each define a name for themselves
(in an anonymous namespace, static, a namespace-scope constant or variable, or a type or
alias at namespace scope of a source file) stop their batch from compiling, or make a call
of one reach the other's function, as soon as the two meet in a batch. Which sources meet
depends on the batch size and on every source added before them, so the rule holds for
every pair of one target.

  check_file_local_names.py --sources <list> [--root <source tree>]
  check_file_local_names.py --self-test

The list (written by the build's configuration) holds one source a line: the target, a tab,
the source's path, and a tab and "separate" for a source compiled on its own. Exit status 0
when no name is defined twice within a target; otherwise each name is listed with the
sources and lines that define it.
"""

import argparse
import os
import re
import sys

TOKEN = re.compile(r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<directive>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<raw>(?:u8|[uUL])?R"(?P<delimiter>[^(\s]*)\(.*?\)(?P=delimiter)")
  | (?P<string>(?:u8|[uUL])?"(?:\\.|[^"\\\n])*")
  | (?P<number>\.?\d(?:[eEpP][+-]|'(?=\w)|[\w.])*)
  | (?P<char>(?:u8|[uUL])?'(?:\\.|[^'\\\n])+')
  | (?P<word>[A-Za-z_]\w*)
  | (?P<punct>::|->\*?|\.\.\.|<<=|>>=|[-+*/%&|^!=<>]=|&&|\|\||\+\+|--|[^\s])
""", re.VERBOSE | re.DOTALL | re.MULTILINE)

CLASS_KEYS = {"class", "struct", "union", "enum"}
# Words before a declared name that are not the name.
NOT_NAMES = {
    "const", "constexpr", "volatile", "static", "inline", "extern", "thread_local", "mutable",
    "unsigned", "signed", "short", "long", "int", "char", "bool", "float", "double", "void",
    "auto", "typename", "template", "operator", "noexcept", "final", "override", "decltype",
    "alignas", "sizeof", "struct", "class", "union", "enum", "register", "virtual",
    "explicit", "friend", "consteval", "constinit", "throw", "wchar_t", "char16_t",
    "char32_t", "char8_t"}
# A name spelled in capitals followed by "(" is a macro's use (TEST, TEST_F, MATCHER_P...).
MACRO = re.compile(r"^[A-Z][A-Z0-9_]*$")
SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx")


class Token:
    __slots__ = ("kind", "text", "line")

    def __init__(self, kind, text, line):
        self.kind = kind
        self.text = text
        self.line = line


def tokens(text):
    """The tokens of a C++ source, without comments, directives and blanks."""
    line = 1
    result = []
    for match in TOKEN.finditer(text):
        kind = match.lastgroup
        if kind == "delimiter":
            kind = "raw"
        value = match.group(0)
        if kind not in ("space", "comment", "directive"):
            if kind in ("raw", "string", "char"):
                kind = "literal"
            result.append(Token(kind, value, line))
        line += value.count("\n")
    return result


def skip_balanced(items, index):
    """The index after the bracket that closes the one at index."""
    opening = items[index].text
    closing = {"{": "}", "(": ")", "[": "]"}[opening]
    depth = 0
    while index < len(items):
        text = items[index].text
        if text == opening:
            depth += 1
        elif text == closing:
            depth -= 1
            if depth == 0:
                return index + 1
        index += 1
    return index


def strip_prefixes(head):
    """The declaration without its template heads and attributes."""
    changed = True
    while changed and head:
        changed = False
        if head[0].text == "template" and len(head) > 1 and head[1].text == "<":
            depth = 0
            for position in range(1, len(head)):
                text = head[position].text
                if text == "<":
                    depth += 1
                elif text == ">":
                    depth -= 1
                elif text == ">>":
                    depth -= 2
                if depth <= 0:
                    head = head[position + 1:]
                    changed = True
                    break
        elif head[0].text == "[" and len(head) > 1 and head[1].text == "[":
            end = skip_balanced(head, 0)
            head = head[end:]
            changed = True
        elif head[0].text in ("alignas", "__attribute__") and len(head) > 1 and head[1].text == "(":
            head = head[skip_balanced(head, 1):]
            changed = True
    return head


def top_level(head, texts):
    """The positions of the tokens in texts outside parentheses, brackets and braces."""
    depth = 0
    positions = []
    for position, token in enumerate(head):
        if depth == 0 and token.text in texts:
            positions.append(position)
        if token.text in ("(", "[", "{"):
            depth += 1
        elif token.text in (")", "]", "}"):
            depth -= 1
    return positions


def name_before(head, end):
    """The declared name just before position end, or None when it is qualified or absent."""
    position = end - 1
    while position >= 0 and head[position].kind != "word":
        if head[position].text in ("*", "&", "&&", ")"):
            return None
        position -= 1
    if position < 0 or head[position].text in NOT_NAMES:
        return None
    if position > 0 and head[position - 1].text == "::":
        return None
    return head[position]


class Scanner:
    """Walks one source's tokens and keeps what it defines at namespace scope."""

    def __init__(self, items):
        self.items = items
        self.found = []  # (name, line, what, meaning: what an alias stands for, else None)

    def add(self, token, what, meaning=None):
        if token is not None and not MACRO.match(token.text):
            self.found.append((token.text, token.line, what, meaning))

    def run(self):
        self.namespace_scope(0, len(self.items), anonymous=False)
        return self.found

    def namespace_scope(self, index, end, anonymous):
        """Reads declarations from index up to the closing brace; returns the index after it."""
        head = []
        while index < end:
            token = self.items[index]
            if token.text == "}":
                return index + 1
            if token.text == ";":
                self.declaration(head, anonymous)
                head = []
                index += 1
            elif token.text in ("(", "["):
                after = skip_balanced(self.items, index)
                head.extend(self.items[index:after])
                index = after
            elif token.text == "{":
                index, goes_on = self.opening(head, index, anonymous)
                if not goes_on:
                    head = []
            else:
                head.append(token)
                index += 1
        return index

    def opening(self, head, index, anonymous):
        """Handles a brace at namespace scope: the index after what it opens, and whether the
        declaration goes on (the brace was an initializer)."""
        words = [token.text for token in head]
        if words[:1] == ["inline"]:
            words = words[1:]
        if words[:1] == ["namespace"]:
            return self.namespace_scope(index + 1, len(self.items), anonymous or len(words) == 1), False
        if words[:1] == ["extern"] and len(head) == 2 and head[1].kind == "literal":
            return self.namespace_scope(index + 1, len(self.items), anonymous), False
        stripped = strip_prefixes(head)
        after = skip_balanced(self.items, index)
        if not stripped:
            return after, False
        if top_level(stripped, {"="}):
            head.extend(self.items[index:after])
            return after, True
        key = next((position for position, token in enumerate(stripped)
                    if token.text in CLASS_KEYS), None)
        parentheses = top_level(stripped, {"("})
        if key is not None and (not parentheses or parentheses[0] > key):
            self.type_definition(stripped, key)
            return self.after_type(after, anonymous), False
        if parentheses:
            if self.member_initializer(stripped, parentheses[0]):
                head.extend(self.items[index:after])
                return after, True
            self.function(stripped, parentheses[0], anonymous)
            return after, False
        head.extend(self.items[index:after])
        return after, True

    def after_type(self, index, anonymous):
        """Reads the declarators after a type's closing brace up to the semicolon."""
        head = []
        while index < len(self.items) and self.items[index].text != ";":
            if self.items[index].text in ("(", "[", "{"):
                after = skip_balanced(self.items, index)
                head.extend(self.items[index:after])
                index = after
                continue
            head.append(self.items[index])
            index += 1
        if head:
            self.variable(head, anonymous)
        return index + 1

    def member_initializer(self, head, parenthesis):
        """Whether the brace after head opens a member's initializer in a constructor's list."""
        close = skip_balanced(head, parenthesis)
        if not [position for position in top_level(head, {":"}) if position >= close]:
            return False
        last = head[-1]
        return last.text == ">" or last.kind == "word" and last.text not in NOT_NAMES

    def type_definition(self, head, key):
        position = key + 1
        if position < len(head) and head[position].text in ("class", "struct"):
            position += 1
        head = head[:key + 1] + strip_prefixes(head[position:])
        position = key + 1
        if position < len(head) and head[position].kind == "word":
            if position + 1 < len(head) and head[position + 1].text == "::":
                return
            self.add(head[position], "type")

    def function(self, head, parenthesis, anonymous):
        words = {token.text for token in head[:parenthesis]}
        if "operator" in words:
            return
        if anonymous or "static" in words:
            self.add(name_before(head, parenthesis), "function")

    def declaration(self, head, anonymous):
        head = strip_prefixes(head)
        if not head:
            return
        words = [token.text for token in head]
        first = words[0]
        if first in ("using", "namespace") and "=" in words:
            self.add(head[1], "alias", " ".join(words[words.index("=") + 1:]))
            return
        if first in ("using", "namespace", "extern", "friend", "static_assert", "template"):
            return
        if first == "typedef":
            self.typedef(head)
            return
        if first in CLASS_KEYS and "(" not in words and "=" not in words:
            return  # a declaration of a type, defined elsewhere
        self.variable(head, anonymous)

    def typedef(self, head):
        name = name_before(head, len(head))
        for position in range(len(head) - 2):
            if head[position].text == "(" and head[position + 1].text == "*":
                name = head[position + 2]
                break
        if name is not None:
            meaning = " ".join(token.text for token in head[1:] if token is not name)
            self.add(name, "alias", meaning)

    def variable(self, head, anonymous):
        assignments = top_level(head, {"="})
        parentheses = top_level(head, {"("})
        end = len(head)
        if assignments:
            end = assignments[0]
        if parentheses and parentheses[0] < end:
            close = skip_balanced(head, parentheses[0])
            inside = head[parentheses[0] + 1:close - 1]
            if not any(token.kind in ("literal", "number") for token in inside):
                return  # a function's declaration
            end = parentheses[0]
        brackets = top_level(head[:end], {"[", "{"})
        if brackets:
            end = brackets[0]
        self.add(name_before(head, end), "variable")


def scan(text):
    """(name, line, what, meaning) of each name a source's text defines for itself at namespace
    scope; meaning is what an alias stands for (None for the others)."""
    return Scanner(tokens(text)).run()


def read_sources(listing):
    """{target: [(path, separate)]} from the build's source list."""
    targets = {}
    for line in listing.splitlines():
        if not line.strip():
            continue
        fields = line.split("\t")
        separate = len(fields) > 2 and fields[2] == "separate"
        targets.setdefault(fields[0], []).append((fields[1], separate))
    return targets


def clashes(targets, read):
    """The lines reporting each name that two batched sources of one target define."""
    report = []
    for target in sorted(targets):
        definitions = {}
        for path, separate in targets[target]:
            if separate or not path.endswith(SOURCE_SUFFIXES):
                continue
            for name, line, what, meaning in scan(read(path)):
                definitions.setdefault(name, []).append((path, line, what, meaning))
        for name in sorted(definitions):
            places = definitions[name]
            if len({place[0] for place in places}) < 2:
                continue
            # An alias may be declared again for the same thing, in one unit as in several.
            meanings = {place[3] for place in places}
            if None not in meanings and len(meanings) == 1:
                continue
            where = ", ".join("%s:%d (%s)" % place[:3] for place in places)
            report.append("%s: %s is defined by several sources: %s" % (target, name, where))
    return report


# (source text, the names it defines for itself)
SELF_TEST_SOURCES = [
    ("namespace {\nconstexpr double kTolerance = 1e-9;\nint helper(int x) { return x; }\n}\n",
     {"kTolerance", "helper"}),
    ("static int count = 0;\nstatic void bump() { ++count; }\nvoid shown() {}\n",
     {"count", "bump"}),
    ("namespace kernel {\nconst double kStep_km = 5.0;\nextern const int kShared;\n"
     "double exported(double x);\nusing Table = int[4];\n}\n",
     {"kStep_km", "Table"}),
    ("namespace kernel {\nnamespace {\nstruct Row { int a; static int b; };\n"
     "enum class Kind : int { a, b };\nclass Forward;\n}\n}\n",
     {"Row", "Kind"}),
    ("void Foo::bar() { static int inside = 1; int local = 2; }\n"
     "int kernel::Foo::value = 3;\nFoo::Foo() : a_{1}, b_(2) { int c = 3; }\n",
     set()),
    ("TEST(Suite, Name) { int x = 1; }\nTEST_F(Fixture, Other) {}\n"
     "INSTANTIATE_TEST_SUITE_P(All, Fixture, ::testing::Values(1, 2));\n",
     set()),
    ("namespace {\ntemplate <class T>\nT twice(T x) { return x + x; }\n"
     "template <typename T, int N = 3>\nconstexpr int kSize = N;\n}\n",
     {"twice", "kSize"}),
    ("const char* text = \"namespace { int fake; }\";  // static int commented;\n"
     "/* static int alsoCommented; */\nconst char* raw = R\"x(static int inRaw; {)x\";\n"
     "#define MACRO(x) { static int inMacro; }\nconst char quote = '{';\n"
     "static const long kBig = 1'000'000;\n",
     {"text", "raw", "quote", "kBig"}),
    ("namespace {\nconst std::vector<int> kValues{1, 2, 3};\nint table[] = {1, 2};\n"
     "auto lambda = [](int x) { return x; };\nstd::string name(\"a\");\n}\n",
     {"kValues", "table", "lambda", "name"}),
    ("namespace {\ntypedef void (*Callback)(int);\ntypedef unsigned long Size;\n"
     "bool operator==(const A&, const A&) { return true; }\nvoid declared(int);\n}\n",
     {"Callback", "Size"}),
    ("namespace {\nstruct Point {\n  int x;\n} origin;\n"
     "class Derived final : public Base<int, 2> {\n  void f() {}\n};\n}\n",
     {"Point", "origin", "Derived"}),
    ("extern \"C\" {\nstatic int cHelper(void) { return 0; }\n}\n"
     "namespace outer::inner {\nnamespace {\n[[maybe_unused]] int flagged = 0;\n}\n}\n",
     {"cHelper", "flagged"}),
]

# {target: [(path, separate)]}, the sources' texts, and the names reported as clashing.
SELF_TEST_TARGETS = {
    "one": [("a.cpp", False), ("b.cpp", False), ("c.cpp", True), ("d.h", False)],
    "two": [("e.cpp", False)],
    "three": [("f.cpp", False), ("g.cpp", False)],
}
SELF_TEST_TEXTS = {
    "a.cpp": "namespace {\nconstexpr double kToleranceMhz = 1e-9;\nint helper() { return 1; }\n}\n",
    "b.cpp": "constexpr double kToleranceMhz = 0.002;\nstatic int other() { return 2; }\n",
    "c.cpp": "static int helper() { return 3; }\n",
    "d.h": "namespace { int other = 4; }\n",
    "e.cpp": "namespace { int helper() { return 5; } }\n",
    "f.cpp": "namespace fs = std::filesystem;\nusing Names = std::vector<std::string>;\n"
             "typedef int Count;\n",
    "g.cpp": "namespace fs = std::filesystem;\nnamespace { using Names = std::vector<int>; }\n"
             "typedef int Count;\n",
}
SELF_TEST_CLASHES = {"one: kToleranceMhz", "three: Names"}


def self_test():
    failures = 0
    for number, (text, expected) in enumerate(SELF_TEST_SOURCES, 1):
        found = {found[0] for found in scan(text)}
        if found != expected:
            print("self-test: source %d: expected %s, found %s" % (
                number, sorted(expected), sorted(found)))
            failures += 1
    report = clashes(SELF_TEST_TARGETS, SELF_TEST_TEXTS.get)
    reported = {line.split(" is defined")[0] for line in report}
    if reported != SELF_TEST_CLASHES:
        print("self-test: clashes: expected %s, found %s" % (sorted(SELF_TEST_CLASHES), report))
        failures += 1
    return failures, len(SELF_TEST_SOURCES) + 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sources")
    parser.add_argument("--root", default="")
    parser.add_argument("--self-test", action="store_true")
    arguments = parser.parse_args()
    if arguments.self_test:
        failed, cases = self_test()
        print("%d of %d cases failed" % (failed, cases))
        return 1 if failed else 0
    if not arguments.sources:
        parser.error("--sources is required")
    with open(arguments.sources, encoding="utf-8") as listing:
        targets = read_sources(listing.read())

    def read(path):
        try:
            with open(os.path.join(arguments.root, path), encoding="latin-1") as source:
                return source.read()
        except OSError as error:
            sys.exit("cannot read a source of the list: %s" % error)

    report = clashes(targets, read)
    for line in report:
        print(line)
    print("%d file-local name%s defined twice within a target" % (
        len(report), "" if len(report) == 1 else "s"))
    return 1 if report else 0


if __name__ == "__main__":
    sys.exit(main())
