#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays Mnevola as a blind player does, by ear with Orca: every digit, the
question and every verdict are learnt only from what Orca said (Speech
Dispatcher records each utterance with its time, held for as long as
espeak-ng takes to say it), and every move is a key.

    play_by_ear.py GAME [--language en|zh] [--punctuation none|some|most|all]
                        [--rounds 1|2]

Two rounds make a whole game: six digits, the question, the digits in
reverse, the messages between the rounds, seven digits and a wrong answer to
their question; each digit must be said once, in order, within its own
second. One round is the shorter game: the question, a wrong digit and the
score box. Either way what each text is said as is checked: the rules with
their ranges, the answer box's name, the question with its operator, the
messages and the score box; in a Chinese session nothing of the game's is
said in English words.

The display is watched through the accessibility tree (AT-SPI) as a referee
only: it tells when each digit appeared, so that each utterance can be
checked against its digit's second. The player never reads it.

It starts its own X server, accessibility bus, Speech Dispatcher and Orca
(screen_reader_session.py); run it inside a session bus:
    dbus-run-session -- /usr/bin/python3 -B tests/desktop/play_by_ear.py build/mnevola

Where no X server can be started at all, it exits with 77, which CTest counts
as skipped.
"""

import argparse
import os
import re
import subprocess
import sys
import time
from typing import NamedTuple

from desktop_player import find, walk  # noqa: E402
from desktop_session import check, failures  # noqa: E402
from screen_reader_session import ScreenReaderSession, Unavailable  # noqa: E402

SKIPPED = 77
# A digit said as the display shows it: "7.", or "7" at the level "all",
# where Orca adds no pause. Orca's echo of a typed digit key is "7 ".
DIGIT = re.compile(r"(\d)\.?")
# How long a player holds a key down.
KEY_HOLD = 0.1


class Spoken(NamedTuple):
    """What the game's texts are said as in a session's language."""

    rules: str
    ranges: tuple
    start_button: re.Pattern
    question: re.Pattern
    plus: str
    answer_box: re.Pattern
    reverse: str
    right: str
    round_done: str
    next_round: str
    wrong: str
    score_title: str
    first_round_verdict: tuple
    six_digit_verdict: tuple


SPOKEN = {
    "zh": Spoken(
        rules="这个小程序可以简单的测试你的脑力",
        ranges=("6到8分", "9到11分", "12到14分", "14分以上"),
        start_button=re.compile(r"开始 按钮\.?"),
        question=re.compile(r"(\d+)(加|减)(\d+)等于几\.?"), plus="加",
        answer_box=re.compile(r"输入答案 文本\.?"),
        reverse="倒序输入数字", right="第{}个数字正确", round_done="本轮挑战成功",
        next_round="开始下一轮", wrong="错误", score_title="本次成绩",
        first_round_verdict=("0分", "认真答题啊"), six_digit_verdict=("你的成绩是6分", "正常人类")),
    "en": Spoken(
        rules="This little program gives your mind a simple test",
        ranges=("6 to 8 points", "9 to 11 points", "12 to 14 points", "Above 14 points"),
        start_button=re.compile(r"Start push button\.?"),
        question=re.compile(r"(\d+) (plus|minus) (\d+) equals what\.?"), plus="plus",
        answer_box=re.compile(r"Answer text\.?"),
        reverse="Enter the digits in reverse", right="Digit {} right", round_done="Round complete",
        next_round="Next round", wrong="Error", score_title="Score",
        first_round_verdict=("0 points", "Answer with care"),
        six_digit_verdict=("Your score is 6 points", "Normal human")),
}


def said_as(text):
    """A test of an utterance: the text, with or without Orca's pause."""
    return lambda said: said in (text, text + ".")


class Ear:
    """What the player has heard since a moment, in the order spoken."""

    def __init__(self, session):
        self.session = session

    def wait(self, wanted, seconds, since, what, to_the_end=False):
        """The first utterance since the moment whose text is wanted (a test
        of its text); with to_the_end, once it has been said whole or cut off
        by what followed it, as a player listens to the end. Records the
        check."""
        heard = self.session.wait_for_speech(wanted, seconds, since)
        check(heard is not None, f"heard {what}" + (f" ({heard.text!r})" if heard else ""))
        deadline = time.time() + seconds
        while heard is not None and to_the_end and time.time() < deadline:
            said = self.session.utterances(heard.start)
            if said[0].end is not None or len(said) > 1:
                return said[0]
            time.sleep(0.02)
        return heard


def display_label():
    frame = find("frame", "Mnevola")
    labels = [node for node in walk(frame) if node.getRoleName() == "label"] if frame else []
    return labels[-1] if labels else None


def watch_display(label, since, seconds):
    """The display's changes as the referee sees them from the moment
    `since`, from the first digit on until the text after the digits (the
    question): [(last reading before, first reading after, new text)]."""
    changes = []
    text = None
    before = since
    deadline = time.time() + seconds
    while time.time() < deadline:
        now = time.time()
        name = label.name
        if name != text:
            text = name
            if DIGIT.fullmatch(name) or changes:
                changes.append((before, now, name))
            if changes and not DIGIT.fullmatch(name):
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


def check_digits_heard(digits, question, changes, count, round_name):
    """Each digit said once, within its own second, none running into the
    next; what was said is what was shown."""
    if not check(len(digits) == count, f"{round_name}: {count} digits, {count} utterances "
                 f"({[said.text for said in digits]})"):
        return
    if not check(bool(changes) and not DIGIT.fullmatch(changes[-1][2]),
                 f"{round_name}: the referee saw the digits and then the question"):
        return
    first = changes[0][0]
    for position, ((start, end), said) in enumerate(zip(digit_seconds(changes, count), digits), 1):
        check(start <= said.start < end,
              f"{round_name}: digit {position} said {said.start - start:.3f} s into its second "
              f"(of {end - start:.3f})")
    for said, after in zip(digits, digits[1:] + [question]):
        check(said.end is not None and said.end <= after.start,
              f"{round_name}: {said.text!r} said whole before {after.text!r}")
    for before, after, text in changes[:-1]:
        position = round(after - first) + 1
        check(DIGIT.fullmatch(digits[position - 1].text).group(1) == text,
              f"{round_name}: digit {position} said as shown ({text})")


class Player:
    """One game by ear in a session's language."""

    def __init__(self, session, game_path, language):
        self.session = session
        self.ear = Ear(session)
        self.game_path = game_path
        self.spoken = SPOKEN[language]
        self.label = None

    def press(self, key, wait=True):
        """A key pressed and let go as a finger does, not in the same
        instant; without wait it returns as the key goes down."""
        finger = subprocess.Popen(["xdotool", "keydown", key, "sleep", str(KEY_HOLD), "keyup", key],
                                  env=self.session.env)
        if wait:
            finger.wait(10)

    def open_game(self, begun):
        """Starts the game, hears the rules, closes them with Esc and hears
        the focus on the start button; (the game's process, whether play can
        go on)."""
        game = self.session.start([self.game_path])
        # The rules are read when their window opens, seconds after the start
        # on a loaded machine; the whole text is in the utterance as it
        # begins. Esc closes the window and cuts the reading short.
        rules = self.ear.wait(lambda said: self.spoken.rules in said, 20, begun, "the rules text")
        if rules is not None:
            for part in self.spoken.ranges:
                check(part in rules.text, f"the rules say {part}")
        escaped = time.time()
        self.press("Escape")
        on_start = self.ear.wait(self.spoken.start_button.fullmatch, 5, escaped,
                                 "the focus on the start button once the rules are closed")
        self.label = display_label()
        ready = on_start is not None and check(self.label is not None,
                                               "the referee finds the display")
        return game, ready

    def listen_to_round(self, since, count, round_name):
        """A round's digits and question, heard while the referee watches the
        display from `since` on, pauses before the digits included; (the
        digits, the answer) or None. With count None the digits are not
        checked."""
        changes = watch_display(self.label, since, (count or 6) + 8)
        question = self.ear.wait(self.spoken.question.fullmatch, 8, since,
                                 f"{round_name}: the question with its operator")
        if question is None:
            return None
        digits = [said for said in self.session.utterances(since)
                  if DIGIT.fullmatch(said.text) and said.start < question.start]
        if count is not None:
            check_digits_heard(digits, question, changes, count, round_name)
        left, operator, right = self.spoken.question.fullmatch(question.text).groups()
        answer = int(left) + int(right) if operator == self.spoken.plus else int(left) - int(right)
        return [DIGIT.fullmatch(said.text).group(1) for said in digits], answer

    def answer(self, answer, since):
        """Types the answer to the question and hears the box's name on the
        way (its focus came with the question) and the call for the digits."""
        self.ear.wait(self.spoken.answer_box.fullmatch, 4, since, "the answer box's name")
        typed = time.time()
        self.press(str(answer))
        return self.ear.wait(said_as(self.spoken.reverse), 3, typed, "the call for the digits")

    def hear_score(self, since, verdict):
        self.ear.wait(lambda said: self.spoken.score_title in said, 4, since, "the score box")
        self.ear.wait(lambda said: all(part in said for part in verdict), 4, since,
                      f"the verdict {verdict}")

    def close(self, game):
        # With no window manager to activate MainWindow again, nothing is
        # said once the score box is gone; the keys reach the window all the
        # same.
        self.press("Return")  # dismisses the score box
        time.sleep(0.5)
        self.press("Escape")  # closes MainWindow
        try:
            code = game.wait(5)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, f"closing MainWindow ends the program with code 0 ({code})")


def play_two_rounds(player, begun):
    spoken = player.spoken
    game, ready = player.open_game(begun)
    if not ready:
        return game
    ear = player.ear

    # Round one: six digits by ear, the question, then the digits reversed.
    pressed = time.time()
    player.press("space", wait=False)
    heard = player.listen_to_round(pressed, 6, "round 1")
    if heard is None or not player.answer(heard[1], pressed) or len(heard[0]) != 6:
        return game
    digits = heard[0]
    for position in range(6, 0, -1):
        typed = time.time()
        player.press(digits[position - 1])
        if position > 1:
            ear.wait(said_as(spoken.right.format(position)), 3, typed,
                     f"{spoken.right.format(position)}")

    # Round two, begun with the answer box focused from the recall (disabled,
    # it leaves no control focused): the messages between the rounds, seven
    # digits by ear, each in its second, then a wrong answer.
    heard = player.listen_to_round(typed, 7, "round 2")
    ear.wait(said_as(spoken.round_done), 1, typed, f"{spoken.round_done} after the last digit")
    ear.wait(said_as(spoken.next_round), 1, typed, f"{spoken.next_round} after it")
    for text in [spoken.reverse] + [spoken.right.format(p) for p in range(6, 1, -1)] + [
            spoken.round_done, spoken.next_round]:
        said = [u for u in player.session.utterances(pressed) if said_as(text)(u.text)]
        check(len(said) == 1, f"{text} said once")
    if heard is None:
        return game
    typed = time.time()
    player.press(str((heard[1] + 1) % 10))
    ear.wait(said_as(spoken.wrong), 3, typed, f"{spoken.wrong} after a wrong answer")
    player.hear_score(typed, spoken.six_digit_verdict)
    player.close(game)
    return game


def play_one_round(player, begun):
    """The question and the texts around it: the digits are not watched."""
    spoken = player.spoken
    game, ready = player.open_game(begun)
    if not ready:
        return game
    pressed = time.time()
    player.press("space", wait=False)
    heard = player.listen_to_round(pressed, None, "round 1")
    if heard is None or not player.answer(heard[1], pressed):
        return game
    # The first digit to recall is the last one shown: one past it is wrong.
    digits, _ = heard
    typed = time.time()
    player.press(str((int(digits[-1]) + 1) % 10) if digits else "0")
    player.hear_score(typed, spoken.first_round_verdict)
    player.close(game)
    return game


def check_no_english_words(session, since):
    """Nothing of the game's texts said in English words: no punctuation
    named "colon", "bang", "question", "tilda". Orca's own words stay: the
    window's name Mnevola and its echo of keys, which ends with a space."""
    for said in session.utterances(since):
        if said.text.endswith(" "):
            continue
        words = set(re.findall(r"[A-Za-z]+", said.text)) - {"Mnevola"}
        check(not words,
              f"no English words in {said.text[:40]!r}" + (f": {words}" if words else ""))


def main():
    parser = argparse.ArgumentParser(description="Plays Mnevola by ear with Orca.")
    parser.add_argument("game")
    parser.add_argument("--language", choices=sorted(SPOKEN), default="en")
    parser.add_argument("--punctuation", choices=["none", "some", "most", "all"], default="most")
    parser.add_argument("--rounds", type=int, choices=[1, 2], default=2)
    args = parser.parse_args()
    try:
        with ScreenReaderSession(args.language, args.punctuation, voiced=True) as session:
            os.environ["DISPLAY"] = session.display
            player = Player(session, args.game, args.language)
            begun = time.time()
            try:
                play = play_two_rounds if args.rounds == 2 else play_one_round
                game = play(player, begun)
                if args.language == "zh":
                    check_no_english_words(session, begun)
                if game.poll() is None:
                    game.kill()
                return 1 if failures else 0
            finally:
                print_heard(session)
    except Unavailable as reason:
        print(f"SKIP: {reason}", flush=True)
        return SKIPPED


def print_heard(session):
    heard = session.utterances()
    if heard:
        print("What the player heard (seconds from the first utterance):")
    for said in heard:
        end = f"{said.end - heard[0].start:7.3f}" if said.end else "    cut"
        print(f"{said.start - heard[0].start:7.3f} {end}  {said.text}")


if __name__ == "__main__":
    sys.exit(main())
