#!/usr/bin/env python3
"""Readies the web folder for hosts and for offline play, once its files are in place.

Usage: pack_web.py FOLDER            (run by `cmake --install` for the web folder)
       pack_web.py zip FOLDER ZIP    one zip of the folder, for game hosts

FOLDER: beside each large file that compresses (the programs' WebAssembly, the fonts, the
pictures, sounds and translations) a gzip copy NAME.gz, which the page fetches and unpacks
itself where a host sends it as it lies; favicon.ico from the program's icons; build.json, the
list of the files with their sizes and the build's name (a digest of every file), which the page
reads for its progress bar; and service-worker.js, from service-worker.js.in beside this script,
which keeps the build for offline play. Running it again after a file has changed makes a new
build.

ZIP: every file of the folder, index.html at its root, as game hosts take a zip.
"""
import gzip
import hashlib
import json
import struct
import sys
import zipfile
from pathlib import Path

PACKED = {".wasm", ".ttf", ".bmp", ".wav", ".qm"}
MADE = {"build.json", "service-worker.js", "favicon.ico"}
# Game hosts' limits for an uploaded zip (itch.io: at most 1,000 files, paths of at most 240
# characters, at most 500 MB unpacked, at most 200 MB a file).
MAX_FILES, MAX_PATH, MAX_TOTAL, MAX_FILE = 1000, 240, 500 * 2**20, 200 * 2**20


def plain_files(folder):
    return sorted(p for p in folder.rglob("*")
                  if p.is_file() and p.suffix != ".gz" and p.relative_to(folder).as_posix() not in MADE)


def write_favicon(folder):
    """favicon.ico holding the 16, 32 and 48 pixel icons as PNG pictures, as browsers read it."""
    sizes = [16, 32, 48]
    pictures = [(folder / "icons" / f"poteperia-{s}.png").read_bytes() for s in sizes]
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries = b""
    for size, picture in zip(sizes, pictures):
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(picture), offset)
        offset += len(picture)
    (folder / "favicon.ico").write_bytes(header + entries + b"".join(pictures))


def pack(folder):
    for stale in folder.rglob("*.gz"):
        stale.unlink()
    write_favicon(folder)
    listed = {}
    digest = hashlib.sha256()
    for path in plain_files(folder) + [folder / "favicon.ico"]:
        name = path.relative_to(folder).as_posix()
        data = path.read_bytes()
        digest.update(name.encode() + b"\0" + hashlib.sha256(data).digest())
        entry = {"size": len(data)}
        if path.suffix.lower() in PACKED:
            packed = gzip.compress(data, compresslevel=9, mtime=0)
            # Only where it saves a tenth or more.
            if len(packed) < len(data) * 0.9:
                Path(str(path) + ".gz").write_bytes(packed)
                entry["packed"] = len(packed)
        listed[name] = entry
    build = digest.hexdigest()[:16]
    (folder / "build.json").write_text(
        json.dumps({"build": build, "files": listed}, indent=1, sort_keys=True) + "\n")
    files = [[name, name + ".gz" if "packed" in entry else None] for name, entry in listed.items()]
    files.append(["build.json", None])
    template = (Path(__file__).with_name("service-worker.js.in")).read_text()
    worker = template.replace("@BUILD@", build).replace("@FILES@", json.dumps(files))
    (folder / "service-worker.js").write_text(worker)
    plain = sum(e["size"] for e in listed.values())
    sent = sum(e.get("packed", e["size"]) for e in listed.values())
    print(f"web folder build {build}: {len(listed)} files, {plain // 1024} KB, "
          f"{sent // 1024} KB as the page fetches them from a host that does not compress")


def make_zip(folder, target):
    paths = sorted(p for p in folder.rglob("*") if p.is_file())
    names = [p.relative_to(folder).as_posix() for p in paths]
    problems = []
    if "index.html" not in names:
        problems.append("no index.html at the root")
    if len(names) > MAX_FILES:
        problems.append(f"{len(names)} files, more than {MAX_FILES}")
    problems += [f"{n}: path longer than {MAX_PATH}" for n in names if len(n) > MAX_PATH]
    problems += [f"{n}: larger than {MAX_FILE} bytes" for n, p in zip(names, paths)
                 if p.stat().st_size > MAX_FILE]
    total = sum(p.stat().st_size for p in paths)
    if total > MAX_TOTAL:
        problems.append(f"{total} bytes unpacked, more than {MAX_TOTAL}")
    if problems:
        sys.exit("the web folder does not suit game hosts: " + "; ".join(problems))
    target.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name, path in zip(names, paths):
            # Already compressed files are stored as they are.
            method = zipfile.ZIP_STORED if path.suffix in {".gz", ".png"} else zipfile.ZIP_DEFLATED
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = method
            info.external_attr = 0o644 << 16
            archive.writestr(info, path.read_bytes())
    print(f"{target}: {len(names)} files, {total // 1024} KB unpacked, "
          f"{target.stat().st_size // 1024} KB")


def main(argv):
    if len(argv) == 2:
        pack(Path(argv[1]))
    elif len(argv) == 4 and argv[1] == "zip":
        make_zip(Path(argv[2]), Path(argv[3]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
