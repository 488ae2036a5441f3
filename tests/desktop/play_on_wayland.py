#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays Mnevola natively on Wayland (QT_QPA_PLATFORM=wayland) under weston,
and reads what the compositor was told from the game's own protocol log
(WAYLAND_DEBUG=1): the rules window, then MainWindow, the score box as
MainWindow's child (xdg_toplevel.set_parent), and an Esc typed the moment the
box is dismissed closing MainWindow.

weston runs on its X11 backend inside an Xvfb of the test's own, so that keys
are typed into it with xdotool; it gets a runtime directory of its own and
the game no X display. Run it inside a session bus:
    dbus-run-session -- /usr/bin/python3 tests/desktop/play_on_wayland.py build/mnevola

Where no X server can be started at all, it says why and exits with 77,
which CTest counts as skipped.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

from desktop_session import check, failures, poll, start_x_server, xdotool

SKIPPED = 77

GAME = sys.argv[1]
SOCKET = "mnevola-test"
class ProtocolLog:
    """The game's side of the conversation, as WAYLAND_DEBUG writes it: each
    toplevel's title and parent, and which surface has the keyboard."""

    # The time stamp is padded to seven digits: "[ 497630.684]".
    REQUEST = re.compile(r"^\[ *[\d.]+\]  -> (\w+)@(\d+)\.(\w+)\((.*)\)$")
    EVENT = re.compile(r"^\[ *[\d.]+\] (\w+)@(\d+)\.(\w+)\((.*)\)$")

    def __init__(self, path):
        self.path = path

    def read(self):
        """Replays the log: returns (toplevels in order of their first title,
        the keyboard's surface). A toplevel is a dict with its title, parent's
        title and surface; object ids are reused, so each is looked up as it
        stood at the time."""
        toplevels, by_id, surface_of_role, keyboard = [], {}, {}, None
        with open(self.path, errors="replace") as log:
            for line in log:
                request = self.REQUEST.match(line)
                event = self.EVENT.match(line)
                if request:
                    interface, number, name, arguments = request.groups()
                    if interface == "xdg_wm_base" and name == "get_xdg_surface":
                        role, surface = re.findall(r"@(\d+)", arguments)
                        surface_of_role[role] = surface
                    elif interface == "xdg_surface" and name == "get_toplevel":
                        toplevel = {"title": None, "parent": None,
                                    "surface": surface_of_role.get(number)}
                        by_id[re.findall(r"@(\d+)", arguments)[0]] = toplevel
                        toplevels.append(toplevel)
                    elif interface == "xdg_toplevel" and name == "set_title":
                        by_id[number]["title"] = arguments.strip('"')
                    elif interface == "xdg_toplevel" and name == "set_parent":
                        parent = re.findall(r"@(\d+)", arguments)
                        by_id[number]["parent"] = by_id[parent[0]]["title"] if parent else None
                elif event and event.group(1) == "wl_keyboard":
                    if event.group(3) == "enter":
                        keyboard = re.findall(r"wl_surface@(\d+)", event.group(4))[0]
                    elif event.group(3) == "leave":
                        keyboard = None
        return [t for t in toplevels if t["title"]], keyboard

    def window(self, title):
        """The newest toplevel with this title, or None."""
        windows = [t for t in self.read()[0] if t["title"] == title]
        return windows[-1] if windows else None

    def has_keyboard(self, title):
        window = self.window(title)
        return window is not None and self.read()[1] == window["surface"]

    def titles(self):
        return [t["title"] for t in self.read()[0]]


def start_weston(runtime, log):
    """weston on its X11 backend, with its defaults (no weston.ini): the
    desktop shell, which fades a closed window out. Returns once its socket is
    there, or None."""
    try:
        weston = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--no-config",
             f"--socket={SOCKET}", "--width=1024", "--height=700", "--idle-time=0"],
            env={**os.environ, "XDG_RUNTIME_DIR": runtime}, stdout=log, stderr=log)
    except FileNotFoundError:
        print("weston is not installed (tools/install-deps.sh installs it)", flush=True)
        return None, None
    socket = os.path.join(runtime, SOCKET)
    if not poll(lambda: os.path.exists(socket), 20):
        return weston, None
    # Keys typed into the X server reach weston's window, and from there the
    # Wayland window that weston has given the keyboard.
    output = poll(lambda: xdotool("search", "--class", "^Weston Compositor$"), 10)
    if output:
        xdotool("windowfocus", "--sync", output.split()[0])
        xdotool("mousemove", "--window", output.split()[0], "1000", "690")
    return weston, output


def main():
    x_server = start_x_server()
    if x_server is None:
        print("SKIP", flush=True)
        return SKIPPED
    server, display = x_server
    os.environ["DISPLAY"] = display
    runtime = tempfile.mkdtemp(prefix="mnevola-wayland-")  # mode 0700
    weston_log = tempfile.NamedTemporaryFile(prefix="weston-", suffix=".log")
    protocol = tempfile.NamedTemporaryFile(prefix="mnevola-wayland-", suffix=".log")
    weston, output = start_weston(runtime, weston_log)
    game = None
    try:
        if not output:
            check(False, "weston runs on the X server")
            return 1
        # The game sees the compositor only: no X display to fall back to.
        environment = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
        environment.update({"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": SOCKET,
                            "XDG_RUNTIME_DIR": runtime, "WAYLAND_DEBUG": "1"})
        game = subprocess.Popen([GAME], env=environment, stdout=subprocess.DEVNULL,
                                stderr=protocol)
        return play(game, ProtocolLog(protocol.name))
    finally:
        for process in (game, weston, server):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
        if failures:
            weston_log.seek(0)
            print("weston said:\n" + weston_log.read().decode(errors="replace")[-3000:])


def game_said(log):
    """What the game wrote to its error output besides the protocol."""
    with open(log.path, errors="replace") as written:
        return [line.rstrip() for line in written if not line.startswith("[")]


def play(game, log):
    # The rules window first, alone; Esc closes it and MainWindow follows.
    if not check(poll(lambda: log.has_keyboard("说明"), 15),
                 "the rules window has the keyboard"):
        print("the game said:", *game_said(log)[:20], sep="\n  ")
        return 1
    xdotool("key", "Escape")
    check(poll(lambda: log.has_keyboard("Mnevola"), 10), "MainWindow has the keyboard")
    check(log.titles()[:2] == ["说明", "Mnevola"],
          f"the rules window, then MainWindow ({log.titles()})")

    # A round: Space on 开始, six digits, then the question. Digits typed
    # before the question are dropped; the first wrong entry brings the box.
    xdotool("key", "space")
    time.sleep(6)
    box = None
    for digit in "0123456789" * 2:
        xdotool("key", digit)
        box = poll(lambda: log.window("本次成绩"), 0.4)
        if box:
            break
    check(box is not None, "a wrong entry brings the score box")
    if box is None:
        return 1
    check(box["parent"] == "Mnevola",
          f"the score box is MainWindow's child (set_parent: {box['parent']})")

    # Enter dismisses the box, and the Esc right behind it closes MainWindow.
    check(poll(lambda: log.has_keyboard("本次成绩"), 5), "the score box has the keyboard")
    xdotool("key", "Return", "Escape")
    try:
        code = game.wait(3)
    except subprocess.TimeoutExpired:
        code = None
    check(code == 0, f"the Esc after the box ends the game at once with code 0 ({code})")

    said = game_said(log)
    check(not said, f"the game wrote nothing but the protocol to its error output {said[:5]}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
