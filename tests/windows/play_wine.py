#!/usr/bin/env python3
"""Installs Quorvane for Windows under Wine and plays it as a person does.

Starts a private Xvfb display, installs the setup program silently into
C:\\Quorvane, starts the game from its Start-menu entry in a Wine desktop of
1280 x 800 (where Wine draws the window frames, as Windows does), and checks
with the screen and the pointer what the Linux end-to-end test checks: the
caption, the fixed frame and the centring, the picture placed by the window's
outer size, a puzzle's code copied and pasted back through the clipboard after
a new puzzle, the pointer's jump on a press from the frame's corner, a domino laid
by mouse and taken off, one refused, "Lösung", a domino taken off the solution
and laid back, and the congratulation. Then a puzzle given by its code
(--puzzle) is solved by keys alone: its line in the record of results in
%APPDATA%, and its row in "Menü" > "Statistik", opened by keys and read cell by
cell through the clipboard, also after a restart. Then it uninstalls the game
silently.

Windows itself tells where the windows and their frames are (winprobe.exe);
the X server only sees Wine's desktop. Every process started here is ended: the
X server by its PID, the Wine programs with the prefix's wineserver. The whole
run is bounded by one deadline. Screenshots are kept as artefacts.
"""

import argparse
import glob
import os
import re
import signal
import struct
import subprocess
import tempfile
import sys
import time
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import play_e2e as e2e  # noqa: E402  (the Linux driver: screen reading, board geometry, solving)
from play_e2e import Board, Failure, Deadline, ADDED_LIST, AVAIL_LIST, BACK_RGB, SIZE_GROUP  # noqa: E402

DEADLINE_SECONDS = 420
STEP_SECONDS = 20
DESKTOP = "Quorvane,%dx%d" % (e2e.SCREEN_W, e2e.SCREEN_H)
INSTALL_DIR = "C:\\Quorvane"
SOLUTION_BUTTON = (16, 128, 113, 25)
CREATE_BUTTON = (16, 96, 113, 25)
# A 5 x 4 puzzle by its code; the driver finds its covering itself.
RECORD_CODE = "5x4:33434122241424321113"
# "Statistik" in "Menü": four items, a separator and "Puzzle des Tages" lie before it.
STATISTICS_ITEM = 6
RECORD_LINE = re.compile(r"^when=\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ size=(\S+) level=(\S+) ms=(\d+) "
                         r"solved=([01]) hint=([01]) undo=(\d+)$")

# Window styles the layout asks for: a fixed single frame, a system menu and a
# minimise button, no maximise button.
WS_CAPTION, WS_SYSMENU, WS_THICKFRAME = 0x00C00000, 0x00080000, 0x00040000
WS_MINIMIZEBOX, WS_MAXIMIZEBOX = 0x00020000, 0x00010000

PROBE_LINE = re.compile(r"window (\S+) owner (\S+) enabled (\d) style ([0-9a-f]+) "
                        r"outer (-?\d+) (-?\d+) (-?\d+) (-?\d+) client (-?\d+) (-?\d+) (\d+) (\d+) "
                        r"class (\S*) title (.*)$")


# Wine draws the lists' text with grey-scale smoothing through GDI: a thin
# stroke, such as the middle of a "2", stays lighter than the Linux driver's
# dark threshold, which would split its line in two. A row belongs to a line
# here when any pixel in it is clearly darker than the list's ground; lines are
# told apart by the empty rows between them.
INK = 200


def list_counts(img, window):
    """Lines of the available and of the used list."""
    return tuple(e2e.list_lines(img, window, box, dark_below=INK) for box in (AVAIL_LIST, ADDED_LIST))


UIA_LINE = re.compile(r"uia (\S+) result 0 type (\d+) framework (\S+) class (\S+) name (.*)$")
UIA_WINDOW_CONTROL = 50032


class Window:
    def __init__(self, match):
        g = match.groups()
        self.hwnd, self.owner, self.enabled, self.style = g[0], g[1], g[2] == "1", int(g[3], 16)
        self.outer = tuple(int(v) for v in g[4:8])
        self.client = tuple(int(v) for v in g[8:12])
        self.cls, self.title = g[12], g[13]

    @property
    def outer_size(self):
        return self.outer[2] - self.outer[0], self.outer[3] - self.outer[1]

    def __repr__(self):
        return "%s %r outer %s client %s" % (self.hwnd, self.title, self.outer, self.client)


def read_link(path):
    """The target and working folder of a Windows shortcut (.lnk), from its LinkInfo and strings."""
    data = open(path, "rb").read()
    if data[:4] != b"\x4c\x00\x00\x00":
        raise Failure("%s is no shell link" % path)
    flags = struct.unpack_from("<I", data, 0x14)[0]
    pos = 0x4C
    if flags & 0x1:  # HasLinkTargetIDList
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    target = None
    if flags & 0x2:  # HasLinkInfo
        size, _, info_flags, _, base_offset = struct.unpack_from("<5I", data, pos)
        if info_flags & 0x1:
            end = data.index(b"\0", pos + base_offset)
            target = data[pos + base_offset:end].decode("mbcs" if os.name == "nt" else "latin-1")
        pos += size
    unicode = flags & 0x80
    strings = {}
    for flag, name in ((0x4, "name"), (0x8, "relative"), (0x10, "workdir"), (0x20, "arguments"), (0x40, "icon")):
        if flags & flag:
            count = struct.unpack_from("<H", data, pos)[0]
            width = 2 if unicode else 1
            raw = data[pos + 2:pos + 2 + count * width]
            strings[name] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
            pos += 2 + count * width
    return target, strings


class WineSession(e2e.Session):
    def __init__(self, build, setup, artifacts, deadline):
        super().__init__(None, artifacts, deadline)
        self.build = build
        self.setup = setup
        self.probe_exe = os.path.join(build, "tests", "windows", "winprobe.exe")
        self.uia_exe = os.path.join(build, "tests", "windows", "uiaprobe.exe")
        self.prefix = os.environ["WINEPREFIX"]
        self.drive_c = os.path.join(self.prefix, "drive_c")
        self.lnk = None
        self.game_seen = False

    def start_xvfb(self):
        super().start_xvfb()
        # The Windows platform, as a player's Windows has it: none of Linux's choices.
        self.env.pop("QT_QPA_PLATFORM", None)

    def wait_for(self, what, probe, seconds=STEP_SECONDS):
        # Wine draws later than a native X client: every step gets more time.
        return super().wait_for(what, probe, seconds)

    def wine(self, *args, timeout=STEP_SECONDS, check=True):
        return self.run(["wine"] + list(args), timeout=timeout, check=check)

    # ---- installing ------------------------------------------------------

    def install(self):
        installed = os.path.join(self.drive_c, "Quorvane")
        started = time.monotonic()
        done = self.wine(self.setup, "/S", "/D=" + INSTALL_DIR, timeout=120, check=False)
        if done.returncode != 0:
            raise Failure("the silent install exited with %d" % done.returncode)
        # The program, Qt's DLLs and plugins, the runtime, the licences, the uninstaller.
        wanted = ["quorvane.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "platforms/qwindows.dll",
                  "styles/qwindowsvistastyle.dll", "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll",
                  "libssp-0.dll",
                  "LICENSE.txt", "licences/NOTICE.txt", "licences/LGPL-3.0.txt", "licences/GPL-3.0.txt",
                  "licences/Qt-copyright.txt", "Uninstall.exe"]
        missing = [name for name in wanted if not os.path.isfile(os.path.join(installed, name))]
        if missing:
            raise Failure("the install lacks %s" % missing)
        links = glob.glob(os.path.join(self.drive_c, "**", "Start Menu", "Programs", "Quorvane", "Quorvane.lnk"),
                          recursive=True)
        if len(links) != 1:
            raise Failure("Start-menu entries 'Quorvane': %s" % links)
        self.lnk = links[0]
        target, strings = read_link(self.lnk)
        if target is None or target.lower().replace("\\.\\", "\\") != INSTALL_DIR.lower() + "\\quorvane.exe":
            raise Failure("the Start-menu entry points to %r" % target)
        files = sum(len(names) for _, _, names in os.walk(installed))
        size = sum(os.path.getsize(os.path.join(d, n)) for d, _, names in os.walk(installed) for n in names)
        print("wine: installed %d files, %.1f MB, in %.1f s; Start-menu entry %s -> %s"
              % (files, size / 1e6, time.monotonic() - started, os.path.relpath(self.lnk, self.drive_c), target))

    def saved_games(self):
        """The game files in the prefix's %APPDATA%, where the game keeps its game."""
        return glob.glob(os.path.join(self.drive_c, "users", "*", "AppData", "Roaming", "quorvane", "game*.json"))

    def records(self):
        """The record of results and any moved aside, beside the saved game."""
        return glob.glob(os.path.join(self.drive_c, "users", "*", "AppData", "Roaming", "quorvane", "results*.txt"))

    def forget_saved_games(self):
        # The prefix outlives a run: an earlier run's game must not come back.
        for path in self.saved_games():
            os.remove(path)

    def forget_records(self):
        for path in self.records():
            os.remove(path)

    def clipboard(self):
        """The text another Windows program would paste."""
        done = self.wine("explorer", "/desktop=" + DESKTOP, self.probe_exe, "clipboard")
        for line in done.stdout.decode("utf-8", "replace").splitlines():
            if line.startswith("clipboard "):
                return line[len("clipboard "):].rstrip("\r")
            if line.startswith("clipboard-empty"):
                return None
        raise Failure("winprobe printed no clipboard: %s" % done.stderr.decode(errors="replace")[-500:])

    def copied(self, keys, what):
        """The clipboard's text after keys that copy, emptied before them."""
        self.wine("explorer", "/desktop=" + DESKTOP, self.probe_exe, "clear-clipboard")
        self.xdotool("key", *keys)
        return self.wait_for(what, lambda: (lambda text: (text, "clipboard %r" % text))(self.clipboard()),
                             seconds=10)

    def uninstall(self):
        installed = os.path.join(self.drive_c, "Quorvane")
        self.wine(os.path.join(installed, "Uninstall.exe"), "/S", timeout=60)
        # The uninstaller goes on from a copy of itself in the temporary folder.
        self.wait_for("the uninstaller removes the game and its Start-menu entry",
                      lambda: (not os.path.exists(os.path.join(installed, "quorvane.exe"))
                               and not os.path.exists(self.lnk), "still there"), seconds=30)
        print("wine: uninstalled silently")

    # ---- the game --------------------------------------------------------

    def start_game(self, lang=None, arguments=()):
        self.game_log = open(os.path.join(self.artifacts, "game.log"), "ab")
        # Started from the Start-menu entry, in a desktop of the screen's size,
        # and with none of the build tree's DLLs on the path: the installed copy
        # must find everything it needs beside itself. With arguments, the
        # installed program itself, as from a prompt.
        env = dict(self.env)
        env.pop("WINEPATH", None)
        if lang:
            env["LANG"] = lang
        # The new process is the one that must last from now on.
        self.game_seen = False
        if arguments:
            command = [os.path.join(self.drive_c, "Quorvane", "quorvane.exe")] + list(arguments)
        else:
            command = ["start", "/unix", self.lnk]
        self.game = subprocess.Popen(["wine", "explorer", "/desktop=" + DESKTOP] + command,
                                     env=env, stdin=subprocess.DEVNULL, stdout=self.game_log,
                                     stderr=subprocess.STDOUT)
        print("wine: desktop and game started, pid %d" % self.game.pid)

    def find_desktop(self):
        def probe():
            wins = self.visible_windows("^Quorvane - Wine desktop$")
            return (wins[0] if len(wins) == 1 else None), "desktops %s" % wins
        desktop = self.wait_for("Wine's desktop appears", probe, seconds=60)
        # Windows' screen points are then the X screen's.
        geometry = self.geometry(desktop)
        if geometry != (0, 0, e2e.SCREEN_W, e2e.SCREEN_H):
            raise Failure("Wine's desktop lies at %s, not over the whole screen" % (geometry,))

    def probe(self):
        done = self.wine("explorer", "/desktop=" + DESKTOP, self.probe_exe)
        windows, cursor, area = [], None, None
        for line in done.stdout.decode("utf-8", "replace").splitlines():
            match = PROBE_LINE.match(line.strip())
            if match:
                windows.append(Window(match))
            elif line.startswith("cursor "):
                cursor = tuple(int(v) for v in line.split()[1:3])
            elif line.startswith("workarea "):
                area = tuple(int(v) for v in line.split()[1:5])
        if cursor is None:
            raise Failure("winprobe printed nothing: %s" % done.stderr.decode(errors="replace")[-500:])
        return windows, cursor, area

    def uia_windows(self):
        """What UI Automation tells another process of each window titled "Quorvane"."""
        done = self.wine("explorer", "/desktop=" + DESKTOP, self.uia_exe, check=False)
        found = {}
        for line in done.stdout.decode("utf-8", "replace").splitlines():
            match = UIA_LINE.match(line.strip())
            if match:
                found[match.group(1)] = match.groups()[1:]
        return found

    def game_windows(self):
        return [w for w in self.probe()[0] if w.title == "Quorvane" and w.cls.startswith("Qt")]

    def game_processes(self):
        """PIDs of the installed game's process: Wine shows its Windows command line."""
        found = []
        for pid in os.listdir("/proc"):
            if not pid.isdigit():
                continue
            try:
                with open("/proc/%s/cmdline" % pid, "rb") as f:
                    args = f.read().split(b"\0")
            except OSError:
                continue
            if args and args[0].lower().endswith(b"\\quorvane\\quorvane.exe"):
                found.append(int(pid))
        return found

    def check_game_alive(self):
        # The desktop's own process may end once it has started the game from
        # the entry; the game's process is what must last once it is there.
        if not self.game:
            return
        if self.game_processes():
            self.game_seen = True
            return
        code = self.game.poll()
        if self.game_seen:
            raise Failure("the game's process is gone (Wine's desktop %s)"
                          % ("ended with code %d" % code if code is not None else "still runs"))
        if code is not None:
            raise Failure("Wine's desktop ended with code %d before the game started" % code)

    # ---- the languages -----------------------------------------------------

    def help_line(self, lang):
        """The first line the installed game's --help prints on a desktop of that language."""
        env = dict(self.env, LANG=lang)
        env.pop("WINEPATH", None)
        exe = os.path.join(self.drive_c, "Quorvane", "quorvane.exe")
        try:
            done = subprocess.run(["wine", exe, "--help"], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                  timeout=self.deadline.bound(STEP_SECONDS))
        except subprocess.TimeoutExpired:
            raise Failure("quorvane.exe --help did not finish")
        lines = done.stdout.decode("utf-8", "replace").splitlines()
        return lines[0] if lines else ""

    def second_start(self, *arguments):
        """The installed game started again beside the running one, on the same %APPDATA%: what it ended with."""
        env = dict(self.env)
        env.pop("WINEPATH", None)
        exe = os.path.join(self.drive_c, "Quorvane", "quorvane.exe")
        # Its output goes to files, not pipes: a Wine process the start wakes
        # (a service of the prefix) may keep a pipe open long after it ended.
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            try:
                done = subprocess.run(["wine", exe] + list(arguments), env=env, stdin=subprocess.DEVNULL,
                                      stdout=out, stderr=err, timeout=self.deadline.bound(3 * STEP_SECONDS))
            except subprocess.TimeoutExpired:
                raise Failure("a second start with %s did not end beside the running game" % " ".join(arguments))
            out.seek(0)
            err.seek(0)
            return subprocess.CompletedProcess(done.args, done.returncode, out.read(), err.read())

    def stop_wine(self):
        """Ends the game, its desktop and every other program of the prefix."""
        subprocess.run(["wineserver", "-k"], env=self.env, stdin=subprocess.DEVNULL, capture_output=True, timeout=20)
        e2e.end_processes((("Wine desktop", self.game),))
        # Ended on purpose: from here on no step waits for the game.
        self.game = None

    def stop(self):
        self.stop_wine()
        e2e.end_processes((("Xvfb", self.xvfb),))
        if self.game_log:
            self.game_log.close()

    def move_to(self, x, y):
        self.xdotool("mousemove", x, y)


class WinePlay(e2e.Play):
    """The Linux driver's play with the window found and read through Windows."""

    def find_main_window(self):
        s = self.s
        s.find_desktop()

        def probe():
            wins = s.game_windows()
            return (wins[0] if len(wins) == 1 else None), "windows %s" % wins
        main = s.wait_for("the game's window appears", probe, seconds=60)
        self.main = main.hwnd
        windows, _, area = s.probe()
        ow, oh = main.outer_size
        cx, cy, cw, ch = main.client
        if (cw, ch) != (900, 598):
            raise Failure("client area %d x %d, expected 900 x 598" % (cw, ch))
        if not (ow > cw and oh > ch and main.outer[0] < cx and main.outer[1] < cy):
            raise Failure("no frame around the client area: outer %s, client %s" % (main.outer, main.client))
        style = main.style
        if not (style & WS_CAPTION and style & WS_SYSMENU and style & WS_MINIMIZEBOX) or \
                style & (WS_THICKFRAME | WS_MAXIMIZEBOX):
            raise Failure("window style %08x: not a fixed frame with system menu and minimise button only" % style)
        # Centred on the work area; the centring takes the client area's size,
        # so the frame may shift the outer window by up to its own width.
        dx = (2 * main.outer[0] + ow) - (area[0] + area[2])
        dy = (2 * main.outer[1] + oh) - (area[1] + area[3])
        if abs(dx) > ow - cw or abs(dy) > oh - ch:
            raise Failure("window %s not centred on the work area %s" % (main.outer, area))
        # The board's geometry: the picture inside the client area, placed by
        # the outer size; the pointer's jump from the outer frame's corner.
        self.window = (cx, cy, ow, oh)
        self.frame = (main.outer[0], main.outer[1])
        print("wine: window 'Quorvane', outer %d x %d at (%d, %d), client 900 x 598 at (%d, %d), "
              "centred within (%d, %d) px"
              % (ow, oh, main.outer[0], main.outer[1], cx, cy, dx // 2, dy // 2))
        # A screen reader's first question: the window's element comes from
        # Qt's own UI Automation provider (Wine's stand-in for a window without
        # one names another framework and the window's class).
        element = s.uia_windows().get(main.hwnd)
        wanted = (str(UIA_WINDOW_CONTROL), "Qt", "TMainWindow", "Quorvane")
        if element != wanted:
            raise Failure("UI Automation tells of the window %s, expected type, framework, class and name %s"
                          % (element, wanted))
        print("wine: UI Automation: the window is a Window element named 'Quorvane' from Qt's provider "
              "(class TMainWindow)")

    def no_box(self):
        pass  # the probe is too slow to look after every screenshot; boxes are awaited below

    def press(self, board, c, r, expect_jump):
        x, y = board.corner(c, r)
        start = board.screen_of(x + 10, y + board.cell - 10)
        self.s.move_to(*start)
        self.s.wait_for("the pointer reaches %s" % (start,),
                        lambda: (self.s.pointer() == start, self.s.pointer()), seconds=5)
        self.s.xdotool("mousedown", 1)
        if not expect_jump:
            return start
        fx, fy = board.centre(c, r)
        # Left and Top of the window are its frame's.
        target = (self.frame[0] + board.left + fx + 8, self.frame[1] + board.top + fy - 20)
        self.s.wait_for("a press on free cell (%d, %d) moves the pointer to %s" % (c, r, target),
                        lambda: (self.s.pointer() == target, self.s.pointer()), seconds=5)
        return target

    def drag(self, board, start, end):
        self.press(board, *start, expect_jump=True)
        target = board.screen_of(*board.centre(*end))
        self.s.move_to(*target)
        self.s.wait_for("the pointer reaches %s" % (target,),
                        lambda: (self.s.pointer() == target, self.s.pointer()), seconds=5)
        self.s.xdotool("mouseup", 1)

    def click(self, box):
        x, y, w, h = box
        self.s.move_to(self.window[0] + x + w // 2, self.window[1] + y + h // 2)
        self.s.xdotool("click", 1)
        self.s.move_to(5, 5)

    def wait_box(self, what):
        def probe():
            boxes = [w for w in self.s.game_windows() if w.hwnd != self.main]
            return (boxes[0] if len(boxes) == 1 else None), "other windows %s" % boxes
        return self.s.wait_for(what, probe)

    def check_box(self, box, name, beside=None):
        """Beside a board, the box covers none of its cells and lies on the
        screen whole; else it is centred."""
        windows, _, area = self.s.probe()
        main = next(w for w in windows if w.hwnd == self.main)
        if main.enabled:
            raise Failure("the game's window takes input while the box %s is open: not modal" % box)
        bw, bh = box.outer_size
        if not (100 <= bw < 900 and 40 <= bh < 250):
            raise Failure("the box is %d x %d, not a small message box" % (bw, bh))
        x, y = box.outer[0], box.outer[1]
        if beside is not None:
            bx, by = beside.screen_of(0, 0)
            if x < bx + beside.width and bx < x + bw and y < by + beside.height and by < y + bh:
                raise Failure("the box at (%d, %d), %d x %d, covers the board at (%d, %d), %d x %d"
                              % (x, y, bw, bh, bx, by, beside.width, beside.height))
            if x < area[0] or y < area[1] or x + bw > area[2] or y + bh > area[3]:
                raise Failure("the box at (%d, %d), %d x %d, is not on the screen whole" % (x, y, bw, bh))
        elif abs(2 * x + bw - (area[0] + area[2])) > 2 or abs(2 * y + bh - (area[1] + area[3])) > 2:
            raise Failure("the box %s is not centred on the screen" % (box.outer,))
        img = self.s.screenshot(name)
        x, y, w, h = box.client
        if not img.has_dark(x, y, w, h // 2):
            raise Failure("the box shows no text")
        print("wine: box 'Quorvane' %d x %d at (%d, %d), the game's window disabled meanwhile"
              % (bw, bh, box.outer[0], box.outer[1]))
        return (bw, bh, img.crop(x, y, w, h // 2))

    def close_box(self, box):
        self.s.xdotool("key", "Return")
        self.s.wait_for("the box closes on Return", lambda: (self.s.game_windows() and all(
            w.hwnd == self.main for w in self.s.game_windows()), "still open"))

    def expect_screen(self, what, board, placed, avail, added, name=None):
        def probe():
            img = self.s.screenshot()
            ok, seen = board.check_picture(img)
            if not ok:
                return None, seen
            ok, seen = self.board_state(board, img, placed)
            if not ok:
                return None, seen
            lines = list_counts(img, self.window)
            if lines != (avail, added):
                return None, "available/used lists show %d/%d entries, expected %d/%d" % (lines + (avail, added))
            return img, "ok"
        img = self.s.wait_for(what, probe)
        if name:
            img = self.s.screenshot(name)
        return img

    def run(self):
        s = self.s
        self.find_main_window()
        board = Board(self.window, 6, 5)
        s.move_to(5, 5)
        img = self.expect_screen("the 6 x 5 puzzle is drawn", board, [], 15, 0, name="01-start.png")
        groups = e2e.group_cells(board, img)
        print("wine: the 6 x 5 picture lies at (%d, %d) in the client area, as the outer size places it"
              % (board.left, board.top))

        # The code through Windows' clipboard: Ctrl+C, a new puzzle, Ctrl+V
        # brings the first one back, number for number.
        def numbers(image):
            return {cell: board.digit_crop(image, *cell) for cell in board.cells()}
        first = numbers(img)
        s.xdotool("key", "ctrl+c")
        self.click(CREATE_BUTTON)

        def other():
            now = numbers(self.s.screenshot())
            return (now if now != first else None), "the first puzzle still shows"
        s.wait_for("'Neues Puzzle' deals another puzzle", other)
        s.xdotool("key", "ctrl+v")

        def back():
            img = self.s.screenshot()
            return (img if numbers(img) == first else None), "another puzzle shows"
        s.wait_for("Ctrl+V plays the copied code: the first puzzle again", back)
        s.screenshot("01b-pasted.png")
        self.no_box()
        print("wine: Ctrl+C, 'Neues Puzzle' and Ctrl+V gave the first puzzle back through the clipboard")

        # One game per data folder: a second start with --new-game hands the
        # request over to this game through its named pipe and ends; this
        # window deals a new puzzle. Ctrl+V brings the first one back.
        done = s.second_start("--new-game")
        if done.returncode != 0:
            raise Failure("the second start ended with %d: %s" % (done.returncode, done.stderr.decode(errors="replace")))
        s.wait_for("the running game deals the new puzzle the second start asked for", other)
        s.xdotool("key", "ctrl+v")
        s.wait_for("Ctrl+V plays the copied code again", back)
        self.no_box()
        print("wine: a second start with --new-game handed over to the running game and ended (exit 0)")
        s.move_to(5, 5)

        # A press on a free cell moves the pointer from the frame's corner.
        jumped = self.press(board, 3, 2, expect_jump=True)
        print("wine: a press on cell (3, 2) moved the pointer to %s" % (jumped,))
        s.xdotool("mouseup", 1)
        self.expect_screen("a release on the pressed cell places nothing", board, [], 15, 0)

        # A domino laid by mouse, then a second one with the same numbers refused.
        domino = ((3, 2), (4, 2))
        self.drag(board, *domino)
        self.expect_screen("the dragged domino lies on the board", board, [domino], 14, 1, name="02-domino.png")

        # Killed and started again from the Start-menu entry, the game comes
        # back from %APPDATA% as it was: the domino on the board, the lists.
        colour = board.fill_colour(s.screenshot(), *domino[0])
        s.stop_wine()
        saved = s.saved_games()
        if len(saved) != 1 or not saved[0].endswith(os.path.join("quorvane", "game.json")):
            raise Failure("the saved game in %%APPDATA%%: %s" % saved)
        s.start_game()
        self.find_main_window()
        board = Board(self.window, 6, 5)
        s.move_to(5, 5)
        self.expect_screen("the started game resumes with the domino", board, [domino], 14, 1, name="02-resumed.png")
        if board.fill_colour(s.screenshot(), *domino[0]) != colour:
            raise Failure("the resumed domino has another colour")
        print("wine: killed and started again, the game resumed from %s" % os.path.relpath(saved[0], s.drive_c))
        twin = next((pair for pair in board.neighbours() if not set(pair) & set(domino)
                     and {groups[pair[0]], groups[pair[1]]} == {groups[domino[0]], groups[domino[1]]}), None)
        refusal = None
        if twin:
            self.drag(board, *twin)
            box = self.wait_box("a box refuses the domino %s-%s that lies on the board already" % twin)
            refusal = self.check_box(box, "03-refused.png", beside=board)
            self.close_box(box)
            self.expect_screen("the refused domino changes nothing", board, [domino], 14, 1)
        else:
            print("wine: note: no two other neighbours repeat the domino's numbers; no refusal tried")

        # Taken off again by a press on it.
        self.press(board, 4, 2, expect_jump=False)
        s.xdotool("mouseup", 1)
        self.expect_screen("a press on the domino takes it off", board, [], 15, 0)

        # "Lösung" lays every domino; one taken off and laid back finishes the board.
        self.click(SOLUTION_BUTTON)

        def solved():
            img = self.s.screenshot()
            colours = {cell: board.fill_colour(img, *cell) for cell in board.cells()}
            lines = list_counts(img, self.window)
            ok = BACK_RGB not in colours.values() and lines == (0, 15)
            return (colours if ok else None), "lists %s, free cells %s" % (
                lines, [c for c, v in colours.items() if v == BACK_RGB])
        colours = s.wait_for("'Lösung' covers the board", solved)
        s.screenshot("04-solution.png")
        self.press(board, 1, 1, expect_jump=False)
        s.xdotool("mouseup", 1)

        def one_off():
            img = self.s.screenshot()
            free = [cell for cell in board.cells() if board.fill_colour(img, *cell) == BACK_RGB]
            lines = list_counts(img, self.window)
            ok = len(free) == 2 and (1, 1) in free and lines == (1, 14)
            return (free if ok else None), "free %s, lists %s" % (free, lines)
        free = s.wait_for("a press on the solution's domino at (1, 1) takes it off", one_off)
        if abs(free[0][0] - free[1][0]) + abs(free[0][1] - free[1][1]) != 1 or \
                colours[free[0]] != colours[free[1]]:
            raise Failure("the press took off %s, which is not one domino" % free)
        s.screenshot("05-taken-off.png")
        self.drag(board, free[1], free[0])
        box = self.wait_box("the congratulation after the domino is laid back")
        congratulation = self.check_box(box, "06-congratulation.png")
        if refusal is not None and congratulation == refusal:
            raise Failure("the congratulation looks like the box that refused a domino")
        self.close_box(box)
        s.screenshot("07-end.png")
        s.check_game_alive()

    # ---- the record of results ------------------------------------------

    def lay_by_keys(self, board, dominoes):
        """Every domino by keys on the board, which has the focus, its cursor on (1, 1)."""
        cursor = (1, 1)
        steps = {(1, 0): "Right", (-1, 0): "Left", (0, 1): "Down", (0, -1): "Up"}
        for i, (a, b) in enumerate(dominoes):
            keys = (["Right" if a[0] > cursor[0] else "Left"] * abs(a[0] - cursor[0])
                    + ["Down" if a[1] > cursor[1] else "Up"] * abs(a[1] - cursor[1])
                    + ["space", steps[(b[0] - a[0], b[1] - a[1])]])
            self.s.xdotool("key", "--delay", "60", *keys)
            # The cursor rests on the second cell.
            cursor = b
            if i + 1 < len(dominoes):
                self.expect_screen("the key lay of %s-%s" % (a, b), board, dominoes[:i + 1], len(dominoes) - i - 1,
                                   i + 1)

    def open_statistics(self, name):
        """'Menü' > 'Statistik' by keys: Alt+M, the arrows, Return; the dialog."""
        s = self.s
        s.xdotool("key", "alt+m")

        def menu_open():
            others = [w for w in s.probe()[0] if w.hwnd != self.main and w.cls.startswith("Qt")
                      and w.outer_size[0] > 50]
            return (others if others else None), "no menu window"
        s.wait_for("Alt+M opens the menu", menu_open)
        s.screenshot(name + "-menu.png")
        s.xdotool("key", "--delay", "150", *(["Down"] * STATISTICS_ITEM + ["Return"]))

        def dialog():
            # Windows' caption adds the application's name: "Statistik - Quorvane".
            found = [w for w in s.probe()[0] if w.title.startswith("Statistik") and w.cls.startswith("Qt")]
            return (found[0] if len(found) == 1 else None), "windows titled 'Statistik': %s" % found
        window = s.wait_for("'Statistik' opens", dialog)
        img = s.screenshot(name + ".png")
        x, y, w, h = window.client
        if not img.has_dark(x, y, w, h):
            raise Failure("the statistics dialog shows no text")
        return window

    def table_row(self, columns):
        """The current row of the table, which has the focus, from its first cell:
        Ctrl+C copies a cell, Right moves on."""
        return [self.s.copied((["Right"] if c else []) + ["ctrl+c"], "Ctrl+C copies cell %d of the table" % (c + 1))
                for c in range(columns)]

    def close_statistics(self, window):
        self.s.xdotool("key", "Escape")
        self.s.wait_for("'Statistik' closes on Escape", lambda: (
            not any(w.hwnd == window.hwnd for w in self.s.probe()[0]), "still open"))

    def record(self):
        """A puzzle by its code solved by keys: its line in the record and its row in 'Statistik'."""
        s = self.s
        if s.records():
            raise Failure("a record of results before any game was solved: %s" % s.records())
        s.start_game(arguments=("--puzzle", RECORD_CODE))
        self.find_main_window()
        cols, rows = (int(v) for v in RECORD_CODE.split(":")[0].split("x"))
        board = Board(self.window, cols, rows)
        s.move_to(5, 5)
        img = self.expect_screen("--puzzle shows the code's puzzle", board, [], 10, 0, name="09-code.png")
        digits = RECORD_CODE.split(":")[1]
        numbers = {cell: int(digits[(cell[1] - 1) * cols + cell[0] - 1]) for cell in board.cells()}
        # The screen shows the code's numbers: cells with the same digit look the same.
        shown = e2e.group_cells(board, img)
        for a in board.cells():
            for b in board.cells():
                if (shown[a] == shown[b]) != (numbers[a] == numbers[b]):
                    raise Failure("cells %s and %s do not show the code's numbers %d and %d"
                                  % (a, b, numbers[a], numbers[b]))
        dominoes = e2e.solve(board, numbers)
        # The focus on the board by keys: it comes before "Menü", which comes before "Neues Puzzle".
        s.xdotool("key", "--delay", "150", "shift+Tab", "shift+Tab")
        self.lay_by_keys(board, dominoes)
        box = self.wait_box("the congratulation after the last domino laid by keys")
        self.check_box(box, "10-solved.png")
        self.close_box(box)
        s.check_game_alive()

        lines = []
        for path in s.records():
            with open(path, encoding="ascii") as f:
                lines += [line.rstrip("\n") for line in f]
        matches = [RECORD_LINE.match(line) for line in lines]
        if len(lines) != 1 or not matches[0] or matches[0].groups()[:2] != ("5x4", "zufall") or \
                matches[0].group(4, 5, 6) != ("1", "0", "0"):
            raise Failure("the record of results %s holds %s, not one solved 5 x 4 'zufall' line without help"
                          % (s.records(), lines))
        ms = int(matches[0].group(3))
        best = "%d:%02d" % (ms // 60000, ms // 1000 % 60)
        print("wine: solved by keys, the record %s holds %r"
              % (os.path.relpath(s.records()[0], s.drive_c), lines[0]))
        expected = ["5 x 4", "Zufall", "1", "1", "1", best, best, "1"]
        for name in ("11-statistics", None):
            if name is None:
                # Started again from the entry: the table reads the record again.
                s.stop_wine()
                s.start_game()
                self.find_main_window()
                name = "12-statistics-restarted"
            window = self.open_statistics(name)
            row = self.table_row(len(expected))
            if row != expected:
                raise Failure("the statistics' row reads %s, expected %s" % (row, expected))
            # One row only: Down stays in it.
            s.xdotool("key", "Down", "Home")
            again = self.table_row(2)
            if again != expected[:2]:
                raise Failure("below the row the table reads %s: a second row" % again)
            self.close_statistics(window)
            print("wine: 'Menü' > 'Statistik' by keys%s shows %s" % (" after a restart" if "restarted" in name else "",
                                                                  row))
        s.stop_wine()

    def english(self, german):
        """The game on an English desktop: its buttons read otherwise than the German ones."""
        s = self.s
        self.find_main_window()
        board = Board(self.window, 6, 5)
        img = self.expect_screen("the English game's 6 x 5 puzzle is drawn", board, [], 15, 0, name="08-english.png")
        cx, cy = self.window[0], self.window[1]
        # "Neues Puzzle", "Lösung", "Zurücksetzen" and "Tipp" against "New
        # puzzle", "Solution", "Reset" and "Hint".
        changed = sum(1 for x in range(16, 249) for y in range(96, 153)
                      if img.pixel(cx + x, cy + y) != german.pixel(cx + x, cy + y))
        if changed < 200:
            raise Failure("the English game's buttons look as the German ones (%d pixels differ)" % changed)
        print("wine: with LANG=en_US.UTF-8 the game shows English: %d pixels of the four buttons differ from German"
              % changed)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the Windows build tree (winprobe.exe)")
    parser.add_argument("--setup", required=True, help="quorvane-VERSION-win64-setup.exe")
    parser.add_argument("--artifacts", required=True)
    args = parser.parse_args()

    deadline = Deadline(DEADLINE_SECONDS)
    os.makedirs(args.artifacts, exist_ok=True)
    for old in os.listdir(args.artifacts):
        path = os.path.join(args.artifacts, old)
        if os.path.isfile(path):
            os.remove(path)

    def on_signal(number, frame):
        raise Failure("stopped by signal %d" % number)
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)

    session = WineSession(os.path.abspath(args.build), os.path.abspath(args.setup), args.artifacts, deadline)
    started = time.monotonic()
    outcome = 1
    try:
        session.start_xvfb()
        session.install()
        session.forget_saved_games()
        session.start_game()
        WinePlay(session).run()
        session.stop_wine()
        # A puzzle solved by keys in the record and in "Statistik"; then the
        # next start deals the first size again.
        session.forget_records()
        WinePlay(session).record()
        # One game per data folder: the English start below would hand over
        # to a game still running and end.
        session.stop_wine()
        session.forget_saved_games()
        # The same installed game on an English desktop, and its help on both.
        for lang, usage in (("de_DE.UTF-8", "Aufruf: quorvane"), ("en_US.UTF-8", "Usage: quorvane")):
            line = session.help_line(lang)
            if not line.startswith(usage):
                raise Failure("with LANG=%s --help begins %r, not %r" % (lang, line, usage))
        print("wine: --help answers in German with LANG=de_DE.UTF-8, in English with LANG=en_US.UTF-8")
        german = session.run([e2e.CONVERT, os.path.join(args.artifacts, "01-start.png"), "-depth", "8", "ppm:-"]).stdout
        session.start_game("en_US.UTF-8")
        WinePlay(session).english(e2e.Image(german))
        # With the game ended, the uninstaller may remove it.
        session.stop_wine()
        session.uninstall()
        outcome = 0
    except Exception as failure:
        if isinstance(failure, Failure):
            print("wine: FAIL: %s" % failure, file=sys.stderr)
        else:
            print("wine: FAIL: the driver broke:\n%s" % traceback.format_exc(), file=sys.stderr)
        if session.xvfb and session.xvfb.poll() is None:
            try:
                session.deadline = Deadline(5)
                session.screenshot("failure.png")
            except Failure:
                pass
    finally:
        session.stop()
    for path in session.saved:
        print("wine: artefact %s" % path)
    print("wine: %s after %.1f s" % ("passed" if outcome == 0 else "failed", time.monotonic() - started))
    return outcome


if __name__ == "__main__":
    sys.exit(main())
