// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the game from outside, beside its baselines, under the X server
// named by $DISPLAY, and prints the table. bench/run.sh builds everything,
// starts the server and runs this; `--quick` makes a short run that only
// shows that the benchmark works.

#include "driver/GameSession.h"
#include "driver/ResultTable.h"
#include "driver/RoundMeasures.h"
#include "driver/StallWatch.h"
#include "driver/StartUp.h"

#include <sched.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <string_view>

namespace {

// Counts for one run: timed starts per program, idle starts for memory, rounds whose processor
// time is measured, clicks, the digit count the scripted player climbs to, the repeats passed to
// climb, and whether the busy poll climbs too.
struct Plan {
    int starts;
    int memoryStarts;
    int costedRounds;
    int clicks;
    int climbTo;
    int repeats;
    bool climbBaseline;
};

// Fields in declaration order; the quick plan passes zero repeats and skips the busy poll's climb.
constexpr Plan kFullPlan{25, 5, 7, 20, 20, 6, true};
constexpr Plan kQuickPlan{3, 1, 1, 5, 7, 0, false};
// Only a round with exactly this many digit onsets yields a drift figure.
constexpr std::size_t kLongRound = 20;
// A long round's drift is taken when the machine stalled this long at most
// while its label changed: stalls only lengthen the drift, so it then bounds
// the game's own from above and from below within this much.
constexpr double kDriftStallAllowance = 5;

// Every program and output file is looked up in the driver's own folder.
struct Programs {
    std::string xlibWindow;
    std::string qtLabel;
    std::string game;
    std::string answerSheetGame;
    std::string busyPollGame;
    std::string log;
    std::string timeline;
};

Programs programsBeside(const std::filesystem::path& driver) {
    const std::filesystem::path folder = driver.parent_path();
    return {folder / "xlib_window",         folder / "qt_label",
            folder / "mnevola" / "mnevola", folder / "mnevola_answer_sheet",
            folder / "mnevola_busy_poll",   folder / "programs.log",
            folder / "timeline.csv"};
}

// Progress goes to standard error, leaving standard output to the table.
void say(std::string_view what) {
    std::cerr << what << std::endl;
}

// The benchmark reads each event the moment it arrives, whatever else the
// machine runs; the programs it starts keep the ordinary policy. Without the
// privilege for it the figures carry a little more of the machine's noise.
void readEventsPromptly() {
    sched_param priority{};
    priority.sched_priority = 10;
    // SCHED_RESET_ON_FORK is what returns the started programs to the ordinary policy; the
    // priority of 10 only has to rank above normal tasks.
    if (sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &priority) != 0) {
        say("note: without real-time priority the timings carry the machine's noise");
    }
}

// What one design of the wait showed, as measured.
struct Observed {
    std::vector<CostedRound> costedRounds;
    std::vector<RoundDisplay> rounds;
    std::vector<Span> keyLatencies;
    std::vector<Span> clickLatencies;
};

// The figures of the table, from what was measured while the machine ran.
class Figures {
  public:
    // Only a reference is kept, so the StallWatch must outlive the Figures.
    explicit Figures(const StallWatch& stalls) : stalls_(stalls) {}

    std::vector<double> cpuPercent;
    std::vector<double> medianOverrun;
    std::vector<double> shortestOverrun;
    std::vector<double> longestOverrun;
    std::vector<double> longRoundDrift;
    std::vector<double> keyLatency;
    std::vector<double> clickLatency;

    void add(const Observed& observed) {
        for (const CostedRound& costed : observed.costedRounds) {
            addCost(costed);
        }
        for (const RoundDisplay& round : observed.rounds) {
            addRound(round);
        }
        addLatencies(observed.keyLatencies, keyLatency);
        addLatencies(observed.clickLatencies, clickLatency);
    }

    // Each span passed through here is counted in measured() and, if a stall fell in it, in
    // setAside(), so calling it for start-ups adds them to this object's tallies.
    std::vector<double> keptMilliseconds(const std::vector<Span>& spans) {
        std::vector<double> milliseconds;
        for (const Span& span : spans) {
            if (kept(span)) {
                milliseconds.push_back(span.milliseconds());
            }
        }
        return milliseconds;
    }

    int setAside() const { return setAside_; }
    int measured() const { return measured_; }

  private:
    // Has side effects: every call counts one span, and each stalled span counts as set aside.
    bool kept(const Span& span) {
        ++measured_;
        if (stalls_.stalledDuring(span)) {
            ++setAside_;
            return false;
        }
        return true;
    }

    // The share of one core over the time the machine ran: a stall of the
    // whole machine stops the game's clock of work as much as the wall's.
    void addCost(const CostedRound& costed) {
        // A round measured at 1000 ms with 100 ms of stall and 9 ms of processor time gives 100 *
        // 9 / 900 = 1 %.
        const double ran =
            costed.measured.milliseconds() - stalls_.stalledMilliseconds(costed.measured);
        cpuPercent.push_back(100 * costed.cpuMilliseconds / ran);
    }

    // An interval counts when the machine ran through both its changes; a
    // long round's drift when it ran through the first and the last and
    // hardly stalled at the others.
    void addRound(const RoundDisplay& round) {
        // The digit onsets followed by the question's, so n digits give n + 1 changes and n
        // intervals; any change may be missing.
        std::vector<std::optional<TimePoint>> changes = round.digitOnsets;
        changes.push_back(round.questionOnset);
        // steady[i] is read for the i-th change, and every moment is counted by kept whether or
        // not its interval is used.
        const std::vector<Span> moments = changeMoments(round);
        std::vector<bool> steady;
        for (const Span& moment : moments) {
            steady.push_back(kept(moment));
        }
        std::vector<double> overruns;
        // Each interval is the time between neighbouring changes minus kDigitMilliseconds; an
        // interval of kDigitMilliseconds + 3 ms gives +3.
        for (std::size_t index = 0; index + 1 < changes.size(); ++index) {
            if (changes[index] && changes[index + 1] && steady[index] && steady[index + 1]) {
                overruns.push_back(millisecondsBetween(*changes[index], *changes[index + 1]) -
                                   kDigitMilliseconds);
            }
        }
        // spreadOf throws on no values, so a round without one whole steady interval adds nothing.
        if (!overruns.empty()) {
            const Spread spread = spreadOf(overruns);
            medianOverrun.push_back(spread.median);
            shortestOverrun.push_back(spread.lowest);
            longestOverrun.push_back(spread.highest);
        }
        // Drift needs exactly kLongRound digits with the last onset seen; the question's change is
        // left out of both the drift and its stall sum.
        const std::size_t last = kLongRound - 1;
        if (round.digitOnsets.size() != kLongRound || !round.digitOnsets[last]) {
            return;
        }
        double stalled = 0;
        for (std::size_t index = 0; index <= last; ++index) {
            stalled += stalls_.stalledMilliseconds(moments[index]);
        }
        if (steady.front() && steady[last] && stalled <= kDriftStallAllowance) {
            // First onset at 0 and last at 19012 ms with a digit of 1000 ms gives 19012 - 19 *
            // 1000 = +12.
            longRoundDrift.push_back(
                millisecondsBetween(*round.digitOnsets.front(), *round.digitOnsets[last]) -
                last * kDigitMilliseconds);
        }
    }

    void addLatencies(const std::vector<Span>& spans, std::vector<double>& into) {
        const std::vector<double> milliseconds = keptMilliseconds(spans);
        into.insert(into.end(), milliseconds.begin(), milliseconds.end());
    }

    const StallWatch& stalls_;
    int setAside_ = 0;
    int measured_ = 0;
};

void measureRounds(XSession& screen, const std::string& program, const Plan& plan,
                   const Programs& programs, Observed& observed) {
    // One session serves every costed round and then the clicks, so the clicks follow the rounds
    // in the same program.
    GameSession game(screen, program, false, programs.log);
    for (int round = 0; round < plan.costedRounds; ++round) {
        observed.costedRounds.push_back(costedRound(game));
        observed.rounds.push_back(observed.costedRounds.back().display);
    }
    observed.clickLatencies = clickLatencies(game, plan.clicks);
}

void measureClimb(XSession& screen, const std::string& program, const Plan& plan,
                  const Programs& programs, Observed& observed) {
    GameSession game(screen, program, true, programs.log);
    // The climb's rounds are appended after those measureRounds stored, and its key latencies
    // replace any already held.
    Climb climbed = climb(game, plan.climbTo, plan.repeats);
    observed.keyLatencies = std::move(climbed.keyLatencies);
    observed.rounds.insert(observed.rounds.end(), climbed.rounds.begin(), climbed.rounds.end());
}

// Every label change and every stall of the run, for whoever wants to see
// what a figure came from; in ms on the monotonic clock, as the kernel's own
// tracers stamp events (`perf sched record -k mono`).
void writeTimeline(const std::string& path,
                   const std::vector<std::pair<std::string, const Observed*>>& designs,
                   const std::vector<Span>& stalls) {
    // Change rows leave "to" empty; stall rows leave program, round and change empty. Every time
    // counts from the clock's epoch, so rows can be compared with each other. Round numbers
    // restart for each design.
    std::ofstream timeline(path);
    timeline << std::fixed << std::setprecision(3) << "what,program,round,change,from,to\n";
    for (const auto& [name, observed] : designs) {
        for (std::size_t round = 0; round < observed->rounds.size(); ++round) {
            const RoundDisplay& display = observed->rounds[round];
            // The index one past the last digit stands for the question's onset.
            for (std::size_t change = 0; change <= display.digitOnsets.size(); ++change) {
                const std::optional<TimePoint> onset = change < display.digitOnsets.size()
                                                           ? display.digitOnsets[change]
                                                           : display.questionOnset;
                if (onset) {
                    timeline << "change," << name << ',' << round << ',' << change << ','
                             << millisecondsBetween(TimePoint{}, *onset) << ",\n";
                }
            }
        }
    }
    for (const Span& stall : stalls) {
        timeline << "stall,,,," << millisecondsBetween(TimePoint{}, stall.from) << ','
                 << millisecondsBetween(TimePoint{}, stall.to) << '\n';
    }
}

// Turns an empty list into no figure, which the verdicts report as not judged rather than letting
// spreadOf throw.
std::optional<Spread> spreadIfAny(const std::vector<double>& values) {
    if (values.empty()) {
        return std::nullopt;
    }
    return spreadOf(values);
}

Verdict verdict(const std::optional<Spread>& figure, bool (*met)(const Spread&)) {
    if (!figure) {
        return Verdict::NotJudged;
    }
    return met(*figure) ? Verdict::Met : Verdict::Missed;
}

// Compares medians: a start-up of 120 ms against Qt's 100 ms with a limit of 1.25 is met, since
// 120 <= 125.
Verdict ratioVerdict(const std::optional<Spread>& figure, const std::optional<Spread>& floor,
                     double limit) {
    if (!figure || !floor) {
        return Verdict::NotJudged;
    }
    return figure->median <= limit * floor->median ? Verdict::Met : Verdict::Missed;
}

// at() throws std::out_of_range when a program has no entry; main catches it and exits with 2. The
// keys "game", "qt" and "xlib" exist whenever the plan has at least one start and one memory
// start.
ResultTable tableOf(const std::map<std::string, std::vector<double>>& startUp,
                    const std::map<std::string, std::vector<double>>& memory, const Figures& game,
                    const Figures& busyPoll) {
    ResultTable table;
    const auto cpu = spreadIfAny(game.cpuPercent);
    table.add({"CPU, 6-digit display + question (% of a core)", cpu,
               spreadIfAny(busyPoll.cpuPercent), "busy poll", 2, "median <= 0.5",
               verdict(cpu, [](const Spread& s) { return s.median <= 0.5; })});
    const auto median = spreadIfAny(game.medianOverrun);
    table.add({"digit interval - 1000 ms, round's median (ms)", median,
               spreadIfAny(busyPoll.medianOverrun), "busy poll", 1, "median <= +2",
               verdict(median, [](const Spread& s) { return s.median <= 2; })});
    const auto shortest = spreadIfAny(game.shortestOverrun);
    table.add({"digit interval - 1000 ms, round's shortest (ms)", shortest,
               spreadIfAny(busyPoll.shortestOverrun), "busy poll", 1, "none below 0",
               verdict(shortest, [](const Spread& s) { return s.lowest >= 0; })});
    const auto longest = spreadIfAny(game.longestOverrun);
    table.add({"digit interval - 1000 ms, round's longest (ms)", longest,
               spreadIfAny(busyPoll.longestOverrun), "busy poll", 1, "none above +15",
               verdict(longest, [](const Spread& s) { return s.highest <= 15; })});
    const auto drift = spreadIfAny(game.longRoundDrift);
    table.add({"20-digit round, last onset - first - 19000 (ms)", drift,
               spreadIfAny(busyPoll.longRoundDrift), "busy poll", 1, "all within +-40",
               verdict(drift, [](const Spread& s) { return s.lowest >= -40 && s.highest <= 40; })});
    const auto start = spreadIfAny(startUp.at("game"));
    const auto qtStart = spreadIfAny(startUp.at("qt"));
    table.add({"start-up, exec to first window painted (ms)", start, qtStart, "Qt label", 1,
               "ratio <= 1.25", ratioVerdict(start, qtStart, 1.25)});
    // Shown only to place the game beside the bare Xlib floor; no target is attached to it.
    table.add({"start-up beside the bare X floor (ms)", start, spreadIfAny(startUp.at("xlib")),
               "Xlib window", 1, "", Verdict::NotJudged});
    const auto peak = spreadIfAny(memory.at("game"));
    const auto qtPeak = spreadIfAny(memory.at("qt"));
    table.add({"peak RSS, idle after start-up (MiB)", peak, qtPeak, "Qt label", 1, "ratio <= 1.2",
               ratioVerdict(peak, qtPeak, 1.2)});
    const auto key = spreadIfAny(game.keyLatency);
    table.add({"key in answer box -> label repaint (ms)", key, spreadIfAny(busyPoll.keyLatency),
               "busy poll", 2, "median <= 5",
               verdict(key, [](const Spread& s) { return s.median <= 5; })});
    const auto click = spreadIfAny(game.clickLatency);
    table.add({"click on start during a wait -> label repaint (ms)", click,
               spreadIfAny(busyPoll.clickLatency), "busy poll", 2, "median <= 5",
               verdict(click, [](const Spread& s) { return s.median <= 5; })});
    return table;
}

} // namespace

int main(int argc, char** argv) {
    // Only the first argument is looked at; any other is ignored.
    const bool quick = argc > 1 && std::string_view(argv[1]) == "--quick";
    const Plan& plan = quick ? kQuickPlan : kFullPlan;
    // Resolving /proc/self/exe finds the driver's real path, so the programs are found beside it
    // whatever the working directory is.
    const Programs programs = programsBeside(std::filesystem::canonical("/proc/self/exe"));
    readEventsPromptly();
    // A program that dies while the benchmark writes to it is reported, not
    // the end of the benchmark.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        XSession screen;
        const StallWatch stalls;
        // The run's start, against which the share of stalled time is taken at the end.
        const TimePoint origin = Clock::now();
        std::map<std::string, std::vector<Span>> startUps;
        std::map<std::string, std::vector<double>> memory;
        const std::vector<std::pair<std::string, std::string>> starters{
            {"xlib", programs.xlibWindow}, {"qt", programs.qtLabel}, {"game", programs.game}};
        say("start-up: " + std::to_string(plan.starts) + " starts of each program, interleaved");
        // One start each first, so that every program starts from warm caches.
        for (int start = -1; start < plan.starts; ++start) {
            for (const auto& [name, program] : starters) {
                const Span span = startUp(screen, program, programs.log);
                if (start >= 0) {
                    startUps[name].push_back(span);
                }
            }
        }
        say("memory: " + std::to_string(plan.memoryStarts) + " idle starts of each program");
        for (int start = 0; start < plan.memoryStarts; ++start) {
            memory["qt"].push_back(
                idlePeakMebibytes(screen, programs.qtLabel, false, programs.log));
            memory["game"].push_back(idlePeakMebibytes(screen, programs.game, true, programs.log));
        }
        Observed game;
        Observed busyPoll;
        say("rounds: processor time, digit timing and clicks, the game and the busy poll");
        // The game is measured before the busy poll; the climb runs a separate answer-sheet build
        // of the game.
        measureRounds(screen, programs.game, plan, programs, game);
        measureRounds(screen, programs.busyPollGame, plan, programs, busyPoll);
        say("scripted player: the game up to " + std::to_string(plan.climbTo) + " digits");
        measureClimb(screen, programs.answerSheetGame, plan, programs, game);
        if (plan.climbBaseline) {
            say("scripted player: the busy poll up to " + std::to_string(plan.climbTo) + " digits");
            measureClimb(screen, programs.busyPollGame, plan, programs, busyPoll);
        }
        // Figures are made only after every measurement, so the stall record covers every span
        // they judge.
        Figures gameFigures(stalls);
        gameFigures.add(game);
        Figures busyPollFigures(stalls);
        busyPollFigures.add(busyPoll);
        std::map<std::string, std::vector<double>> startUpFigures;
        for (const auto& [name, spans] : startUps) {
            // Start-ups are filtered through the game's Figures, so their spans count in its
            // measured and set-aside tallies.
            startUpFigures[name] = gameFigures.keptMilliseconds(spans);
        }
        writeTimeline(programs.timeline, {{"mnevola", &game}, {"busy poll", &busyPoll}},
                      stalls.stalls());
        const ResultTable table = tableOf(startUpFigures, memory, gameFigures, busyPollFigures);
        std::cout << "Each figure: median (lowest..highest) over n runs.\n\n";
        table.print();
        const std::vector<Span> stallSpans = stalls.stalls();
        std::cout << "\nThe machine itself stalled " << stallSpans.size()
                  << " times (a 1 ms sleep woke more than 0.5 ms late)";
        if (!stallSpans.empty()) {
            std::vector<double> lengths;
            for (const Span& stall : stallSpans) {
                lengths.push_back(stall.milliseconds());
            }
            const Span run{origin, Clock::now()};
            // std::fixed and the precision stay set for everything printed afterwards.
            std::cout << std::fixed << std::setprecision(1) << ", the longest "
                      << spreadOf(lengths).highest << " ms, "
                      << 100 * stalls.stalledMilliseconds(run) / run.milliseconds()
                      << " % of the run in all; the "
                      << gameFigures.setAside() + busyPollFigures.setAside() << " of "
                      << gameFigures.measured() + busyPollFigures.measured()
                      << " measured spans and label changes that a stall fell in are left out";
        }
        std::cout << ".\n";
        if (quick) {
            std::cout << "A quick run: its figures are too few to judge the targets by.\n";
            // A quick run exits with 0 whatever its verdicts.
            return 0;
        }
        const std::vector<std::string> missed = table.missed();
        for (const std::string& metric : missed) {
            std::cout << "Missed: " << metric << "\n";
        }
        // Exit codes: 0 when every target is met or not judged, 1 when any is missed, and 2 when
        // an exception ends the run.
        return missed.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << std::endl;
        return 2;
    }
}
