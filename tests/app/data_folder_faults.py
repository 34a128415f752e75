#!/usr/bin/env python3
"""The real game started on the machine's real faults, on a private Xvfb.

Each case makes a data folder of its own and starts the built game on it:
special files at game.json and results.txt, two starts on one folder, a data
folder on a small full tmpfs, a read-only folder as an unprivileged user, the
sheet over an existing file on /dev/full, a full disk and under kills. A case
that needs root (mount, a user of its own) is skipped with the reason when
the script does not run as root.

    data_folder_faults.py --binary build/default/quorvane --saved-game-for build/default/tests/app/saved_game_for
"""

import argparse
import datetime
import glob
import json
import os
import pwd
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import play_e2e as e2e  # noqa: E402  (the end-to-end driver: its private Xvfb)

SHOWS = 8        # a window shows within this many seconds
TEST_USER = "quorvane-faults"


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def wait_for(what, probe, seconds=SHOWS):
    end = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("%s: not within %d s" % (what, seconds))
        time.sleep(0.1)


class Display:
    """A private Xvfb, found and started as the end-to-end driver starts its own."""

    def __init__(self, artifacts):
        self.xvfb = e2e.Session(None, artifacts, e2e.Deadline(24 * 3600))
        self.xvfb.start_xvfb()
        self.name = self.xvfb.env["DISPLAY"]

    def stop(self):
        self.xvfb.stop()


class Folder:
    """A data, settings and home folder of its own, for one case."""

    def __init__(self, root, name):
        self.top = os.path.join(root, name)
        os.makedirs(self.top)
        self.data = os.path.join(self.top, "data", "quorvane")
        os.makedirs(self.data)
        self.game = os.path.join(self.data, "game.json")
        self.record = os.path.join(self.data, "results.txt")
        # As a desktop session has it: Qt warns on standard error without one.
        self.runtime = os.path.join(self.top, "runtime")
        os.makedirs(self.runtime, mode=0o700)

    def env(self, display):
        env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", LANGUAGE="de", LC_ALL="C.UTF-8",
                   XDG_DATA_HOME=os.path.join(self.top, "data"), XDG_CONFIG_HOME=os.path.join(self.top, "config"),
                   HOME=os.path.join(self.top, "home"), XDG_RUNTIME_DIR=self.runtime)
        return env


class Suite:
    def __init__(self, binary, saved_game_for):
        self.binary = binary
        self.saved_game_for = saved_game_for
        self.root = tempfile.mkdtemp(prefix="quorvane-faults-")
        os.chmod(self.root, 0o755)
        artifacts = os.path.join(self.root, "display")
        os.makedirs(artifacts)
        self.display = Display(artifacts)
        self.games = []
        self.mounts = []
        self.code = self.codes(2, "6x5")
        self.failures = []

    # ---- helpers ---------------------------------------------------------

    @staticmethod
    def cli_env(**more):
        # The system's reasons in its own words: no LANGUAGE to translate them.
        env = {k: v for k, v in os.environ.items() if k != "LANGUAGE"}
        env.update(LC_ALL="C.UTF-8", **more)
        return env

    def codes(self, count, size):
        done = subprocess.run([self.binary, "--generate", str(count), "--size", size], capture_output=True,
                              timeout=60, check=True)
        return done.stdout.decode().split()

    def start(self, folder, *args, user=None):
        command = [self.binary] + list(args)
        if user:
            command = ["setpriv", "--reuid", user, "--regid", user, "--clear-groups"] + command
        game = subprocess.Popen(command, env=folder.env(self.display.name), stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.games.append(game)
        return game

    def windows(self, game):
        done = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(game.pid), "--name", "Quorvane"],
                              env={"DISPLAY": self.display.name, "PATH": os.environ["PATH"]}, capture_output=True,
                              timeout=10)
        return done.stdout.decode().split()

    def shows(self, game, what):
        """The game's first window (the main window or a message box before it), within seconds."""
        def probe():
            if game.poll() is not None:
                raise Failure("%s: the game ended (%d): %s" % (what, game.returncode, game.stderr.read().decode()))
            return self.windows(game)
        return wait_for("%s: a window" % what, probe)

    def key(self, window, keys):
        # No window manager on Xvfb: the focus is set directly, and the keys
        # go through XTEST as typed keys (Qt drops sent events).
        env = {"DISPLAY": self.display.name, "PATH": os.environ["PATH"]}
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, capture_output=True, timeout=10)
        subprocess.run(["xdotool", "key"] + keys.split(), env=env, capture_output=True, timeout=10)

    def press_until(self, game, keys, done, what):
        """Keys on the game's windows, again each second as a player would, until done."""
        end = time.monotonic() + SHOWS
        while not done():
            if time.monotonic() > end:
                raise Failure("%s: not within %d s" % (what, SHOWS))
            for window in self.windows(game):
                self.key(window, keys)
            time.sleep(1)

    def quit(self, game, what):
        """Ctrl+Q on its window, as the player ends the game; it ends within seconds."""
        self.press_until(game, "ctrl+q", lambda: game.poll() is not None, what + ": Ctrl+Q ends the game")

    def kill(self, game):
        if game.poll() is None:
            game.kill()
            game.wait(10)

    def saved(self, folder, code, dominoes):
        subprocess.run([self.saved_game_for, code, str(dominoes), folder.game], check=True, timeout=30)

    @staticmethod
    def steps(path):
        with open(path, "rb") as f:
            game = json.load(f)
        return json.dumps(find(game, "steps")), json.dumps(find(game, "numbers"))

    @staticmethod
    def record_lines(folder):
        if not os.path.exists(folder.record):
            return []
        with open(folder.record) as f:
            return [line for line in f.read().splitlines() if line]

    def mount(self, path, size):
        if os.geteuid() != 0:
            raise Skip("mounting a tmpfs needs root")
        done = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%s,mode=0755" % size, "tmpfs", path],
                              capture_output=True)
        if done.returncode != 0:
            raise Skip("mount refused: " + done.stderr.decode().strip())
        self.mounts.append(path)

    @staticmethod
    def fill(path):
        with open(os.path.join(path, "filler"), "ab", buffering=0) as f:
            try:
                while True:
                    f.write(b"x" * 512)
            except OSError:
                pass
            try:
                while True:
                    f.write(b"x")
            except OSError:
                pass

    def check(self, ok, text):
        if not ok:
            raise Failure(text)

    def run_case(self, name, case, *args):
        started = len(self.games)
        try:
            case(name, *args)
            print("PASS  %s" % name)
        except Skip as skip:
            print("SKIP  %s: %s" % (name, skip))
        except Failure as failure:
            print("FAIL  %s: %s" % (name, failure))
            self.failures.append(name)
        finally:
            for game in self.games[started:]:
                self.kill(game)

    # ---- special files -----------------------------------------------------

    def special_file(self, name, target, kind):
        folder = Folder(self.root, name)
        path = getattr(folder, target)
        if kind == "fifo":
            os.mkfifo(path)
        elif kind == "directory":
            os.mkdir(path)
        elif kind == "zero":
            os.symlink("/dev/zero", path)
        else:
            os.symlink(os.path.join(folder.top, "nowhere", "gone"), path)
        game = self.start(folder)
        self.shows(game, name)
        # The special file is untouched where it was, or set aside beside it,
        # as itself: never opened, never written into.
        aside = glob.glob(os.path.join(folder.data, ("game" if target == "game" else "results") + "-*.bad.*"))
        where = aside[0] if aside else path
        info = os.lstat(where)
        expected = {"fifo": stat.S_ISFIFO, "directory": stat.S_ISDIR, "zero": stat.S_ISLNK, "dangling": stat.S_ISLNK}
        self.check(expected[kind](info.st_mode), "%s is no longer the %s it was" % (where, kind))
        if kind == "directory":
            self.check(os.listdir(where) == [], "something was written into the directory")
        if target == "game":
            self.check(bool(aside), "the special game.json was not set aside")
            # The message, then the window on a new game saved as a regular file.
            self.press_until(game, "Return", lambda: os.path.isfile(folder.game) and not os.path.islink(folder.game),
                             "the message closed, a regular game.json")

    # ---- two starts -------------------------------------------------------

    def two_starts(self, name, second):
        folder = Folder(self.root, name)
        self.saved(folder, self.code[0], 10)
        laid = self.steps(folder.game)
        first = self.start(folder)
        self.shows(first, name)
        wait_for("the first start's lock", lambda: os.path.exists(os.path.join(folder.data, "quorvane.lock")))
        if second == "killed":
            self.kill(first)
            later = self.start(folder)
            self.shows(later, name + ": the start after the kill")
            self.check(self.steps(folder.game) == laid, "the killed game's dominoes did not come back")
            self.quit(later, name)
            self.check(self.steps(folder.game) == laid, "the dominoes did not survive the close")
            self.check(self.record_lines(folder) == [], "a line was recorded for a game that goes on")
            return
        args = {"plain": [], "puzzle": ["--puzzle", self.code[1]], "new-game": ["--new-game"],
                "puzzle-of-the-day": ["--puzzle-of-the-day"]}[second]
        begun = time.monotonic()
        other = self.start(folder, *args)
        try:
            code = other.wait(SHOWS)
        except subprocess.TimeoutExpired:
            raise Failure("the second start did not end")
        self.check(code == 0, "the second start ended with %d: %s" % (code, other.stderr.read().decode()))
        self.check(time.monotonic() - begun < SHOWS, "the second start took too long")
        self.check(self.windows(other) == [], "the second start showed a window")
        if second == "plain":
            self.check(self.steps(folder.game) == laid, "the first window's dominoes changed")
            self.quit(first, name)
            self.check(self.steps(folder.game) == laid, "the first window's dominoes did not survive its close")
            self.check(self.record_lines(folder) == [], "a line was recorded for a game that goes on")
            return
        # The running window plays the code, or a new puzzle: the game it
        # had is left for it, by the window that owns the folder, once.
        wait_for("the first window's new game", lambda: self.steps(folder.game)[1] != laid[1])
        if second == "puzzle":
            expected = subprocess.run([self.saved_game_for, self.code[1], "0", os.path.join(folder.top, "code.json")],
                                      check=True, timeout=30)
            self.check(self.steps(folder.game)[1] == self.steps(os.path.join(folder.top, "code.json"))[1],
                       "the first window does not play the code it was handed")
        if second == "puzzle-of-the-day":
            # Today's code, as --daily prints it, with the day's date kept.
            today = subprocess.run([self.binary, "--daily"], capture_output=True, text=True, check=True,
                                   timeout=30).stdout.split()[0]
            with open(folder.game, "rb") as f:
                game = json.load(f)
            self.check(find(game, "numbers") == today.split(":")[1],
                       "the first window does not play the day's code it was handed")
            self.check(find(game, "daily") == datetime.date.today().isoformat(),
                       "the first window's game does not keep the day's date: %r" % find(game, "daily"))
        lines = wait_for("the left game's line", lambda: self.record_lines(folder))
        self.quit(first, name)
        lines = self.record_lines(folder)
        self.check(len(lines) == 1 and " size=6x5 " in lines[0] and "solved=0" in lines[0],
                   "the record does not have exactly the left game's line: %r" % lines)

    def no_answer(self, name):
        folder = Folder(self.root, name)
        self.saved(folder, self.code[0], 4)
        first = self.start(folder)
        self.shows(first, name)
        before = self.steps(folder.game)
        os.kill(first.pid, signal.SIGSTOP)
        try:
            begun = time.monotonic()
            other = self.start(folder, "--new-game")
            try:
                code = other.wait(SHOWS + 5)
            except subprocess.TimeoutExpired:
                raise Failure("the second start waits for good on a game that does not answer")
            err = other.stderr.read().decode()
            self.check(code != 0 and len(err.splitlines()) == 1 and folder.data in err,
                       "not one line naming the folder (%d): %r" % (code, err))
            self.check(time.monotonic() - begun < SHOWS + 5, "the second start took too long")
            self.check(self.steps(folder.game) == before, "the second start touched the saved game")
        finally:
            os.kill(first.pid, signal.SIGCONT)

    # ---- full disk and read-only folder --------------------------------------

    def full_disk(self, name):
        folder = Folder(self.root, name)
        self.mount(folder.data, "64k")
        self.saved(folder, self.code[0], 3)
        first = self.start(folder)
        self.shows(first, name)
        self.quit(first, name)
        good = open(folder.game, "rb").read()
        self.fill(folder.data)
        later = self.start(folder)
        # The write of the start fails: the message before the window, once.
        box = self.shows(later, name + ": the message")
        self.check(open(folder.game, "rb").read() == good, "the full disk changed game.json")
        for window in box:
            self.key(window, "Return")
        time.sleep(1)
        self.quit(later, name)
        self.check(open(folder.game, "rb").read() == good, "Ctrl+Q on a full disk changed game.json")
        os.remove(os.path.join(folder.data, "filler"))
        again = self.start(folder)
        self.shows(again, name + ": with room again")
        self.check(self.steps(folder.game) == self.steps_of(good), "the game did not come back as it was")
        self.quit(again, name)

    def steps_of(self, text):
        game = json.loads(text)
        return json.dumps(find(game, "steps")), json.dumps(find(game, "numbers"))

    def read_only(self, name):
        if os.geteuid() != 0:
            raise Skip("a user of its own needs root")
        try:
            pwd.getpwnam(TEST_USER)
        except KeyError:
            done = subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin",
                                   TEST_USER], capture_output=True)
            if done.returncode != 0:
                raise Skip("useradd refused: " + done.stderr.decode().strip())
        user = pwd.getpwnam(TEST_USER)
        if subprocess.run(["setpriv", "--reuid", TEST_USER, "--regid", TEST_USER, "--clear-groups", "test", "-x",
                           self.binary]).returncode != 0:
            raise Skip("the built game cannot be run by %s (a folder above it is closed)" % TEST_USER)
        folder = Folder(self.root, name)
        self.saved(folder, self.code[0], 5)
        good = open(folder.game, "rb").read()
        for sub in ("home", "config"):
            os.makedirs(os.path.join(folder.top, sub))
            os.chown(os.path.join(folder.top, sub), user.pw_uid, user.pw_gid)
        os.chmod(folder.game, 0o644)
        os.chmod(folder.data, 0o755)
        game = self.start(folder, user=TEST_USER)
        # The game resumes, cannot save, and says so once.
        self.shows(game, name)
        self.check(open(folder.game, "rb").read() == good, "game.json changed in a read-only folder")
        for window in self.windows(game):
            self.key(window, "Return")
        time.sleep(1)
        self.quit(game, name)
        self.check(open(folder.game, "rb").read() == good, "game.json changed in a read-only folder")

    # ---- the sheet and the codes ---------------------------------------------

    def sheet(self, name, where):
        folder = Folder(self.root, name)
        target = os.path.join(folder.top, "sheet.pdf")
        if where == "full":
            self.mount(os.path.join(folder.top), "512k")
            os.makedirs(folder.data, exist_ok=True)
        subprocess.run([self.binary, "--generate", "2", "--pdf", target], capture_output=True, check=True, timeout=60)
        old = open(target, "rb").read()
        if where == "dev-full":
            done = subprocess.run([self.binary, "--language", "en", "--generate", "2", "--pdf", "/dev/full"],
                                  capture_output=True, env=self.cli_env(),
                                  timeout=60)
            err = done.stderr.decode()
            self.check(done.returncode == 2 and err.count("\n") == 1 and "/dev/full" in err
                       and "No space left on device" in err, "--pdf /dev/full: %d %r" % (done.returncode, err))
            return
        if where == "full":
            self.fill(folder.top)
            done = subprocess.run([self.binary, "--language", "en", "--generate", "40", "--size", "10x9", "--pdf", target],
                                  capture_output=True, timeout=120, env=self.cli_env())
            err = done.stderr.decode()
            self.check(done.returncode == 2 and err.count("\n") == 1 and target in err
                       and "No space left on device" in err, "a full disk: %d %r" % (done.returncode, err))
            self.check(open(target, "rb").read() == old, "the full disk changed the old sheet")
            return
        # Killed at a moment of its work (while dealing, while the temporary
        # file grows, after the rename): the old sheet, or a whole new one.
        run = subprocess.Popen([self.binary, "--generate", "300", "--size", "10x9", "--level", "mittel", "--pdf",
                                target], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if where == "dealing":
            time.sleep(0.3)
        elif where == "writing":
            # Qt makes the temporary file unnamed (O_TMPFILE) where it can:
            # found among the process's open files in the target's folder.
            def growing():
                fds = "/proc/%d/fd" % run.pid
                try:
                    for fd in os.listdir(fds):
                        link = os.readlink(os.path.join(fds, fd))
                        if link.startswith(folder.top) and os.stat(os.path.join(fds, fd)).st_size > 0:
                            return link
                    for path in glob.glob(target + ".*"):
                        if os.path.getsize(path) > 0:
                            return path
                except OSError:
                    pass
                return None
            wait_for("the temporary sheet", growing, 60)
        else:
            run.wait(120)
        run.kill()
        run.wait(10)
        now = open(target, "rb").read()
        if where == "done":
            self.check(now != old, "the finished sheet did not replace the old one")
        if where == "writing":
            self.check(now == old, "a kill while writing changed the old sheet")
        if now != old:
            info = subprocess.run(["pdfinfo", target], capture_output=True)
            self.check(info.returncode == 0 and re.search(rb"Pages:\s+200\n", info.stdout), "a kill left a broken sheet")  # 150 pages of two puzzles, 50 of six solutions

    def codes_to_full(self, name):
        with open("/dev/full", "wb") as full:
            done = subprocess.run([self.binary, "--language", "en", "--generate", "5"], stdout=full, stderr=subprocess.PIPE, timeout=60,
                                  env=self.cli_env())
        err = done.stderr.decode()
        self.check(done.returncode == 2 and err.count("\n") == 1 and "No space left on device" in err,
                   "--generate 5 >/dev/full: %d %r" % (done.returncode, err))
        # In German by default, the system's reason too (Qt's own translation).
        with open("/dev/full", "wb") as full:
            done = subprocess.run([self.binary, "--language", "de", "--generate", "5"], stdout=full,
                                  stderr=subprocess.PIPE, timeout=60, env=self.cli_env())
        err = done.stderr.decode()
        self.check(done.returncode == 2 and err.count("\n") == 1 and "Standardausgabe" in err
                   and "No space" not in err, "not said in German: %r" % err)

    # ---- all of them ----------------------------------------------------------

    def run(self):
        for target in ("game", "record"):
            for kind in ("fifo", "directory", "zero", "dangling"):
                self.run_case("special %s at %s" % (kind, target), self.special_file, target, kind)
        for second in ("plain", "puzzle", "new-game", "puzzle-of-the-day", "killed"):
            self.run_case("two starts: %s" % second, self.two_starts, second)
        self.run_case("two starts: no answer", self.no_answer)
        self.run_case("full disk", self.full_disk)
        self.run_case("read-only folder", self.read_only)
        for where in ("dev-full", "full", "dealing", "writing", "done"):
            self.run_case("sheet: %s" % where, self.sheet, where)
        self.run_case("codes to /dev/full", self.codes_to_full)

    def cleanup(self):
        for game in self.games:
            self.kill(game)
        for path in reversed(self.mounts):
            subprocess.run(["umount", "-l", path])
        self.display.stop()
        shutil.rmtree(self.root, ignore_errors=True)


def find(value, key):
    if isinstance(value, dict):
        if key in value:
            return value[key]
        for item in value.values():
            found = find(item, key)
            if found is not None:
                return found
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--saved-game-for", required=True)
    parser.add_argument("--only", help="run only the cases whose name holds this")
    args = parser.parse_args()
    suite = Suite(os.path.abspath(args.binary), os.path.abspath(args.saved_game_for))
    try:
        if args.only:
            run_case = suite.run_case
            suite.run_case = lambda name, *rest: run_case(name, *rest) if args.only in name else None
        suite.run()
    finally:
        suite.cleanup()
    if suite.failures:
        print("%d failed: %s" % (len(suite.failures), ", ".join(suite.failures)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
