#!/usr/bin/env python3
"""check_deb.py CPACK_CONFIG APP_ID: builds the Debian package into a temporary
folder, has Debian's lintian check it and man check its manual page, unpacks it
into a temporary root and starts the packaged binary on a private Xvfb display
until its window "Quorvane" is shown."""

import configparser
import os
import re
import xml.etree.ElementTree as ET
import subprocess
import sys
import tempfile
import time
from pathlib import Path

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def run(args, timeout=60, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=timeout, **kwargs).stdout


def needed_packages(binary):
    """The Debian packages that ship the libraries the binary links directly."""
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+?)\]", run(["readelf", "-d", str(binary)]))
    listed = run(["ldd", str(binary)])
    resolved = dict(re.findall(r"^\s*(\S+) => (/\S+)", listed, re.M))
    # The dynamic loader is listed by its path alone; a binary that takes
    # thread-local storage through it (std::call_once does) needs it by name.
    resolved.update({os.path.basename(path): path for path in re.findall(r"^\s*(/\S+) \(0x", listed, re.M)})
    packages = set()
    for name in needed:
        if not check(name in resolved, f"{name} does not resolve on this machine"):
            continue
        path = os.path.realpath(resolved[name])
        owner = subprocess.run(["dpkg", "-S", path], capture_output=True, text=True)
        if owner.returncode != 0:  # usrmerge: dpkg may know the file under /lib
            owner = subprocess.run(["dpkg", "-S", path.removeprefix("/usr")], capture_output=True, text=True)
        if check(owner.returncode == 0, f"no package owns {path}"):
            packages.add(owner.stdout.split(":")[0])
    return packages


def check_lintian(deb):
    """Debian's checker, its errors and warnings: any one fails. Its notes are shown."""
    result = subprocess.run(["lintian", "--fail-on", "error,warning", "--display-info", str(deb)],
                            capture_output=True, text=True, timeout=150)
    tags = result.stdout.splitlines()
    if tags:
        print("lintian says:\n" + result.stdout)
    bad = [t for t in tags if re.match(r"[EW]: ", t)]
    check(not bad, f"lintian finds {len(bad)} errors or warnings")
    check(result.returncode == 0, f"lintian ended with {result.returncode}: {result.stderr.strip()}")


def check_manual_page(page):
    """The page as man reads it: groff's warnings, and the whatis line lexgrog takes from it."""
    env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
    result = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", str(page)],
                            env=env, capture_output=True, text=True, timeout=30)
    check(result.returncode == 0 and not result.stderr.strip(),
          f"man --warnings on {page.name}: {result.returncode} {result.stderr.strip()}")
    whatis = subprocess.run(["lexgrog", str(page)], capture_output=True, text=True, timeout=30)
    check(whatis.returncode == 0 and '"quorvane - ' in whatis.stdout,
          f"lexgrog finds no whatis line in {page.name}: {whatis.stdout.strip()} {whatis.stderr.strip()}")


def start_xvfb():
    """An Xvfb on a display number it chooses itself, so that two tests never race for one."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        display = numbers.readline().strip()
    if not display:
        server.kill()
        server.wait()
        raise RuntimeError("Xvfb did not start")
    return server, f":{display}"


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def find_window(display, game, seconds):
    deadline = time.monotonic() + seconds
    env = dict(os.environ, DISPLAY=display)
    while time.monotonic() < deadline and game.poll() is None:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quorvane$"],
                               env=env, capture_output=True, text=True)
        if found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.1)
    return None


def main():
    cpack_config, app_id = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="quorvane-deb-") as tmp:
        out = Path(tmp) / "out"
        run(["cpack", "--config", cpack_config, "-B", str(out)], timeout=120)
        debs = list(out.glob("*.deb"))
        if not check(len(debs) == 1, f"cpack made {debs}"):
            return
        deb = debs[0]
        check_lintian(deb)

        fields = dict(line.split(": ", 1) for line in
                      run(["dpkg-deb", "--field", str(deb), "Package", "Architecture", "Depends"]).splitlines())
        check(fields.get("Package") == "quorvane", f"package name {fields.get('Package')}")
        check(fields.get("Architecture") == run(["dpkg", "--print-architecture"]).strip(),
              f"architecture {fields.get('Architecture')}")

        files = [line.split()[-1] for line in run(["dpkg-deb", "--contents", str(deb)]).splitlines()]
        stray = [f for f in files if not f.startswith("./usr/")]
        check(not stray, f"files outside /usr: {stray}")

        root = Path(tmp) / "root"
        run(["dpkg-deb", "--extract", str(deb), str(root)])
        # Debian's place for games; the desktop entry finds it on the PATH.
        check(not (root / "usr" / "bin").exists(), "the package has a usr/bin")
        binary = root / "usr" / "games" / "quorvane"
        if not check(binary.is_file(), "the package has no usr/games/quorvane"):
            return
        # The English page is man's own, the German one a German desktop's.
        for folder in ("man6", "de/man6"):
            page = root / "usr" / "share" / "man" / folder / "quorvane.6.gz"
            if check(page.is_file(), f"the package has no manual page {folder}/quorvane.6.gz"):
                check_manual_page(page)
        check("not stripped" not in run(["file", "--brief", str(binary)]), "the packaged binary is not stripped")

        depends = {d.split()[0] for d in re.split(r"[,|]", fields.get("Depends", "")) if d.strip()}
        missing = needed_packages(binary) - depends
        check(not missing, f"Depends: {fields.get('Depends')} lacks {sorted(missing)}")

        # The package says what the metainfo says in English, word for word.
        description = run(["dpkg-deb", "--field", str(deb), "Description"]).splitlines()[1:]
        package_words = " ".join(line.strip() for line in description if line.strip() != ".").split()
        metainfo = ET.parse(root / "usr" / "share" / "metainfo" / f"{app_id}.metainfo.xml").getroot()
        lang = "{http://www.w3.org/XML/1998/namespace}lang"
        metainfo_words = " ".join(p.text or "" for p in metainfo.findall("description/p") if p.get(lang) is None).split()
        check(package_words == metainfo_words,
              f"the package's description {' '.join(package_words)!r} is not the metainfo's {' '.join(metainfo_words)!r}")
        check(not any("stone" in w for w in package_words), "the package's description says 'stones'")

        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(root / "usr" / "share" / "applications" / f"{app_id}.desktop", encoding="utf-8")
        wm_class = entry["Desktop Entry"].get("StartupWMClass") if entry.has_section("Desktop Entry") else None
        check(wm_class is not None, "the packaged desktop entry is missing or has no StartupWMClass")

        server, display = start_xvfb()
        game = None
        try:
            env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "LD_"))}
            runtime = Path(tmp) / "runtime"
            runtime.mkdir(mode=0o700)
            env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=tmp, XDG_RUNTIME_DIR=str(runtime))
            game = subprocess.Popen([str(binary)], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            window = find_window(display, game, 30)
            if check(window is not None, "the window Quorvane did not appear"):
                classes = run(["xprop", "-id", window, "WM_CLASS"], env=dict(env))
                # A desktop matches the running window to its entry, and so to its icon, by this.
                check(f'"{wm_class}"' in classes, f"StartupWMClass={wm_class}, the window has {classes.strip()}")
                check(game.poll() is None, "the game ended on its own")
        finally:
            if game is not None:
                stop(game)
                output = game.stdout.read().decode(errors="replace")
                if output.strip():
                    print("the game printed:\n" + output)
            stop(server)


if __name__ == "__main__":
    main()
    for failure in failures:
        print("FAIL:", failure)
    print("Debian package:", "ok" if not failures else f"{len(failures)} faults")
    sys.exit(1 if failures else 0)
