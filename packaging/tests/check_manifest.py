#!/usr/bin/env python3
"""check_manifest.py DIR: the Windows manifest cannot be built or run here, so at
least read it as Windows does. A malformed manifest, or a dependency pinned to
another processor architecture, stops the executable from starting at all."""

import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

NS = {"asm": "urn:schemas-microsoft-com:asm.v1"}


def main():
    folder = Path(sys.argv[1])
    failures = []
    assembly = ET.parse(folder / "quorvane.manifest").getroot()
    if assembly.tag != "{urn:schemas-microsoft-com:asm.v1}assembly" or assembly.get("manifestVersion") != "1.0":
        failures.append("the root is not an asm.v1 assembly of manifestVersion 1.0")

    own = assembly.find("asm:assemblyIdentity", NS)
    if own is None or not re.fullmatch(r"\d+\.\d+\.\d+\.\d+", own.get("version", "")):
        failures.append("the manifest's own identity lacks a four-part version")
    elif own.get("processorArchitecture") not in (None, "*"):
        failures.append(f"own processorArchitecture {own.get('processorArchitecture')} fits one build only")

    controls = [identity for identity in assembly.findall("asm:dependency/asm:dependentAssembly/asm:assemblyIdentity", NS)
                if identity.get("name") == "Microsoft.Windows.Common-Controls"]
    if len(controls) != 1:
        failures.append(f"{len(controls)} dependencies on the common controls")
    else:
        wanted = {"type": "win32", "version": "6.0.0.0", "processorArchitecture": "*",
                  "publicKeyToken": "6595b64144ccf1df", "language": "*"}
        for key, value in wanted.items():
            if controls[0].get(key) != value:
                failures.append(f"common controls {key}={controls[0].get(key)}, wanted {value}")

    # Per-monitor DPI awareness: without it Windows stretches the window's
    # bitmap on a scaled screen, and the board and its numbers blur.
    settings = "asm3:application/asm3:windowsSettings/"
    ns = dict(NS, asm3="urn:schemas-microsoft-com:asm.v3",
              ws2005="http://schemas.microsoft.com/SMI/2005/WindowsSettings",
              ws2016="http://schemas.microsoft.com/SMI/2016/WindowsSettings")
    awareness = assembly.find(settings + "ws2016:dpiAwareness", ns)
    aware = assembly.find(settings + "ws2005:dpiAware", ns)
    if awareness is None or awareness.text.replace(" ", "").split(",")[0] != "PerMonitorV2":
        failures.append("no dpiAwareness PerMonitorV2 first")
    if aware is None or aware.text.strip() != "true/pm":
        failures.append("no dpiAware true/pm for Windows before 10 1607")

    # Resource 1 of type 24 (RT_MANIFEST) is the one the loader reads for an .exe.
    resources = re.findall(r'^\s*(\w+)\s+(\w+)\s+"([^"]+)"', (folder / "quorvane.rc").read_text(), re.M)
    if resources != [("1", "24", "quorvane.manifest")]:
        failures.append(f"quorvane.rc declares {resources}")

    for failure in failures:
        print("FAIL:", failure)
    print("Windows manifest:", "ok" if not failures else f"{len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
