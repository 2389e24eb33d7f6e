#!/usr/bin/python3
"""The Linux program as a desktop session meets it, started from the build folder: what a
screen reader reads through AT-SPI (names, roles and descriptions of the window and its
controls) and the window icon the window manager gets (_NET_WM_ICON, the program's own
picture). ctest runs it inside xvfb-run and dbus-run-session, so it has a display and a session
bus of its own; the accessibility bus is started here.

desktop_session_test.py PROGRAM MAKER_URL ICON_32_PNG
"""
import os
import re
import subprocess
import sys
import time

PROGRAM, MAKER_URL, ICON_32 = sys.argv[1:4]
# A loaded machine can take long to start a sanitized program: wait this long for anything.
PATIENCE = 90


def wait_for(what, probe):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        read_events()
        found = probe()
        if found:
            return found
        time.sleep(0.25)
    sys.exit(f"desktop_session_test: gave up waiting for {what}")


def read_events():
    """Lets the AT-SPI library read what the buses sent meanwhile: it learns of a program that
    came up, and of its windows' new children, from events, which only a main loop reads."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def bus_name_owned(name):
    reply = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
         "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
        capture_output=True, text=True)
    return "boolean true" in reply.stdout


def main():
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    program = None
    try:
        wait_for("the accessibility bus", lambda: bus_name_owned("org.a11y.Bus"))
        import pyatspi  # reaches the accessibility bus as it is imported

        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   ASAN_OPTIONS="detect_leaks=0")
        program = subprocess.Popen([PROGRAM], env=env)
        failures = check_accessibility(pyatspi) + check_icon()
    finally:
        if program is not None:
            program.terminate()
            program.wait()
        launcher.terminate()
        launcher.wait()
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


def frame_of(pyatspi):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is None or app.name != os.path.basename(PROGRAM):
            continue
        for child in range(app.childCount):
            frame = app.getChildAtIndex(child)
            # Every control is in the tree once the window is shown.
            if frame is not None and frame.childCount >= 5:
                return frame
    return None


def check_accessibility(pyatspi):
    frame = wait_for("the window on the accessibility bus", lambda: frame_of(pyatspi))
    shown = MAKER_URL.split("://", 1)[-1]
    # What a screen reader reads for each control: role, name, description.
    expected = [
        ("push button", "选择照片", "选择要去除隐私数据(Exif)的照片，可以多选"),
        ("push button", "清空列表", "清空列表中的照片列表"),
        ("push button", "清除隐私", "删除列表中照片的隐私数据(Exif)\n请做好照片的备份工作"),
        ("link", f"猛击{shown}获取更多软件", MAKER_URL),
        ("tree", "照片列表", "照片列表框，可以把照片直接从文件夹拖到这里"),
    ]
    children = [frame.getChildAtIndex(i) for i in range(frame.childCount)]
    got = [(c.getRoleName(), c.name, c.description) for c in children]
    failures = []
    if (frame.getRoleName(), frame.name) != ("frame", "Velmora"):
        failures.append(f"the window reads {frame.getRoleName()!r} {frame.name!r}")
    for control in expected:
        if control not in got:
            failures.append(f"no control reads {control}; the window holds {got}")
    links = [c for c in children if c.getRoleName() == "link"]
    if links and not any(links[0].queryAction().getName(i) == "Press"
                         for i in range(links[0].queryAction().nActions)):
        failures.append("the link cannot be pressed")
    return failures


def window_id():
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    found = re.search(r'^\s*(0x[0-9a-f]+) "Velmora":', tree, re.MULTILINE)
    return found.group(1) if found else None


def check_icon():
    window = wait_for("the window on the display", window_id)
    values = subprocess.run(["xprop", "-id", window, "-notype", "32c", "_NET_WM_ICON"],
                            capture_output=True, text=True).stdout
    numbers = [int(n) for n in re.findall(r"\d+", values.partition("=")[2])]
    # The property holds each size: width, height, then ARGB pixels row by row.
    icons = {}
    while len(numbers) >= 2:
        width, height = numbers[0], numbers[1]
        icons[(width, height)] = numbers[2:2 + width * height]
        numbers = numbers[2 + width * height:]
    if (32, 32) not in icons or (48, 48) not in icons:
        return [f"the window's icon has the sizes {sorted(icons)}, not 32 and 48"]
    rgba = subprocess.run(["convert", ICON_32, "-depth", "8", "rgba:-"],
                          capture_output=True, check=True).stdout
    picture = [rgba[i + 3] << 24 | rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]
               for i in range(0, len(rgba), 4)]
    # Qt premultiplies the colours on the way, which rounds those of translucent pixels: those
    # are compared by their alpha only.
    shown = icons[(32, 32)]
    if len(shown) != len(picture) or any(
            (a >> 24) != (b >> 24) or (a >> 24 == 0xFF and a != b) for a, b in zip(shown, picture)):
        return ["the window's 32-pixel icon is not the program's own picture"]
    return []


if __name__ == "__main__":
    sys.exit(main())
