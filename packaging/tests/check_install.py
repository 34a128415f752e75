#!/usr/bin/env python3
"""check_install.py BUILD_DIR APP_ID: installs the build into a temporary prefix
and checks that the desktop entry, the icons and the metainfo name each other and
the executable as a desktop expects. The validators look at one file at a time;
a desktop entry whose Icon or Exec names nothing installed passes them."""

import configparser
import os
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

ICON_SIZES = (48, 64, 128, 256)

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def png_header(path):
    """(width, height, colour type) from a PNG's IHDR chunk, and the first pixel's
    bytes: in the first row no filter looks at another pixel, so they are raw."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    width, height, _depth, colour = struct.unpack(">IIBB", data[16:26])
    idat = b""
    pos = 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw = zlib.decompressobj().decompress(idat, 1 + 4)
    return width, height, colour, raw[1:5]


def main():
    build, app_id = Path(sys.argv[1]), sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="quorvane-install-") as tmp:
        root = Path(tmp)
        subprocess.run(["cmake", "--install", str(build), "--prefix", str(root)],
                       check=True, stdout=subprocess.DEVNULL, timeout=120)

        binary = root / "bin" / "quorvane"
        check(binary.is_file() and os.access(binary, os.X_OK), f"no executable {binary}")
        # games and the Debian changelog and copyright are the package's alone.
        check(not (root / "games").exists(), "a plain install made a games folder")
        check(not (root / "share" / "doc").exists(), "a plain install put the Debian documents in share/doc")
        for page in (root / "share" / "man" / "man6" / "quorvane.6.gz",
                     root / "share" / "man" / "de" / "man6" / "quorvane.6.gz"):
            check(page.is_file(), f"no manual page {page}")

        desktop_path = root / "share" / "applications" / f"{app_id}.desktop"
        if not check(desktop_path.is_file(), f"no desktop entry {desktop_path}"):
            return
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(desktop_path, encoding="utf-8")
        desktop = entry["Desktop Entry"]

        program = desktop.get("Exec", "").split()[0] if desktop.get("Exec") else ""
        check((root / "bin" / program).is_file(), f"Exec={desktop.get('Exec')} names no installed program")

        # The menu shows the entry in both of the game's languages: English in
        # the plain keys, which every other desktop language falls back to,
        # German under [de].
        for key in ("GenericName", "Comment", "Keywords"):
            check(desktop.get(key) and desktop.get(f"{key}[de]"), f"the entry has no {key} in both English and German")
            check(f"{key}[en]" not in desktop, f"the entry's {key} is English already, {key}[en] repeats it")
        for word in ("Stein", "stone"):
            check(word not in desktop.get("Comment", "") + desktop.get("GenericName", ""),
                  f"the entry's English says {word!r}")

        icon = desktop.get("Icon", "")
        check(icon == app_id, f"Icon={icon}, not the application id {app_id}")
        hicolor = root / "share" / "icons" / "hicolor"
        for size in ICON_SIZES:
            png = hicolor / f"{size}x{size}" / "apps" / f"{icon}.png"
            if not check(png.is_file(), f"no {size} px icon {png}"):
                continue
            header = png_header(png)
            if not check(header is not None, f"{png} is not a PNG"):
                continue
            width, height, colour, corner = header
            check((width, height) == (size, size), f"{png} is {width} x {height}")
            # 6 is RGBA: the domino stands on a transparent ground, not on a square.
            check(colour == 6 and corner[3] == 0, f"{png} has no transparent corner")
        svg = hicolor / "scalable" / "apps" / f"{icon}.svg"
        if check(svg.is_file(), f"no scalable icon {svg}"):
            root_element = ET.parse(svg).getroot()
            check(root_element.tag == "{http://www.w3.org/2000/svg}svg", f"{svg} is not SVG")
            view = root_element.get("viewBox", "").split()
            check(len(view) == 4 and view[2] == view[3], f"{svg} is not square: viewBox {view}")

        metainfo_path = root / "share" / "metainfo" / f"{app_id}.metainfo.xml"
        if not check(metainfo_path.is_file(), f"no metainfo {metainfo_path}"):
            return
        component = ET.parse(metainfo_path).getroot()
        check(component.findtext("id") == app_id, f"metainfo id {component.findtext('id')}")
        launchable = component.find("launchable[@type='desktop-id']")
        check(launchable is not None and launchable.text == desktop_path.name,
              "metainfo launchable does not name the installed desktop entry")
        binaries = [b.text for b in component.findall("provides/binary")]
        check(binaries == [program], f"metainfo provides {binaries}, the entry runs {program}")
        lang = "{http://www.w3.org/XML/1998/namespace}lang"
        for tag in ("summary", "description/p"):
            languages = {e.get(lang) for e in component.findall(tag)}
            check(languages == {None, "de"}, f"metainfo {tag} in {languages}, not English and German")
        # One wording: the menu's comment is the metainfo's summary, in each language.
        summaries = {e.get(lang): e.text for e in component.findall("summary")}
        check(summaries.get(None) == desktop.get("Comment"), f"summary {summaries.get(None)!r}, comment {desktop.get('Comment')!r}")
        check(summaries.get("de") == desktop.get("Comment[de]"),
              f"German summary {summaries.get('de')!r}, comment {desktop.get('Comment[de]')!r}")
        english = " ".join(" ".join((e.text or "").split()) for e in component.findall("description/p") if e.get(lang) is None)
        check("stone" not in english, "the metainfo's English description says 'stone'")
        spoken = {e.text for e in component.findall("languages/lang")}
        check(spoken == {"de", "en"}, f"metainfo names the languages {spoken}, not German and English")


if __name__ == "__main__":
    main()
    for failure in failures:
        print("FAIL:", failure)
    print("install tree:", "ok" if not failures else f"{len(failures)} faults")
    sys.exit(1 if failures else 0)
