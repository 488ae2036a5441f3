// Measures the game from outside, beside its baselines, under the X server
// named by $DISPLAY, and prints the table. bench/run.sh builds everything,
// starts the server and runs this; `--quick` makes a short run that only
// shows that the benchmark works.

#include "driver/GameSession.h"
#include "driver/ResultTable.h"
#include "driver/RoundMeasures.h"
#include "driver/StartUp.h"

#include <sched.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string_view>

namespace {

struct Plan {
    int starts;
    int memoryStarts;
    int costedRounds;
    int clicks;
    int climbTo;
    int repeats;
    bool climbBaseline;
};

constexpr Plan kFullPlan{25, 5, 7, 20, 20, 3, true};
constexpr Plan kQuickPlan{3, 1, 1, 3, 7, 0, false};

struct Programs {
    std::string xlibWindow;
    std::string qtLabel;
    std::string game;
    std::string answerSheetGame;
    std::string busyPollGame;
    std::string log;
};

Programs programsBeside(const std::filesystem::path& driver) {
    const std::filesystem::path folder = driver.parent_path();
    return {folder / "xlib_window",         folder / "qt_label",
            folder / "mnevola" / "mnevola", folder / "mnevola_answer_sheet",
            folder / "mnevola_busy_poll",   folder / "programs.log"};
}

void say(std::string_view what) {
    std::cerr << what << std::endl;
}

// The benchmark reads each event the moment it arrives, whatever else the
// machine runs; the programs it starts keep the ordinary policy. Without the
// privilege for it the figures carry a little more of the machine's noise.
void readEventsPromptly() {
    sched_param priority{};
    priority.sched_priority = 10;
    if (sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &priority) != 0) {
        say("note: without real-time priority the timings carry the machine's noise");
    }
}

// What one design of the wait showed over all its rounds.
struct WaitFigures {
    std::vector<double> cpuPercent;
    std::vector<double> medianOverrun;
    std::vector<double> shortestOverrun;
    std::vector<double> longestOverrun;
    std::vector<double> drift20;
    std::vector<double> keyLatency;
    std::vector<double> clickLatency;

    void addRound(const RoundDisplay& round) {
        const std::vector<double> overruns = digitOverruns(round);
        medianOverrun.push_back(medianOf(overruns));
        shortestOverrun.push_back(spreadOf(overruns).lowest);
        longestOverrun.push_back(spreadOf(overruns).highest);
        if (const std::optional<double> drift = displayDrift(round);
            drift && round.digitOnsets.size() == 20) {
            drift20.push_back(*drift);
        }
    }
};

void measureRounds(XSession& screen, const std::string& program, const Plan& plan,
                   const Programs& programs, WaitFigures& figures) {
    GameSession game(screen, program, false, programs.log);
    for (int round = 0; round < plan.costedRounds; ++round) {
        const CostedRound costed = costedRound(game);
        figures.cpuPercent.push_back(costed.cpuPercent);
        figures.addRound(costed.display);
    }
    figures.clickLatency = clickLatencies(game, plan.clicks).milliseconds;
}

void measureClimb(XSession& screen, const std::string& program, const Plan& plan,
                  const Programs& programs, WaitFigures& figures) {
    GameSession game(screen, program, true, programs.log);
    const Climb climbed = climb(game, plan.climbTo, plan.repeats);
    figures.keyLatency = climbed.keyLatencies;
    for (const RoundDisplay& round : climbed.rounds) {
        figures.addRound(round);
    }
}

std::optional<Spread> spreadIfAny(const std::vector<double>& values) {
    if (values.empty()) {
        return std::nullopt;
    }
    return spreadOf(values);
}

ResultTable tableOf(const std::map<std::string, std::vector<double>>& startUp,
                    const std::map<std::string, std::vector<double>>& memory,
                    const WaitFigures& game, const WaitFigures& busyPoll) {
    ResultTable table;
    const Spread cpu = spreadOf(game.cpuPercent);
    table.add({"CPU, 6-digit display + question (% of a core)", cpu, spreadOf(busyPoll.cpuPercent),
               "busy poll", 2, "median <= 0.5", cpu.median <= 0.5});
    const Spread median = spreadOf(game.medianOverrun);
    table.add({"digit interval - 1000 ms, round's median (ms)", median,
               spreadOf(busyPoll.medianOverrun), "busy poll", 1, "median <= +2",
               median.median <= 2});
    const Spread shortest = spreadOf(game.shortestOverrun);
    table.add({"digit interval - 1000 ms, round's shortest (ms)", shortest,
               spreadOf(busyPoll.shortestOverrun), "busy poll", 1, "none below 0",
               shortest.lowest >= 0});
    const Spread longest = spreadOf(game.longestOverrun);
    table.add({"digit interval - 1000 ms, round's longest (ms)", longest,
               spreadOf(busyPoll.longestOverrun), "busy poll", 1, "none above +15",
               longest.highest <= 15});
    if (!game.drift20.empty()) {
        const Spread drift = spreadOf(game.drift20);
        table.add({"20-digit round, last onset - first - 19000 (ms)", drift,
                   spreadIfAny(busyPoll.drift20), "busy poll", 1, "all within +-40",
                   drift.lowest >= -40 && drift.highest <= 40});
    }
    const Spread start = spreadOf(startUp.at("game"));
    const Spread qtStart = spreadOf(startUp.at("qt"));
    table.add({"start-up, exec to first window painted (ms)", start, qtStart, "Qt label", 1,
               "ratio <= 1.25", start.median <= 1.25 * qtStart.median});
    table.add({"start-up beside the bare X floor (ms)", start, spreadOf(startUp.at("xlib")),
               "Xlib window", 1, "", true});
    const Spread peak = spreadOf(memory.at("game"));
    const Spread qtPeak = spreadOf(memory.at("qt"));
    table.add({"peak RSS, idle after start-up (MiB)", peak, qtPeak, "Qt label", 1, "ratio <= 1.2",
               peak.median <= 1.2 * qtPeak.median});
    const Spread key = spreadOf(game.keyLatency);
    table.add({"key in answer box -> label repaint (ms)", key, spreadIfAny(busyPoll.keyLatency),
               "busy poll", 2, "median <= 5", key.median <= 5});
    const Spread click = spreadOf(game.clickLatency);
    table.add({"click on start during a wait -> label repaint (ms)", click,
               spreadOf(busyPoll.clickLatency), "busy poll", 2, "median <= 5", click.median <= 5});
    return table;
}

} // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::string_view(argv[1]) == "--quick";
    const Plan& plan = quick ? kQuickPlan : kFullPlan;
    const Programs programs = programsBeside(std::filesystem::canonical("/proc/self/exe"));
    readEventsPromptly();
    try {
        XSession screen;
        std::map<std::string, std::vector<double>> startUp;
        std::map<std::string, std::vector<double>> memory;
        const std::vector<std::pair<std::string, std::string>> starters{
            {"xlib", programs.xlibWindow}, {"qt", programs.qtLabel}, {"game", programs.game}};
        say("start-up: " + std::to_string(plan.starts) + " starts of each program, interleaved");
        // One start each first, so that every program starts from warm caches.
        for (int start = -1; start < plan.starts; ++start) {
            for (const auto& [name, program] : starters) {
                const double milliseconds = startUpMilliseconds(screen, program, programs.log);
                if (start >= 0) {
                    startUp[name].push_back(milliseconds);
                }
            }
        }
        say("memory: " + std::to_string(plan.memoryStarts) + " idle starts of each program");
        for (int start = 0; start < plan.memoryStarts; ++start) {
            memory["qt"].push_back(
                idlePeakMebibytes(screen, programs.qtLabel, false, programs.log));
            memory["game"].push_back(idlePeakMebibytes(screen, programs.game, true, programs.log));
        }
        WaitFigures game;
        WaitFigures busyPoll;
        say("rounds: processor time, digit timing and clicks, the game and the busy poll");
        measureRounds(screen, programs.game, plan, programs, game);
        measureRounds(screen, programs.busyPollGame, plan, programs, busyPoll);
        say("scripted player: the game up to " + std::to_string(plan.climbTo) + " digits");
        measureClimb(screen, programs.answerSheetGame, plan, programs, game);
        if (plan.climbBaseline) {
            say("scripted player: the busy poll up to " + std::to_string(plan.climbTo) + " digits");
            measureClimb(screen, programs.busyPollGame, plan, programs, busyPoll);
        }
        const ResultTable table = tableOf(startUp, memory, game, busyPoll);
        std::cout << "Each figure: median (lowest..highest) over n runs.\n\n";
        table.print();
        const std::vector<std::string> missed = table.missed();
        if (quick) {
            std::cout << "\nA quick run: its figures are too few to judge the targets by.\n";
            return 0;
        }
        for (const std::string& metric : missed) {
            std::cout << "Missed: " << metric << "\n";
        }
        return missed.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << std::endl;
        return 2;
    }
}
