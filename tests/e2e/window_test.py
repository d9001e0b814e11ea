#!/usr/bin/env python3
"""Plays the built game the way a teacher would, from outside the process.

Starts a private Xvfb display and openbox on it, runs the executable with no arguments and drives
it with xdotool only; what it checks it reads from the X server: window properties (xprop), the
window's geometry (xwininfo) and its pixels (ImageMagick's import). Every process it starts is
ended by its pid when it finishes, also on failure or on a signal.

  window_test.py --exe PATH --assets DIR --out DIR --screen WxH [--play]

Without --play it checks the window's frame, hints, icon, placement and first look, then closes
it; with --play it also plays a whole game: tiles, done buttons by mouse and keyboard, the help
box, and the close. Screenshots go to --out (opening.png, and picture.png with --play).
"""

import argparse
import ctypes
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

TITLE = "Pomvarel!"
HELP_TITLE = " ?"
CLIENT_SIZE = (1031, 567)
TWIPS_PER_PIXEL = 15

NAVY = (0, 0, 128)
WHITE = (255, 255, 255)
FORM_BACK = (1, 0, 66)

# What the whole test may take before it ends itself (CTest's TIMEOUT lies above this).
BUDGET_SECONDS = 75
# How long one awaited effect on the screen may take.
EFFECT_SECONDS = 10.0

TOOLS = ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import")

OPENBOX_CONFIG = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press">
        <action name="Focus"/><action name="Raise"/>
      </mousebind>
    </context>
  </mouse>
</openbox_config>
"""


class Failure(Exception):
    pass


class Budget(Exception):
    pass


# --- layout, in twips as the window is built, and in client pixels ----------------------------


def pixel_edge(twips):
    """A control's edge in pixels: the nearest pixel edge, halves upwards."""
    return (2 * twips + TWIPS_PER_PIXEL) // (2 * TWIPS_PER_PIXEL)


class Rect:
    def __init__(self, left, top, right, bottom):
        self.left, self.top, self.right, self.bottom = left, top, right, bottom

    @staticmethod
    def from_twips(left, top, width, height):
        return Rect(pixel_edge(left), pixel_edge(top), pixel_edge(left + width),
                    pixel_edge(top + height))

    def inset(self, n):
        return Rect(self.left + n, self.top + n, self.right - n, self.bottom - n)

    def centre(self):
        return ((self.left + self.right) // 2, (self.top + self.bottom) // 2)

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top


FRAME1 = (8570, 170)


def cell(slot):
    left = 600 if slot % 2 == 1 else 4320
    top = (240, 2760, 5280)[(slot - 1) // 2]
    return Rect.from_twips(left, top, 3750, 2505)


def done_button(slot):
    left = 240 if slot % 2 == 1 else 3120
    top = (2520, 4080, 5640)[(slot - 1) // 2]
    return Rect.from_twips(FRAME1[0] + left, FRAME1[1] + top, 2895, 1575)


BOARD = Rect.from_twips(FRAME1[0] + 240, FRAME1[1] + 840, 5800, 1575)
HELP_MARK = Rect.from_twips(13860, 7800, 975, 495)
# Bare client area: the margin left of the grid, and the strip between the grid and the panel.
BACKGROUND_POINTS = ((10, 300), (pixel_edge(8300), 300))


def inner(slot):
    """Where cell `slot` shows only its own tile or piece: inside its border, clear of the strip
    that the right-hand cell of its row lays over the left-hand one."""
    r = cell(slot).inset(4)
    if slot % 2 == 1:
        r.right = min(r.right, cell(slot + 1).left - 2)
    return r


# --- images --------------------------------------------------------------------------------------


class Image:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def region(self, r):
        rows = []
        for y in range(r.top, r.bottom):
            i = 3 * (y * self.width + r.left)
            rows.append(self.rgb[i:i + 3 * r.width])
        return b"".join(rows)

    def write_png(self, path):
        raw = b"".join(b"\0" + self.rgb[3 * y * self.width:3 * (y + 1) * self.width]
                       for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                    chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def parse_ppm(data):
    m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    if not m or m.group(3) != b"255":
        raise Failure("import gave no 8-bit PPM")
    width, height = int(m.group(1)), int(m.group(2))
    rgb = data[m.end():m.end() + 3 * width * height]
    if len(rgb) != 3 * width * height:
        raise Failure("import gave a short PPM")
    return Image(width, height, rgb)


def read_bmp(path):
    """A 24-bit uncompressed Windows bitmap, top row first."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise Failure(f"{path}: not a bitmap")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if bits != 24 or height <= 0:
        raise Failure(f"{path}: not a bottom-up 24-bit bitmap")
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height - 1, -1, -1):
        row = data[offset + y * stride:offset + y * stride + 3 * width]
        rgb = bytearray(row)
        rgb[0::3], rgb[2::3] = row[2::3], row[0::3]  # stored blue, green, red
        rows.append(bytes(rgb))
    return Image(width, height, b"".join(rows))


def close_to(a, b, tolerance=6):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def fraction(pixels, colour, tolerance=6):
    n = len(pixels) // 3
    hits = sum(1 for i in range(0, len(pixels), 3) if close_to(pixels[i:i + 3], colour, tolerance))
    return hits / n


def looks_like_tile(image, slot):
    """Navy with a large white digit."""
    pixels = image.region(inner(slot))
    return fraction(pixels, NAVY) >= 0.55 and fraction(pixels, WHITE, 40) >= 0.04


def piece_match(image, slot, piece):
    """Share of sample points inside cell `slot` whose colour the piece's bitmap, stretched to the
    cell inside its border, can give there: within the range of the bitmap's pixels around the
    point that maps to it, give or take a little for the scaling's blend."""
    shown = cell(slot).inset(1)
    area = inner(slot)
    sx = piece.width / shown.width
    sy = piece.height / shown.height
    tolerance = 12
    good = total = 0
    for y in range(area.top, area.bottom, 5):
        v = (y - shown.top + 0.5) * sy - 0.5
        for x in range(area.left, area.right, 5):
            u = (x - shown.left + 0.5) * sx - 0.5
            near = [piece.pixel(min(max(int(u) + dx, 0), piece.width - 1),
                                min(max(int(v) + dy, 0), piece.height - 1))
                    for dy in (-1, 0, 1, 2) for dx in (-1, 0, 1, 2)]
            got = image.pixel(x, y)
            total += 1
            if all(min(p[c] for p in near) - tolerance <= got[c] <=
                   max(p[c] for p in near) + tolerance for c in range(3)):
                good += 1
    return good / total


# --- processes -----------------------------------------------------------------------------------


def die_with_parent():
    # Should this script be killed outright, what it started goes too.
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class Session:
    """A display of its own with a window manager, and the game on it."""

    def __init__(self, screen, out_dir):
        self.screen = screen
        self.out_dir = out_dir
        self.processes = []  # (name, Popen), in the order started
        self.temp = tempfile.mkdtemp(prefix="pomvarel-e2e-")
        os.chmod(self.temp, 0o700)
        self.display = None
        self.env = None
        self.game = None

    def start(self, name, args, env=None, **kwargs):
        log = open(os.path.join(self.out_dir, f"{name}.log"), "wb")
        p = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                             preexec_fn=die_with_parent, **kwargs)
        log.close()
        self.processes.append((name, p))
        return p

    def start_display(self):
        read_end, write_end = os.pipe()
        width, height = self.screen
        self.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                            f"{width}x{height}x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"],
                   pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 10
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                raise Failure("Xvfb did not tell its display number")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb ended before it told its display number")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()

        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME",
                                 "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS", "XAUTHORITY",
                                 "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS")}
        self.env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="1",
                        XDG_RUNTIME_DIR=self.temp, XDG_CONFIG_HOME=self.temp)
        # A sanitized build must not fail its exit code over the desktop libraries' leaks.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
        self.env["LSAN_OPTIONS"] = ":".join(
            filter(None, (os.environ.get("LSAN_OPTIONS"), f"suppressions={suppressions}")))

        config = os.path.join(self.temp, "openbox.xml")
        with open(config, "w") as f:
            f.write(OPENBOX_CONFIG)
        self.start("openbox", ["openbox", "--config-file", config, "--sm-disable"], env=self.env)
        wait_for(lambda: "window id" in self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                               check=False),
                 "openbox to manage the display", 10)

    def start_game(self, exe):
        self.game = self.start("pomvarel", [exe], env=self.env)

    def x(self, *args, check=True, timeout=10):
        """Runs an X client on this display; its standard output as text."""
        r = subprocess.run(args, env=self.env, capture_output=True, timeout=timeout)
        if check and r.returncode != 0:
            raise Failure(f"{' '.join(args)}: exit {r.returncode}: {r.stderr.decode().strip()}")
        return r.stdout.decode("utf-8", "replace")

    def grab(self, window):
        r = subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"],
                           env=self.env, capture_output=True, timeout=10)
        if r.returncode != 0:
            raise Failure(f"import: {r.stderr.decode().strip()}")
        return parse_ppm(r.stdout)

    def stop(self):
        for name, p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait(timeout=5)
        self.processes = []
        shutil.rmtree(self.temp, ignore_errors=True)


def wait_for(predicate, what, seconds=EFFECT_SECONDS):
    deadline = time.monotonic() + seconds
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {seconds:g} s waiting for {what}")
        time.sleep(0.05)


# --- the checks ----------------------------------------------------------------------------------


class Checks:
    def __init__(self):
        self.failures = []

    def expect(self, ok, what, detail=""):
        print(("ok:   " if ok else "FAIL: ") + what + (f" ({detail})" if detail and not ok else ""),
              flush=True)
        if not ok:
            self.failures.append(what)
        return ok


def prop(session, window, name):
    out = session.x("xprop", "-id", str(window), name, check=False)
    return out.strip()


def single(value):
    """The nearest 32-bit float, as the program keeps its positions."""
    return struct.unpack("f", struct.pack("f", value))[0]


def expected_frame_position(screen, outer):
    """Where the window's frame must stand: half the free width from the left and a tenth of the
    free height from the top, in twips, then rounded to the nearest pixel."""
    screen_w, screen_h = (single(v * TWIPS_PER_PIXEL) for v in screen)
    outer_w, outer_h = (single(v * TWIPS_PER_PIXEL) for v in outer)
    top = single((screen_h - outer_h) / 10)
    left = single((screen_w - outer_w) / 2)
    return tuple(int((v / TWIPS_PER_PIXEL + 0.5) // 1) for v in (left, top))


def window_geometry(session, window):
    info = session.x("xwininfo", "-id", str(window))
    get = lambda key: int(re.search(rf"{key}:\s+(-?\d+)", info).group(1))
    return get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"), get("Height")


def check_window(session, window, checks):
    name = prop(session, window, "_NET_WM_NAME")
    checks.expect(name == f'_NET_WM_NAME(UTF8_STRING) = "{TITLE}"', "title is Pomvarel!", name)

    x, y, width, height = window_geometry(session, window)
    checks.expect((width, height) == CLIENT_SIZE, "client area is 1031 x 567",
                  f"{width} x {height}")

    hints = prop(session, window, "WM_NORMAL_HINTS")
    low = re.search(r"minimum size: (\d+) by (\d+)", hints)
    high = re.search(r"maximum size: (\d+) by (\d+)", hints)
    checks.expect(low and high and low.groups() == high.groups() and
                  tuple(map(int, low.groups())) == CLIENT_SIZE,
                  "size hints: minimum = maximum = client size (not resizable)", hints)

    motif = prop(session, window, "_MOTIF_WM_HINTS")
    fields = [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", motif)]
    # flags: 1 functions, 2 decorations. functions: 1 all, 8 minimise, 16 maximise, 32 close.
    # decorations: 1 all, 8 title, 32 minimise, 64 maximise.
    ok = (len(fields) >= 3 and fields[0] & 3 == 3 and
          fields[1] & (1 | 8 | 16) == 0 and fields[1] & 32 and
          fields[2] & (1 | 32 | 64) == 0 and fields[2] & 8)
    checks.expect(ok, "Motif hints: close and title, no minimise or maximise", motif)

    icon = prop(session, window, "_NET_WM_ICON")
    sizes = set(re.findall(r"Icon \((\d+) x (\d+)\)", icon))
    checks.expect({("32", "32"), ("16", "16")} <= sizes, "window icon has 32 x 32 and 16 x 16",
                  f"sizes {sorted(sizes)}")

    extents = prop(session, window, "_NET_FRAME_EXTENTS")
    m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", extents)
    if not checks.expect(m is not None, "window manager gives the frame extents", extents):
        return
    left, right, top, bottom = map(int, m.groups())
    outer = (width + left + right, height + top + bottom)
    frame = (x - left, y - top)
    want = expected_frame_position(session.screen, outer)
    checks.expect(top > 0 and frame == want,
                  f"frame {outer[0]} x {outer[1]} at {frame}: half the free width, a tenth of "
                  f"the free height of {session.screen[0]} x {session.screen[1]}",
                  f"expected {want}")


def board_is_blank(image):
    return fraction(image.region(BOARD.inset(3)), NAVY, 0) == 1.0


def board_has_text(image):
    return fraction(image.region(BOARD.inset(3)), WHITE, 40) > 0.005


def covered_state(image, pieces):
    """For each slot: 'tile', 'piece' or '?'."""
    state = {}
    for slot in range(1, 7):
        if looks_like_tile(image, slot):
            state[slot] = "tile"
        elif piece_match(image, slot, pieces[slot]) >= 0.97:
            state[slot] = "piece"
        else:
            state[slot] = "?"
    return state


def check_opening(session, window, checks):
    image = wait_for(lambda: (lambda i: i if looks_like_tile(i, 1) else None)(session.grab(window)),
                     "the window to be drawn")
    image.write_png(os.path.join(session.out_dir, "opening.png"))
    for slot in range(1, 7):
        checks.expect(looks_like_tile(image, slot), f"tile {slot}: white digit on navy")
    checks.expect(board_is_blank(image), "task board: blank navy")
    for point in BACKGROUND_POINTS:
        checks.expect(image.pixel(*point) == FORM_BACK, f"window background at {point}",
                      f"{image.pixel(*point)}")
    return image


def play(session, window, pieces, checks):
    """A whole game: a task on the board, the help box twice, all six pieces uncovered in turn by
    keyboard and mouse, and a done button clicked once more."""

    def click(rect):
        session.x("xdotool", "mousemove", "--window", str(window), *map(str, rect.centre()),
                  "click", "1")

    def keys(*names):
        session.x("xdotool", "windowactivate", "--sync", str(window))
        session.x("xdotool", "key", "--delay", "30", *names)

    def uncovered_exactly(slots, what):
        want = {s: ("piece" if s in slots else "tile") for s in range(1, 7)}
        last = {}

        def done():
            image = session.grab(window)
            last["state"] = covered_state(image, pieces)
            last["image"] = image
            return last["state"] == want

        try:
            wait_for(done, what)
            checks.expect(True, what)
        except Failure as e:
            checks.expect(False, what, f"{e}; cells {last.get('state')}")
        return last.get("image")

    # A tile puts its task on the board.
    click(cell(5))
    image = wait_for(lambda: (lambda i: i if board_has_text(i) else None)(session.grab(window)),
                     "task 5 on the board")
    checks.expect(True, "tile 5 click: white text on the task board")
    board = image.region(BOARD)
    checks.expect(all(looks_like_tile(image, s) for s in range(1, 7)),
                  "tile click uncovers nothing")

    # The help box stands over the window and leaves everything as it was.
    for closing_key in ("Return", "Escape"):
        before = session.grab(window)
        click(HELP_MARK)
        found = wait_for(lambda: session.x("xdotool", "search", "--name", r"^ \?$",
                                           check=False).split(), "the help box")
        box = int(found[0])
        name = prop(session, box, "_NET_WM_NAME")
        checks.expect(name == f'_NET_WM_NAME(UTF8_STRING) = "{HELP_TITLE}"',
                      'help box titled " ?"', name)
        owner = prop(session, box, "WM_TRANSIENT_FOR")
        checks.expect(owner.endswith(f"window id # {window:#x}"),
                      "help box is transient for the window", owner)
        stacking = session.x("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        order = [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", stacking)]
        checks.expect(window in order and box in order and order.index(box) > order.index(window),
                      "help box stacks above the window", stacking.strip())
        session.x("xdotool", "windowactivate", "--sync", str(box))
        session.x("xdotool", "key", closing_key)
        wait_for(lambda: not session.x("xdotool", "search", "--name", r"^ \?$",
                                       check=False).split(), f"{closing_key} to close the help box")
        same = {}

        def unchanged():
            same["image"] = session.grab(window)
            return same["image"].rgb == before.rgb

        try:
            wait_for(unchanged, "the window to be redrawn as before", 2)
            checks.expect(True, f"help box closed by {closing_key}: window exactly as before")
        except Failure:
            checks.expect(False, f"help box closed by {closing_key}: window exactly as before")

    # The keyboard: the focus starts on C1 and stays there through clicks on labels.
    keys("space")
    uncovered_exactly({1}, "Space on the focused C1 uncovers piece 1")
    keys("Tab", "space")
    uncovered_exactly({1, 2}, "Tab, Space uncovers piece 2")
    keys("shift+Tab", "shift+Tab", "space")
    uncovered_exactly({1, 2, 6}, "Shift+Tab twice from C2 wraps to C6; Space uncovers piece 6")

    # The mouse, and the focus that a click on a button takes.
    click(done_button(4))
    uncovered_exactly({1, 2, 4, 6}, "click on C4 uncovers piece 4")
    keys("shift+Tab", "space")
    uncovered_exactly({1, 2, 3, 4, 6}, "Shift+Tab from the clicked C4, Space uncovers piece 3")
    click(done_button(5))
    image = uncovered_exactly({1, 2, 3, 4, 5, 6}, "click on C5 uncovers piece 5: whole picture")
    if image is not None:
        image.write_png(os.path.join(session.out_dir, "picture.png"))
        checks.expect(image.region(BOARD) == board, "task board keeps task 5 to the end")
        for slot in range(1, 7):
            share = piece_match(image, slot, pieces[slot])
            checks.expect(share >= 0.97, f"cell {slot} shows piece{slot}.bmp stretched",
                          f"{share:.1%} of sample points match")

        click(done_button(5))
        time.sleep(0.3)
        checks.expect(session.grab(window).rgb == image.rgb,
                      "a second click on C5 changes nothing")


def close_window(session, window, checks):
    session.x("xdotool", "windowactivate", "--sync", str(window))
    session.x("xdotool", "key", "alt+F4")
    try:
        code = session.game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        checks.expect(False, "closing the window ends the program within 10 s")
        return
    checks.expect(code == 0, "closing the window ends the program with exit code 0", f"{code}")


def run(args):
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        print("missing tools (scripts/setup.sh installs them): " + ", ".join(missing))
        return 1
    screen = tuple(int(v) for v in args.screen.split("x"))
    os.makedirs(args.out, exist_ok=True)
    pieces = {s: read_bmp(os.path.join(args.assets, f"piece{s}.bmp")) for s in range(1, 7)}
    checks = Checks()
    session = Session(screen, args.out)
    started = time.monotonic()
    try:
        session.start_display()
        session.start_game(args.exe)
        pid = str(session.game.pid)

        def shown():
            if session.game.poll() is not None:
                raise Failure(f"the program ended with code {session.game.returncode} "
                              "before its window showed")
            return session.x("xdotool", "search", "--onlyvisible", "--pid", pid, "--name",
                             "^Pomvarel!$", check=False).split()

        found = wait_for(shown, "the window to show", 10)
        window = int(found[0])
        check_window(session, window, checks)
        check_opening(session, window, checks)
        if args.play:
            play(session, window, pieces, checks)
        close_window(session, window, checks)
    except (Failure, Budget, subprocess.TimeoutExpired) as e:
        checks.expect(False, f"stopped: {e}")
    finally:
        session.stop()
    print(f"{len(checks.failures)} failed; took {time.monotonic() - started:.1f} s; "
          f"screenshots in {args.out}")
    return 1 if checks.failures else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--screen", default="1280x1024")
    parser.add_argument("--play", action="store_true")
    args = parser.parse_args()

    def out_of_time(signum, frame):
        raise Budget(f"signal {signum}" if signum != signal.SIGALRM else
                     f"the test's own limit of {BUDGET_SECONDS} s")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, out_of_time)
    signal.signal(signal.SIGINT, out_of_time)
    signal.alarm(BUDGET_SECONDS)
    sys.exit(run(args))


if __name__ == "__main__":
    main()
