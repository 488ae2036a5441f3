#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Mnevola in a Wayland session of GNOME Shell or of KDE Plasma's KWin,
started headless by the test with an XWayland of its own, twice: natively on
Wayland (QT_QPA_PLATFORM=wayland, as a player may ask) and as the game starts
by its own choice there, through XWayland. Each time, as the compositor sees
it: the rules window alone, then MainWindow; a maximise attempt on each
(Super+Up, and the title bar's button where the game draws its own title
bar); a round until a wrong entry brings the score box; a click on
MainWindow while the box is open, then Return, which must still reach the
box, and Esc, which ends the game with code 0 and no word on its error
output. Through XWayland the windows are also centred at their outer sizes,
the score box over the game, and only MainWindow in the taskbar. Last,
started without Qt's Wayland plugin, the game says nothing.

    /usr/bin/python3 tests/desktop/play_on_desktops.py gnome|kde build/mnevola

It runs in namespaces of its own (root only); elsewhere it says why and
exits with 77, which CTest counts as skipped. Each failed check leaves a
screenshot of the desktop in the working directory.
"""

import os
import subprocess
import sys
import tempfile
import time

from compositors import DESKTOPS, SCREEN, enter_private_namespace, hide_wayland_plugin
from desktop_session import check, failures, poll, stop

RULES, MAIN, BOX = "说明", "Mnevola", "本次成绩"
# The outer sizes of the windows, frames included.
OUTER_SIZES = {RULES: (380, 250), MAIN: (596, 422)}
# Where Qt's own title bar (on Wayland, where the compositor draws none) has
# its maximise button: from the frame's top right corner.
QT_MAXIMISE_BUTTON = (-40, 14)


def main():
    enter_private_namespace()
    kind, game_path = sys.argv[1], sys.argv[2]
    desktop = DESKTOPS[kind]()
    started = time.monotonic()
    try:
        if not check(desktop.start(), f"{desktop.name} runs headless with its XWayland "
                                      f"({time.monotonic() - started:.1f} s)"):
            print(desktop.said(), flush=True)
            return 1
        for native in (True, False):
            play(desktop, game_path, native)
        start_without_wayland_plugin(desktop, game_path)
    finally:
        desktop.stop()
    return 1 if failures else 0


class Game:
    """The game started in the desktop's session, its error output kept."""

    def __init__(self, desktop, path, native):
        self.errors = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen([path], env=desktop.game_environment(native),
                                        stdout=subprocess.DEVNULL, stderr=self.errors)

    def said(self):
        self.errors.seek(0)
        return self.errors.read().strip()

    def exit_code(self, seconds):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            return None


class Player:
    """Checks what the desktop shows; a failed check leaves a screenshot."""

    def __init__(self, desktop):
        self.desktop = desktop

    def check(self, condition, what):
        if not check(condition, what):
            shot = os.path.abspath(f"{self.desktop.name}-failure-{len(failures)}.png")
            self.desktop.screenshot(shot)
            print(f"     screenshot: {shot}", flush=True)
        return condition

    def wait_for(self, predicate, seconds, what):
        value = poll(predicate, seconds)
        self.check(bool(value), what)
        return value

    def active(self, title):
        window = self.desktop.window(title)
        return window if window and window.active else None

    def settled(self, title):
        """The window once its frame has stayed put for half a second (the
        window manager places it, the game fits its frame), or as it is
        after 5 s."""
        frame = lambda w: w and (w.x, w.y, w.width, w.height)
        window = self.desktop.window(title)
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            time.sleep(0.5)
            again = self.desktop.window(title)
            if frame(again) == frame(window):
                return again
            window = again
        return window


def play(desktop, path, native):
    print(f"--- {desktop.name}: the game {'natively on Wayland' if native else 'by its own choice'}",
          flush=True)
    failed_before = len(failures)
    game = Game(desktop, path, native)
    try:
        play_game(Player(desktop), game, native)
    finally:
        if len(failures) > failed_before:
            print(f"the game said: {game.said()[-3000:]}", flush=True)
        stop(game.process)


def play_game(player, game, native):
    desktop = player.desktop
    if not player.wait_for(lambda: player.active(RULES), 20,
                           "the rules window is shown, with the keyboard"):
        return
    rules = player.settled(RULES)
    player.check(rules.x11 != native, "natively on Wayland" if native else "through XWayland")
    player.check(desktop.window(MAIN) is None, "the rules window is shown alone")
    check_placement(player, rules, native)
    if native:
        # No Wayland protocol of the desktop's own, that Qt speaks, sets it.
        print(f"natively, the rules window has a taskbar entry: {not rules.skip_taskbar}",
              flush=True)
    else:
        player.check(rules.skip_taskbar, "the rules window has no taskbar entry")
    try_to_maximise(player, RULES)

    desktop.key("Escape")
    if not player.wait_for(lambda: player.active(MAIN), 10,
                           "MainWindow follows, with the keyboard"):
        return
    main_window = player.settled(MAIN)
    check_placement(player, main_window, native)
    player.check(not main_window.skip_taskbar, "MainWindow has a taskbar entry")
    try_to_maximise(player, MAIN)

    # A round: Space on 开始, six digits, then the question. Digits typed
    # before the question are dropped; the first wrong entry brings the box.
    desktop.key("space")
    time.sleep(6.5)
    box = None
    for digit in "0123456789" * 2:
        desktop.key(digit)
        box = poll(lambda: desktop.window(BOX), 0.5)
        if box:
            break
    if not player.check(box is not None, "a wrong entry brings the score box"):
        return
    box, main_window = player.settled(BOX), desktop.window(MAIN)
    if not native:
        player.check(main_window.contains(box.centre()),
                     f"the score box is over MainWindow ({box} over {main_window})")

    # A click on MainWindow beside the box, which blocks MainWindow.
    left, top = main_window.x + 30, main_window.y + 60
    right, bottom = main_window.x + main_window.width - 30, main_window.y + main_window.height - 30
    desktop.click(*next(point for point in [(left, top), (right, top), (left, bottom)]
                        if not box.contains(point)))
    box_active = poll(lambda: player.active(BOX), 2)
    if native and desktop.grants_activation_after_click:
        player.check(box_active, "the score box takes the keyboard back from MainWindow")
    else:
        # Through XWayland the toolkit moves the X input focus on to the box
        # itself, which the window manager's window list does not show.
        print(f"after the click on MainWindow, the box is the active window: "
              f"{bool(box_active)}", flush=True)
    desktop.key("Return")
    player.check(poll(lambda: desktop.window(BOX) is None, 5),
                 "Return after a click on MainWindow dismisses the score box")
    desktop.key("Escape")
    code = game.exit_code(5)
    player.check(code == 0, f"Esc ends the game with code 0 ({code})")
    said = game.said()
    player.check(not said, f"the game wrote nothing to its error output ({said[:300]})")


def check_placement(player, window, native):
    if native:
        # The compositor places the window and may add its frame.
        print(f"natively, {window.title} is {window.width}x{window.height} at "
              f"{window.x},{window.y}", flush=True)
        return
    width, height = OUTER_SIZES[window.title]
    player.check((window.width, window.height) == (width, height),
                 f"{window.title} is {width}x{height} outside ({window.width}x{window.height})")
    centred = (abs(window.x - (SCREEN[0] - width) // 2) <= 1 and
               abs(window.y - (SCREEN[1] - height) // 2) <= 1)
    player.check(centred, f"{window.title} is centred on the screen ({window.x},{window.y})")


def try_to_maximise(player, title):
    """Super+Up, and a click on the maximise button where the game draws
    its own title bar; the window keeps its size and place."""
    desktop = player.desktop
    before = player.settled(title)
    player.check(not before.maximizable, f"{desktop.name} takes {title} for not maximisable")
    desktop.chord("Super", "Up")
    if not before.x11 and desktop.draws_no_frame_natively:
        desktop.click(before.x + before.width + QT_MAXIMISE_BUTTON[0],
                      before.y + QT_MAXIMISE_BUTTON[1])
    after = player.settled(title)
    player.check(after is not None and not after.maximized and
                 (after.x, after.y, after.width, after.height) ==
                 (before.x, before.y, before.width, before.height),
                 f"{title} is not maximised ({after})")


def start_without_wayland_plugin(desktop, path):
    print(f"--- {desktop.name}: the game without Qt's Wayland plugin", flush=True)
    hide_wayland_plugin()
    player = Player(desktop)
    game = Game(desktop, path, native=False)
    try:
        player.wait_for(lambda: player.active(RULES), 20, "the rules window is shown")
        desktop.key("Escape")
        player.wait_for(lambda: player.active(MAIN), 10, "MainWindow follows")
        desktop.key("Escape")
        code = game.exit_code(5)
        player.check(code == 0, f"Esc ends the game with code 0 ({code})")
        said = game.said()
        player.check(not said,
                     f"the game starts without a word on its error output ({said[:300]})")
    finally:
        stop(game.process)


if __name__ == "__main__":
    sys.exit(main())
