#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays Mnevola under a real X server as a player with a screen reader would:
reads every text through the accessibility tree (AT-SPI), clicks and types
with xdotool, and checks what the window system sees of the windows.

It starts its own X server (Xvfb); run it inside a session bus:
    dbus-run-session -- /usr/bin/python3 tests/desktop/play_as_player.py build/mnevola

Where no X server can be started at all, it says why and exits with 77,
which CTest counts as skipped.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

from chinese_locale import chinese_session
from desktop_player import (QUESTION, answer_box, answer_to, display_text, find, walk,
                            watch_digits, window_ids, xprop, transient_for, centre)
from desktop_session import (check, failures, start_accessibility_bus, start_x_server, stop,
                             type_keys, wait_for, xdotool)

GAME = sys.argv[1]
SKIPPED = 77


def main():
    x_server = start_x_server()
    if x_server is None:
        print("SKIP", flush=True)
        return SKIPPED
    server, os.environ["DISPLAY"] = x_server
    bus = start_accessibility_bus()
    # The game runs on this X server, whatever platform the caller's environment
    # names, in a Chinese session.
    game = subprocess.Popen([GAME], env={**os.environ, **chinese_session(),
                                         "QT_QPA_PLATFORM": "xcb",
                                         "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    try:
        return play(game)
    finally:
        stop(game, server, bus)


def play(game):

    # The rules window first, alone, out of the taskbar.
    rules = wait_for(lambda: find("frame", "说明"), 10, "the rules window is readable")
    check(find("frame", "Mnevola") is None or not window_ids("Mnevola"),
          "MainWindow is not shown with the rules")
    ids = wait_for(lambda: window_ids("说明"), 5, "the rules window is mapped")
    if ids:
        check("_NET_WM_STATE_SKIP_TASKBAR" in xprop(ids[0], "_NET_WM_STATE"),
              "the rules window has no taskbar entry")
        check("_NET_WM_ICON" in xprop(ids[0], "_NET_WM_ICON")[:40] and
              "not found" not in xprop(ids[0], "_NET_WM_ICON"), "the rules window shows the icon")
    label = next((n for n in walk(rules) if n.getRoleName() == "label"), None) if rules else None
    check(label is not None and label.name.startswith("这个小程序") and
          label.name.count("\n") == 6, "the rules text reads as seven lines")
    xdotool("key", "Escape")

    # MainWindow in its starting state.
    main_frame = wait_for(lambda: find("frame", "Mnevola"), 5, "MainWindow is readable")
    ids = wait_for(lambda: window_ids("Mnevola"), 5, "MainWindow is mapped")
    if ids:
        check("SKIP_TASKBAR" not in xprop(ids[0], "_NET_WM_STATE"),
              "MainWindow has a taskbar entry of its own")
    wait_for(lambda: display_text() == "点击开始", 5, "the display reads 点击开始")
    box = answer_box()
    button = find("push button", "开始")
    check(box is not None and not box.getState().contains(pyatspi.STATE_ENABLED),
          "the answer box is disabled")
    check(button is not None and button.getState().contains(pyatspi.STATE_FOCUSED),
          "the focus is on 开始")

    # A round: six digits one by one, then the question.
    xdotool("key", "space")
    round_seen = watch_digits()
    if round_seen is None:
        return 1
    shown, question, took = round_seen
    check(QUESTION.fullmatch(question), f"the question follows the digits ({question})")
    # Loose above: each reading walks the accessibility tree, slowly under the sanitizers.
    check(5.5 < took < 9.0, f"six digits take about six seconds ({took:.2f} s)")
    box = answer_box()
    check(box is not None and box.getState().contains(pyatspi.STATE_FOCUSED),
          "the answer box is enabled and focused")

    answer = answer_to(question)
    if answer is None:
        return 1
    type_keys(str(answer))
    wait_for(lambda: display_text() == "倒序输入数字", 3, "a right answer asks for the digits")
    for position in range(6, 1, -1):
        type_keys(shown[position - 1])
        wait_for(lambda: display_text() == f"第{position}个数字正确", 3,
                 f"第{position}个数字正确")
    type_keys(shown[0])
    wait_for(lambda: display_text() == "本轮挑战成功", 3, "本轮挑战成功")
    wait_for(lambda: display_text() == "开始下一轮", 3, "开始下一轮")
    next_round = wait_for(lambda: re.fullmatch(r"\d", display_text() or ""), 3,
                          "the next round starts")
    next_started = time.monotonic()

    # The box had the focus from the recall; disabled, it leaves no control
    # focused: stray keys late in the digits reach the window and start
    # nothing afresh.
    button = find("push button", "开始")
    check(next_round is not None and button is not None and
          not button.getState().contains(pyatspi.STATE_FOCUSED),
          "the focus is not on 开始 during the digits")
    time.sleep(max(0.0, next_started + 5.5 - time.monotonic()))
    xdotool("key", "space", "7")

    # A wrong answer in the seven-digit round: the score box, read aloud.
    wait_for(lambda: QUESTION.fullmatch(display_text() or ""), 10, "the second question")
    took = time.monotonic() - next_started
    # Loose above for slow tree walks; a restart by the Space would bring the
    # question five and a half seconds later, after 12.5 s.
    check(took < 10.5, f"a stray Space and digit leave the seven digits as they were ({took:.2f} s)")
    question = display_text()
    answer = answer_to(question)
    if answer is None:
        return 1
    type_keys(str((answer + 1) % 10))
    dialog = wait_for(lambda: find("alert", "本次成绩") or find("dialog", "本次成绩"), 5,
                      "the score box is readable")
    if dialog:
        texts = [n.name for n in walk(dialog) if n.getRoleName() == "label"]
        check("你的成绩是6分\n正常人类" in texts, f"the score box reads the verdict {texts}")
    check(display_text() == "错误", "the display reads 错误")
    main_window = window_ids("Mnevola")
    box_window = wait_for(lambda: window_ids("本次成绩"), 5, "the score box is mapped")
    if main_window and box_window:
        check(transient_for(box_window[0]) == int(main_window[0]),
              "the score box is MainWindow's transient (WM_TRANSIENT_FOR)")
        # Qt centres a box over its parent with the frame it assumes when no
        # window manager tells one: 10 pixels a side, a 40-pixel caption.
        (box_x, box_y), (main_x, main_y) = centre(box_window[0]), centre(main_window[0])
        check(abs(box_x + 10 - main_x) <= 1 and abs(box_y + 40 - main_y) <= 1,
              f"the score box is centred over MainWindow ({box_x},{box_y} / {main_x},{main_y})")
    xdotool("key", "Escape")  # dismisses the score box
    time.sleep(0.5)
    check(find("alert", "本次成绩") is None and find("dialog", "本次成绩") is None,
          "Esc dismisses the score box")
    # Back from the score box the player is on 开始: Space starts a game.
    xdotool("key", "space")
    wait_for(lambda: re.fullmatch(r"\d", display_text() or ""), 3,
             "Space after the score box starts the next game")

    xdotool("key", "Escape")  # closes MainWindow
    try:
        code = game.wait(5)
    except subprocess.TimeoutExpired:
        game.kill()
        code = None
    check(code == 0, f"closing MainWindow ends the program with code 0 ({code})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
