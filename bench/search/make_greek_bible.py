#!/usr/bin/env python3
"""Writes a Bible of the size of the KJV in Greek letters, for the benchmarks
of the UTF-8 data folders.

Usage: make_greek_bible.py KJV_FOLDER OUT_FOLDER

KJV_FOLDER is a data folder as versalume-import writes it (Windows-1252:
bible.dat, ot/ and nt/ with map.txt and a file a book). OUT_FOLDER gets the
same Bible in the UTF-8 layout: a format.txt naming UTF-8, map records of 64
bytes, book files named by their UTF-8 names, and every line of text with
each Latin letter replaced by a Greek one, some vowels given breathings,
accents or an iota subscript. The CHAPTER lines, verse numbers, line ends
(CR LF) and the chapters of each book stay as they are, so a passage, a
search or a verse count can be timed against the KJV's. The same input
always gives the same bytes.
"""

import os
import shutil
import sys
import tempfile
import unicodedata

FORMAT_TEXT = "# Versalume data folder: how its text files are written.\r\nencoding=UTF-8\r\n"
MAP_FILE = "map.txt"
OLD_RECORD = 16   # 15 code-page bytes of name, a byte of chapters
NEW_RECORD = 64   # up to 63 UTF-8 bytes of name, blank-padded, a byte of chapters
NAME_CHARACTERS = 15

# One Greek letter for each Latin one, none used twice, so that distinct
# English words stay distinct.
LETTERS = dict(zip("abcdefghijklmnopqrstuvwxyz", "αβψδεφγηιϊκλμνοπθρστυωχξϋζ"))
VOWELS = set("αεηιουω")
SMOOTH, ROUGH = "\u0313", "\u0314"
ACUTE, GRAVE, CIRCUMFLEX = "\u0301", "\u0300", "\u0342"
IOTA_SUBSCRIPT = "\u0345"
LONG_VOWELS = set("αηιυω")  # those that take a circumflex


def _word_marks(letters):
    """The marks of one word (lower-case Greek letters), by position."""
    marks = {}
    vowels = [i for i, c in enumerate(letters) if c in VOWELS]
    if not vowels:
        return marks
    size = len(letters)
    if vowels[0] == 0:
        marks[0] = ROUGH if size % 2 else SMOOTH
    last = vowels[-1]
    if size % 3 == 2 and letters[last] in LONG_VOWELS:
        marks[last] = marks.get(last, "") + CIRCUMFLEX
    elif size > 1:
        marks[last] = marks.get(last, "") + (ACUTE if size % 3 == 0 else GRAVE)
    if last == size - 1 and letters[last] in "αηω" and size % 5 == 0:
        marks[last] = marks.get(last, "") + IOTA_SUBSCRIPT
    return marks


def greek_word(word):
    """A Latin word in Greek letters; other characters are kept."""
    lower = [LETTERS.get(c.lower(), c) for c in word]
    marks = _word_marks(lower)
    out = []
    for i, (latin, greek) in enumerate(zip(word, lower)):
        if latin.isupper() and latin.lower() in LETTERS:
            greek = greek.upper()
        elif greek == "σ" and (i + 1 == len(word) or not word[i + 1].isalpha()):
            greek = "ς"
        out.append(greek + marks.get(i, ""))
    return unicodedata.normalize("NFC", "".join(out))


def greek_text(text):
    """Each run of Latin letters as a Greek word; everything else kept."""
    out, word = [], []
    for c in text:
        if c.isascii() and c.isalpha():
            word.append(c)
            continue
        if word:
            out.append(greek_word("".join(word)))
            word = []
        out.append(c)
    if word:
        out.append(greek_word("".join(word)))
    return "".join(out)


def greek_line(line):
    """A line of a book file: CHAPTER lines and the verse number kept."""
    if line.startswith("CHAPTER "):
        return line
    digits = len(line) - len(line.lstrip("0123456789"))
    return line[:digits] + greek_text(line[digits:])


def book_name(name):
    """The Greek name of a book, cut to whole characters."""
    return greek_text(name)[:NAME_CHARACTERS]


def read_lines(path):
    """CR LF lines of a Windows-1252 file, decoded."""
    with open(path, "rb") as f:
        data = f.read().decode("cp1252", errors="replace")
    lines = data.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def find_file(folder, name):
    """name in folder, matched without regard to letter case as the reader does."""
    exact = os.path.join(folder, name)
    if os.path.exists(exact):
        return exact
    for entry in os.listdir(folder):
        if entry.lower() == name.lower():
            return os.path.join(folder, entry)
    raise SystemExit(f"make_greek_bible: {exact} is missing")


def catalogue_items(line):
    """The title and the rest of bible.dat's line: a quoted title keeps its commas."""
    if line.startswith('"'):
        end = line.index('"', 1)
        return line[1:end], True, line[end + 1:]
    comma = line.index(",")
    return line[:comma], False, line[comma:]


def convert_testament(source, target, prefix):
    os.makedirs(os.path.join(target, prefix))
    with open(os.path.join(find_file(source, prefix), MAP_FILE), "rb") as f:
        old_map = f.read()
    new_map = bytearray()
    names = set()
    for at in range(0, len(old_map) - OLD_RECORD + 1, OLD_RECORD):
        record = old_map[at:at + OLD_RECORD]
        name = record[:OLD_RECORD - 1].decode("cp1252").strip()
        chapters = record[OLD_RECORD - 1]
        greek = book_name(name)
        if greek.lower() in names:
            raise SystemExit(f"make_greek_bible: two books named {greek}")
        names.add(greek.lower())
        encoded = greek.encode("utf-8")
        new_map += encoded + b" " * (NEW_RECORD - 1 - len(encoded)) + bytes([chapters])
        lines = read_lines(find_file(os.path.join(source, prefix), name + ".txt"))
        with open(os.path.join(target, prefix, greek + ".txt"), "wb") as out:
            out.write("".join(greek_line(l) + "\r\n" for l in lines).encode("utf-8"))
    with open(os.path.join(target, prefix, MAP_FILE), "wb") as f:
        f.write(bytes(new_map))


def convert(source, target):
    catalogue = read_lines(find_file(source, "bible.dat"))
    if not catalogue:
        raise SystemExit(f"make_greek_bible: {source}/bible.dat is empty")
    title, quoted, rest = catalogue_items(catalogue[0])
    items = [i.strip() for i in rest.split(",")]
    prefixes = [i.rstrip("\\/") for i in items[1:3]]
    for prefix in prefixes:
        convert_testament(source, target, prefix)
    # The dictionaries' text in UTF-8 too; the units table is RTF, plain ASCII.
    for item in items[3:5]:
        if item and os.path.exists(os.path.join(source, item)):
            text = "".join(l + "\r\n" for l in read_lines(find_file(source, item)))
            with open(os.path.join(target, item), "wb") as f:
                f.write(text.encode("utf-8"))
    for item in items[5:6]:
        if item and os.path.exists(os.path.join(source, item)):
            shutil.copyfile(find_file(source, item), os.path.join(target, item))
    greek_title = greek_text(title)
    first = (f'"{greek_title}"' if quoted else greek_title) + rest
    with open(os.path.join(target, "format.txt"), "wb") as f:
        f.write(FORMAT_TEXT.encode("utf-8"))
    # The catalogue last, as the importer writes it.
    with open(os.path.join(target, "bible.dat"), "wb") as f:
        f.write("".join(l + "\r\n" for l in [first] + catalogue[1:]).encode("utf-8"))


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    source, target = argv[1], os.path.abspath(argv[2])
    # Made beside the target and moved in whole: no half-made Bible is left.
    work = tempfile.mkdtemp(prefix=os.path.basename(target) + ".", dir=os.path.dirname(target))
    try:
        convert(source, work)
        if os.path.exists(target):
            shutil.rmtree(target)
        os.rename(work, target)
    finally:
        if os.path.exists(work):
            shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
