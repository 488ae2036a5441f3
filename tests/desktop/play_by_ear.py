#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays Mnevola as a blind player does, by ear with Orca: every digit, the
question and every verdict are learnt only from what Orca said (Speech
Dispatcher records each utterance with its time), and every move is a key.

The display is watched through the accessibility tree (AT-SPI) as a referee
only: it tells when each digit appeared, so that each utterance can be
checked against its digit's second. The player never reads it.

It starts its own X server, accessibility bus, Speech Dispatcher and Orca
(screen_reader_session.py); run it inside a session bus:
    dbus-run-session -- /usr/bin/python3 -B tests/desktop/play_by_ear.py build/mnevola

Where no X server can be started at all, it exits with 77, which CTest counts
as skipped.
"""

import os
import re
import subprocess
import sys
import time


from desktop_player import check, failures, find, walk  # noqa: E402
from screen_reader_session import ScreenReaderSession, Unavailable  # noqa: E402

GAME = sys.argv[1]
SKIPPED = 77
# A voice of 80 ms a character, a screen reader's at a moderate rate:
# utterances take time, so one queued before a digit, one running into the
# next, or one cut off shows.
MS_PER_CHAR = 80
# A digit said as the display shows it; Orca's echo of a typed digit key is
# "7 ", without the stop.
DIGIT = re.compile(r"(\d)\.")


class Ear:
    """What the player has heard since a moment, in the order spoken."""

    def __init__(self, session):
        self.session = session

    def wait(self, wanted, seconds, since, what, to_the_end=True):
        """The first utterance since the moment whose text is wanted (a text
        or a test of one), once it has been said whole or cut off by what
        followed it, as a player listens to the end; records the check."""
        test = wanted if callable(wanted) else (lambda said: said == wanted)
        heard = self.session.wait_for_speech(test, seconds, since)
        check(heard is not None, f"heard {what}" + (f" ({heard.text!r})" if heard else ""))
        deadline = time.time() + seconds
        while heard is not None and to_the_end and time.time() < deadline:
            said = self.session.utterances(heard.start)
            if said[0].end is not None or len(said) > 1:
                return said[0]
            time.sleep(0.02)
        return heard

    def digits_until_question(self, since, seconds):
        """The digits heard and the question after them; (utterances, question)."""
        question = self.wait(lambda said: "equals" in said or "=" in said, seconds, since,
                             "the question")
        if question is None:
            return [], None
        digits = [said for said in self.session.utterances(since)
                  if DIGIT.fullmatch(said.text) and said.start < question.start]
        return digits, question


def answer_heard(question):
    """The answer to a question as Orca says it: "9 dash 7 equals ?",
    "5 plus 4 equals ?" (or the signs themselves)."""
    asked = re.fullmatch(r"(\d+) ?(plus|\+|dash|minus|-) ?(\d+) ?(equals|=) ?\?\.?", question)
    check(asked is not None, f"the question is a sum or a difference ({question!r})")
    if asked is None:
        return None
    left, sign, right = int(asked.group(1)), asked.group(2), int(asked.group(3))
    return left + right if sign in ("plus", "+") else left - right


def display_label():
    frame = find("frame", "Mnevola")
    labels = [node for node in walk(frame) if node.getRoleName() == "label"] if frame else []
    return labels[-1] if labels else None


def watch_display(label, text, since, until, seconds):
    """The display's changes as the referee sees them from the moment it
    showed the text, until a text `until` accepts: [(last reading before,
    first reading after, new text)]."""
    changes = []
    deadline = time.time() + seconds
    before = since
    while time.time() < deadline:
        now = time.time()
        name = label.name
        if name != text:
            changes.append((before, now, name))
            text = name
            if until(name):
                break
        before = now
        time.sleep(0.005)
    return changes


def digit_seconds(changes, count):
    """When each digit of the round was on show, as [earliest start, latest
    end) in time.time(), from the display's changes: the first is the first
    digit, the last the question. A digit equal to the one before changes
    nothing; its second is bounded by those around it, since every digit
    stays at least 1000 ms."""
    first = changes[0][0]
    # Boundary j: digit j + 1 appears (the question at j = count), each seen
    # between two readings, or None where nothing changed on the display.
    seen = {round(after - first): (before, after) for before, after, _ in changes}
    bounds = []
    for j in range(count + 1):
        if j in seen:
            bounds.append(seen[j])
            continue
        earlier = max(i for i in seen if i < j)
        later = min(i for i in seen if i > j)
        bounds.append((seen[earlier][0] + (j - earlier), seen[later][1] - (later - j)))
    return [(bounds[k][0], bounds[k + 1][1]) for k in range(count)]


def check_digits_heard(digits, question, changes, count):
    """Each digit said once, within its own second, none running into the
    next; what was said is what was shown."""
    if not check(len(digits) == count,
                 f"{count} digits, {count} utterances ({[said.text for said in digits]})"):
        return
    if not check(bool(changes) and changes[-1][2].endswith("=?"),
                 "the referee saw the digits and then the question"):
        return
    first = changes[0][0]
    for position, ((start, end), said) in enumerate(zip(digit_seconds(changes, count), digits), 1):
        check(start <= said.start < end,
              f"digit {position} said {said.start - start:.3f} s into its second "
              f"(of {end - start:.3f})")
    for said, after in zip(digits, digits[1:] + [question]):
        check(said.end is not None and said.end <= after.start,
              f"{said.text!r} said whole before {after.text!r}")
    for before, after, text in changes[:-1]:
        position = round(after - first) + 1
        check(DIGIT.fullmatch(digits[position - 1].text).group(1) == text,
              f"digit {position} said as shown ({text})")


def main():
    try:
        with ScreenReaderSession(ms_per_char=MS_PER_CHAR) as session:
            os.environ["DISPLAY"] = session.display
            try:
                return play(session, Ear(session))
            finally:
                print_heard(session)
    except Unavailable as reason:
        print(f"SKIP: {reason}", flush=True)
        return SKIPPED


def play(session, ear):
    begun = time.time()
    game = session.start([GAME])

    # The rules, read when their window opens; Esc closes them (and cuts
    # their reading short: at this voice's rate they take 18 s).
    ear.wait(lambda said: said.startswith("这个小程序可以简单的测试你的脑力") and "超越人类" in said,
             10, begun, "the rules text", to_the_end=False)
    escaped = time.time()
    session.key("Escape")
    on_start = ear.wait(lambda said: said.startswith("开始") and "button" in said, 5, escaped,
                        "the focus on 开始 once the rules are closed")
    label = display_label()
    if on_start is None or not check(label is not None and label.name == "点击开始",
                                     "the referee reads the display"):
        return 1
    # 开始 is the one control that takes the focus: Tab keeps it there, and
    # Space on it starts the round.
    session.key("Tab")

    # Round one: six digits by ear, the question, then the digits reversed.
    pressed = time.time()
    session.key("space")
    heard = listen_to_round(session, ear, label, "点击开始", pressed, 6)
    if heard is None:
        return 1
    digits, answer = heard
    typed = time.time()
    session.key(str(answer))
    ear.wait("倒序输入数字.", 3, typed, "倒序输入数字 after the answer")
    for position in range(6, 0, -1):
        typed = time.time()
        session.key(digits[position - 1])
        if position > 1:
            ear.wait(f"第{position}个数字正确.", 3, typed, f"第{position}个数字正确")
    done = ear.wait("本轮挑战成功.", 3, typed, "本轮挑战成功 after the last digit")
    next_round = done and ear.wait("开始下一轮.", 3, done.start, "开始下一轮 two seconds later")
    if next_round is None:
        return 1
    for text in ["倒序输入数字."] + [f"第{p}个数字正确." for p in range(6, 1, -1)] + [
            "本轮挑战成功.", "开始下一轮."]:
        check(len(session.utterances_of(text, pressed)) == 1, f"{text} said once")

    # Round two, begun with the answer box focused from the recall (disabled,
    # it leaves no control focused): seven digits by ear, then a wrong answer
    # to its question.
    heard = listen_to_round(session, ear, label, "开始下一轮", next_round.start, 7)
    if heard is None:
        return 1
    typed = time.time()
    session.key(str((heard[1] + 1) % 10))
    ear.wait("错误.", 3, typed, "错误 after a wrong answer")
    ear.wait(lambda said: "本次成绩" in said, 3, typed, "the score box")
    ear.wait(lambda said: "你的成绩是6分" in said and "正常人类" in said, 3, typed, "the verdict")

    # With no window manager to activate MainWindow again, nothing is said
    # once the score box is gone; the keys reach the window all the same.
    session.key("Return")  # dismisses the score box
    time.sleep(0.5)
    session.key("Escape")  # closes MainWindow
    try:
        code = game.wait(5)
    except subprocess.TimeoutExpired:
        code = None
    check(code == 0, f"closing MainWindow ends the program with code 0 ({code})")
    return 1 if failures else 0


def listen_to_round(session, ear, label, text, since, count):
    """A round's digits and question, heard while the referee watches the
    display from its text shown at `since`; (the digits, the answer) or None."""
    changes = watch_display(label, text, since, lambda shown: shown.endswith("=?"), count + 4)
    digits, question = ear.digits_until_question(since, 3)
    if question is None:
        return None
    check_digits_heard(digits, question, changes, count)
    answer = answer_heard(question.text)
    if answer is None or len(digits) != count:
        return None
    return [DIGIT.fullmatch(said.text).group(1) for said in digits], answer


def print_heard(session):
    heard = session.utterances()
    if heard:
        print("What the player heard (seconds from the first utterance):")
    for said in heard:
        end = f"{said.end - heard[0].start:7.3f}" if said.end else "    cut"
        print(f"{said.start - heard[0].start:7.3f} {end}  {said.text}")


if __name__ == "__main__":
    sys.exit(main())
