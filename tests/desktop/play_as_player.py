#!/usr/bin/python3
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

from x_server import start_x_server

GAME = sys.argv[1]
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


def window_ids(title):
    ids = xdotool("search", "--onlyvisible", "--name", f"^{title}$").split()
    return ids


def xprop(window, prop):
    return subprocess.run(["xprop", "-id", window, prop], capture_output=True,
                          text=True).stdout


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "mnevola":
            return app
    return None


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find(role, name=None, window=None):
    app = application()
    if app is None:
        return None
    for node in walk(app):
        if node.getRoleName() != role:
            continue
        if name is not None and node.name != name:
            continue
        if window is not None and not any(
                w.name == window for w in [node.parent, node.parent and node.parent.parent]
                if w is not None):
            continue
        return node
    return None


def display_text():
    frame = find("frame", "Mnevola")
    labels = [n for n in walk(frame) if n.getRoleName() == "label"] if frame else []
    return labels[-1].name if labels else None


def wait_for(predicate, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            check(True, what)
            return value
        time.sleep(0.05)
    check(False, what)
    return None


def accessibility_bus_owned():
    """Whether the launcher owns its name yet: asked earlier, the session bus
    would start another launcher, one that knows nothing of this display."""
    reply = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                           capture_output=True, text=True, timeout=10)
    return reply.returncode == 0 and reply.stdout.strip().endswith("true")


def transient_for(window):
    """The window that WM_TRANSIENT_FOR names, or None."""
    named = re.search(r"window id # (0x[0-9a-f]+)", xprop(window, "WM_TRANSIENT_FOR"))
    return int(named.group(1), 16) if named else None


def centre(window):
    place = dict(line.split("=") for line in
                 xdotool("getwindowgeometry", "--shell", window).splitlines())
    return (int(place["X"]) + int(place["WIDTH"]) // 2,
            int(place["Y"]) + int(place["HEIGHT"]) // 2)


def answer_to(question):
    """The answer to the question as the display reads it, or None."""
    asked = re.fullmatch(r"(\d+)([+-])(\d+)=\?", question or "")
    check(asked is not None, f"the question reads as a sum or a difference ({question})")
    if asked is None:
        return None
    left, operator, right = asked.groups()
    return int(left) + int(right) if operator == "+" else int(left) - int(right)


def type_keys(text):
    for character in text:
        xdotool("key", {"-": "minus"}.get(character, character))
        time.sleep(0.05)


def main():
    server, os.environ["DISPLAY"] = start_x_server()
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stderr=subprocess.DEVNULL)
    wait_for(accessibility_bus_owned, 10, "the accessibility bus is up")
    game = subprocess.Popen([GAME], env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", **os.environ})
    try:
        return play(game)
    finally:
        # The bus launcher ends with the display, taking its own bus along.
        for process in (game, server, bus):
            if process.poll() is None:
                process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()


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
    box = find("text", "输入答案：")
    button = find("push button", "开始")
    check(box is not None and not box.getState().contains(pyatspi.STATE_ENABLED),
          "the answer box is disabled")
    check(button is not None and button.getState().contains(pyatspi.STATE_FOCUSED),
          "the focus is on 开始")

    # A round: six digits one by one, then the question.
    xdotool("key", "space")
    started = time.monotonic()
    first = wait_for(lambda: re.fullmatch(r"\d", display_text() or ""), 3, "a digit is shown")
    if first is None:
        return 1
    shown_at = time.monotonic()
    # Equal digits in a row look like one: read each second in its middle.
    shown = [first.group(0)]
    for second in range(1, 6):
        time.sleep(max(0.0, shown_at + second + 0.5 - time.monotonic()))
        shown.append(display_text())
    wait_for(lambda: (display_text() or "").endswith("=?"), 3, "the question is shown")
    question = display_text() or ""
    check(question.endswith("=?"), f"the question follows the digits ({question})")
    took = time.monotonic() - started
    # Loose above: each reading walks the accessibility tree, slowly under the sanitizers.
    check(5.5 < took < 9.0, f"six digits take about six seconds ({took:.2f} s)")
    check(all(re.fullmatch(r"\d", d or "") for d in shown),
          f"six digits were read one by one ({shown})")
    box = find("text", "输入答案：")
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
    wait_for(lambda: re.fullmatch(r"\d", display_text() or ""), 3, "the next round starts")

    # A wrong answer in the seven-digit round: the score box, read aloud.
    wait_for(lambda: (display_text() or "").endswith("=?"), 10, "the second question")
    question = display_text()
    answer = answer_to(question)
    if answer is None:
        return 1
    type_keys(str((answer + 1) % 10))
    dialog = wait_for(lambda: find("alert", "本次成绩") or find("dialog", "本次成绩"), 5,
                      "the score box is readable")
    if dialog:
        texts = [n.name for n in walk(dialog) if n.getRoleName() == "label"]
        check("你的成绩是6分\n正常人类！" in texts, f"the score box reads the verdict {texts}")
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
