#!/usr/bin/env python3
"""Makes the fonts of the web page: subsets of the IPA fonts that hold the characters the two
programs can show, renamed as the IPA Font License asks of a changed font, with the licence
beside them and a note on how to put the whole original fonts in their place.

A whole IPA font is 4 to 6 MB; the page would carry 16 MB of fonts for a few hundred of their
characters. The characters are read from the programs' sources (every text they show is
written there), with what the toolkit itself writes on its buttons.

Usage: subset_fonts.py OUTPUT_FOLDER SOURCE_FOLDER...
"""
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Layout font stand-ins: (original file, family of the subset, file of the subset).
FONTS = [
    ("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf", "Poteperia PGothic",
     "poteperia-pgothic.ttf"),
    ("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", "Poteperia Gothic",
     "poteperia-gothic.ttf"),
    ("/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf", "Poteperia PMincho",
     "poteperia-pmincho.ttf"),
]
LICENCE_SOURCE = "/usr/share/doc/fonts-ipafont-gothic/copyright"
# The toolkit's own words on the message boxes' buttons (its Japanese translation).
TOOLKIT_TEXT = "はいいいえOKキャンセル閉じる"


def characters(folders):
    text = set(chr(c) for c in range(0x20, 0x7F))
    text.update(TOOLKIT_TEXT)
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix in (".cpp", ".h"):
                text.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F)
    # The ideographic space and the line breaks matter; other controls are no glyphs.
    return "".join(sorted(c for c in text if c.isprintable() or c == "\u3000"))


def rename(font, family):
    """Gives the subset a name of its own in every name record that carries the font's name."""
    postscript = family.replace(" ", "")
    for record in font["name"].names:
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID == 4:
            record.string = family
        elif record.nameID == 3:
            record.string = f"{postscript}-subset"
        elif record.nameID == 6:
            record.string = postscript
        elif record.nameID in (2, 17):
            record.string = "Regular"


def licence_text():
    """The IPA Font License Agreement v1.0, as Debian's copyright file of the fonts holds it."""
    blocks, block = [], None
    for line in pathlib.Path(LICENCE_SOURCE).read_text(encoding="utf-8").splitlines():
        if line.startswith("License: IPA-1"):
            block = []
            blocks.append(block)
        elif block is not None and line.startswith(" "):
            block.append("" if line.strip() == "." else line[1:])
        else:
            block = None
    return "\n".join(max(blocks, key=len, default=[])).strip() + "\n"


def main():
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    text = characters(sys.argv[2:])
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    for original, family, file in FONTS:
        font = TTFont(original)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        rename(font, family)
        font.save(out / file)
    licence = licence_text()
    if "Derived Program" not in licence:
        sys.exit(f"no IPA Font License found in {LICENCE_SOURCE}")
    (out / "LICENSE.txt").write_text(licence, encoding="utf-8")
    (out / "README.txt").write_text(
        "These fonts are subsets of the IPA fonts (IPAPGothic, IPAGothic, IPAPMincho,\n"
        "version 003.03, Information-technology Promotion Agency, Japan), holding only the\n"
        f"{len(text)} characters the game and the album show, and renamed, as the licence\n"
        "beside them (LICENSE.txt) asks of a changed font:\n\n"
        + "".join(f"  {file}  {family}  from {pathlib.Path(original).name}\n"
                  for original, family, file in FONTS)
        + "\nThey were made with fontTools' subsetter from Debian's fonts-ipafont-gothic and\n"
        "fonts-ipafont-mincho packages (packaging/web/subset_fonts.py in the game's sources).\n"
        "To use the whole original fonts instead, put ipagp.ttf, ipag.ttf and ipamp.ttf in\n"
        "this folder under the three file names above: the page loads the files by these\n"
        "names and the programs accept the original family names too.\n",
        encoding="utf-8")
    print(f"{len(text)} characters; " + ", ".join(
        f"{file} {(out / file).stat().st_size // 1024} KB" for _, _, file in FONTS))


if __name__ == "__main__":
    main()
