#!/usr/bin/env python3
"""Keeps the language files under content/text/Languages in step with English.

  terms.py missing CODE           the English terms CODE lacks, one "TERM<TAB>English" a line, in term order
  terms.py apply CODE FILE        merges translations into CODE's file; FILE holds "TERM<TAB>text" lines, or,
                                  with --ordered, one text a line for the terms `missing` listed, in that order
  terms.py check                  every language against English: same terms, same placeholders and tags

Texts are written as they stand; "\\n" in a line is a line break. Terms English no longer has are dropped on
apply, so a language never carries a stale term.
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FOLDER = ROOT / "content" / "text" / "Languages"
MARKS = re.compile(r"\{\d+\}|<[^<>]+>|\^")


def load(code):
    path = FOLDER / f"{code}.json"
    return path, json.loads(path.read_text(encoding="utf-8"))


def english():
    return load("en")[1]["terms"]


def marks(text):
    return sorted(MARKS.findall(text))


def missing(code):
    path = FOLDER / f"{code}.json"
    have = json.loads(path.read_text(encoding="utf-8"))["terms"] if path.exists() else {}
    return [(k, v) for k, v in sorted(english().items()) if k not in have]


def problems(code, terms):
    en = english()
    found = []
    for k in sorted(set(en) - set(terms)):
        found.append(f"{code}: {k}: missing")
    for k in sorted(set(terms) - set(en)):
        found.append(f"{code}: {k}: not an English term")
    for k in sorted(set(en) & set(terms)):
        if marks(en[k]) != marks(terms[k]):
            found.append(f"{code}: {k}: placeholders {marks(terms[k])} but English has {marks(en[k])}")
        if not terms[k].strip():
            found.append(f"{code}: {k}: empty")
    return found


def write(path, doc):
    path.write_text(json.dumps(doc, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def apply(code, source, ordered):
    path, doc = load(code)
    lines = [l.rstrip("\n") for l in Path(source).read_text(encoding="utf-8").splitlines() if l.strip()]
    if ordered:
        wanted = [k for k, _ in missing(code)]
        if len(lines) != len(wanted):
            sys.exit(f"{source}: {len(lines)} texts for {len(wanted)} missing terms")
        pairs = list(zip(wanted, lines))
    else:
        pairs = [tuple(l.split("\t", 1)) for l in lines]
    en = english()
    terms = {k: v for k, v in doc["terms"].items() if k in en}
    for k, v in pairs:
        terms[k] = v.replace("\\n", "\n")
    doc["terms"] = dict(sorted(terms.items()))
    found = problems(code, doc["terms"])
    write(path, doc)
    for p in found:
        print(p)
    return 1 if found else 0


def check():
    found = []
    for path in sorted(FOLDER.glob("*.json")):
        if path.stem != "en":
            found += problems(path.stem, json.loads(path.read_text(encoding="utf-8"))["terms"])
    for p in found:
        print(p)
    return 1 if found else 0


def main(argv):
    if len(argv) >= 2 and argv[0] == "missing":
        for k, v in missing(argv[1]):
            print(f"{k}\t{v}".replace("\n", "\\n"))
        return 0
    if len(argv) >= 3 and argv[0] == "apply":
        return apply(argv[1], argv[2], "--ordered" in argv)
    if argv == ["check"]:
        return check()
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
