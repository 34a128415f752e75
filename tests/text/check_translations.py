#!/usr/bin/env python3
"""Every text the program's sources give a translation function has a finished
translation: lupdate run over the sources into copies of translations/*.ts
must leave no message unfinished, each translation must keep its source's
placeholders, and lrelease must report no unfinished entry in the files as
they are in the tree.

usage: check_translations.py LUPDATE LRELEASE SOURCE_DIR"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(\d+|n)")


def messages(ts):
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def problems(ts):
    found = []
    for context, message in messages(ts):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        where = f"{ts.name}: {context}: {source[:60]!r}"
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("unfinished", "vanished", "obsolete", "missing"):
            found.append(f"{where}: {kind}")
            continue
        forms = [f.text or "" for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
            else [translation.text or ""]
        wanted = sorted(set(PLACEHOLDER.findall(source)))
        for form in forms:
            if not form.strip():
                found.append(f"{where}: an empty translation")
            elif sorted(set(PLACEHOLDER.findall(form))) != wanted:
                found.append(f"{where}: placeholders {wanted} became {sorted(set(PLACEHOLDER.findall(form)))} in {form[:60]!r}")
    return found


def main():
    lupdate, lrelease, source_dir = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    tree_files = sorted((source_dir / "translations").glob("quorvane_*.ts"))
    if [f.name for f in tree_files] != ["quorvane_de.ts", "quorvane_en.ts"]:
        print(f"expected quorvane_de.ts and quorvane_en.ts, found {[f.name for f in tree_files]}")
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as temp:
        for ts in tree_files:
            copy = Path(temp) / ts.name
            shutil.copy(ts, copy)
            # German is the source language: its file holds the plural forms only.
            options = ["-pluralonly"] if ts.name == "quorvane_de.ts" else []
            run = subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", *options,
                                  str(source_dir / "src"), "-ts", str(copy)], capture_output=True, text=True)
            if run.returncode != 0:
                failures.append(f"lupdate failed on {ts.name}: {run.stderr}")
                continue
            failures += problems(copy)
            count = sum(1 for _ in messages(copy))
            print(f"{ts.name}: {count} messages after lupdate")
    for ts in tree_files:
        run = subprocess.run([lrelease, str(ts), "-qm", "/dev/null"], capture_output=True, text=True)
        report = run.stdout + run.stderr
        print(report.strip())
        match = re.search(r"\((\d+) finished and (\d+) unfinished\)", report)
        if run.returncode != 0 or not match or match.group(2) != "0":
            failures.append(f"lrelease on {ts.name}: {report.strip()}")
        if "untranslated" in report:
            failures.append(f"lrelease on {ts.name} ignored untranslated texts: {report.strip()}")
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
