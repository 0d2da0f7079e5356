#!/usr/bin/env python3
"""Writes framework/core/CharClassData.inc, the ranges from which CharClassTable
builds its 65,536 entries.

The table follows Unicode 5.1 for the Basic Multilingual Plane: letters
(general category L*), upper-case letters (Lu), decimal digits (Nd) and simple
case pairs, plus a fixed white-space list. It is made from a newer character
database (Debian's unicode-data) by keeping only what DerivedAge.txt dates to
5.1 or earlier and by restoring the categories of the few characters that were
reclassified since.

Usage: gen_charclass.py [--ucd DIR] [--out FILE]
"""

import argparse
import os
import sys

MAX_AGE = (5, 1)
PLANE_END = 0xFFFF

# General categories the characters had in 5.1 where the database has changed
# them since (only changes that move a character into or out of L*, Lu or Nd).
CATEGORY_IN_5_1 = [
    (0x0CF1, 0x0CF2, "So"),  # Kannada jihvamuliya, upadhmaniya: letters later
    (0x13A0, 0x13F4, "Lo"),  # Cherokee: upper case once lower case was added
    (0x1885, 0x1886, "Lo"),  # Mongolian Ali Gali baluda: marks later
    (0x19B0, 0x19C0, "Mc"),  # New Tai Lue vowel signs: letters later
    (0x19C8, 0x19C9, "Mc"),  # New Tai Lue tone marks: letters later
]

# The engine's own white-space class, not the database's.
WHITE_SPACE = [
    (0x0009, 0x000D), (0x0020, 0x0020), (0x0085, 0x0085), (0x00A0, 0x00A0),
    (0x1680, 0x1680), (0x180E, 0x180E), (0x2000, 0x200A), (0x2028, 0x2029),
    (0x202F, 0x202F), (0x205F, 0x205F), (0x3000, 0x3000),
]


def parse_range(text):
    first, _, last = text.strip().partition("..")
    first = int(first, 16)
    return first, int(last, 16) if last else first


def read_ages(path):
    """Code point -> (major, minor) of the version that assigned it."""
    ages = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            span, version = line.split(";")
            first, last = parse_range(span)
            version = tuple(int(x) for x in version.strip().split("."))[:2]
            for cp in range(first, min(last, PLANE_END) + 1):
                ages[cp] = version
    return ages


def read_unicode_data(path):
    """Code point -> (category, simple upper, simple lower), ranges expanded."""
    records = {}
    range_start = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split(";")
            cp = int(fields[0], 16)
            if cp > PLANE_END:
                break
            name = fields[1]
            if name.endswith(", First>"):
                range_start = cp
                continue
            first = range_start if name.endswith(", Last>") else cp
            range_start = None
            upper = int(fields[12], 16) if fields[12] else None
            lower = int(fields[13], 16) if fields[13] else None
            for c in range(first, cp + 1):
                records[c] = (fields[2], upper, lower)
    return records


def build_table(records, ages):
    """Returns (categories, other_case) for code points assigned by 5.1."""
    assigned = lambda cp: cp is not None and ages.get(cp, (99,)) <= MAX_AGE
    categories = {}
    other_case = {}
    for cp, (category, upper, lower) in records.items():
        if not assigned(cp):
            continue
        categories[cp] = category
        partner = lower if category == "Lt" else (upper if upper is not None else lower)
        if assigned(partner) and partner != cp:
            other_case[cp] = partner
    for first, last, category in CATEGORY_IN_5_1:
        for cp in range(first, last + 1):
            categories[cp] = category
    return categories, other_case


def runs(code_points, strides=(1, 2)):
    """Code points -> (first, last, stride) runs with a stride out of strides."""
    result = []
    for cp in sorted(code_points):
        if result:
            first, last, stride = result[-1]
            if cp == last + stride or (first == last and cp - last in strides):
                result[-1] = (first, cp, cp - last)
                continue
        result.append((cp, cp, 1))
    return result


def case_runs(other_case):
    """Runs of code points whose partner lies at the same distance."""
    by_delta = {}
    for cp, partner in other_case.items():
        by_delta.setdefault(partner - cp, []).append(cp)
    result = []
    for delta, cps in by_delta.items():
        result.extend((first, last, stride, delta) for first, last, stride in runs(cps))
    return sorted(result)


def check(categories, other_case):
    """The 8-bit lookups rely on U+FF80-U+FFFF having no class but letter."""
    for cp in range(0xFF80, PLANE_END + 1):
        category = categories.get(cp, "Cn")
        if category in ("Lu", "Nd") or cp in other_case:
            sys.exit("U+%04X breaks the 8-bit lookups" % cp)


def format_rows(rows, per_line):
    cells = ["{" + ", ".join(row) + "}," for row in rows]
    lines = []
    for i in range(0, len(cells), per_line):
        lines.append("    " + " ".join(cells[i:i + per_line]))
    return "\n".join(lines)


def hex4(value):
    return "0x%04X" % value


def span_block(name, spans):
    rows = [(hex4(first), hex4(last)) for first, last in spans]
    return "constexpr CharClassSpan %s[] = {\n%s\n};\n" % (name, format_rows(rows, 5))


def spans(categories, wanted):
    """Contiguous (first, last) spans of the code points whose category is wanted."""
    members = (cp for cp, category in categories.items() if wanted(category))
    return [(first, last) for first, last, _ in runs(members, strides=(1,))]


def write_inc(path, categories, other_case):
    letters = spans(categories, lambda c: c[0] == "L")
    digits = spans(categories, lambda c: c == "Nd")
    upper = runs(cp for cp, c in categories.items() if c == "Lu")
    cases = case_runs(other_case)
    upper_rows = [(hex4(f), hex4(l), str(s)) for f, l, s in upper]
    case_rows = [(hex4(f), hex4(l), str(s), str(d)) for f, l, s, d in cases]
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("// Generated by tools/unicode/gen_charclass.py; do not edit.\n")
        out.write("// Unicode 5.1, Basic Multilingual Plane.\n\n")
        out.write(span_block("kLetterSpans", letters) + "\n")
        out.write(span_block("kDigitSpans", digits) + "\n")
        out.write(span_block("kSpaceSpans", WHITE_SPACE) + "\n")
        out.write("constexpr CharClassStridedSpan kUpperSpans[] = {\n%s\n};\n\n"
                  % format_rows(upper_rows, 4))
        out.write("// Other case = unit + delta for every stride-th unit of the span.\n")
        out.write("constexpr CharClassCaseSpan kCaseSpans[] = {\n%s\n};\n"
                  % format_rows(case_rows, 3))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ucd", default="/usr/share/unicode")
    parser.add_argument("--out", default=os.path.join(
        here, "..", "..", "framework", "core", "CharClassData.inc"))
    args = parser.parse_args()
    ages = read_ages(os.path.join(args.ucd, "DerivedAge.txt"))
    records = read_unicode_data(os.path.join(args.ucd, "UnicodeData.txt"))
    categories, other_case = build_table(records, ages)
    check(categories, other_case)
    write_inc(os.path.normpath(args.out), categories, other_case)


if __name__ == "__main__":
    main()
