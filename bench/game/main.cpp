// The program's own entry, for the benchmark's builds of the game.

#include "game/ProgramLife.h"
#include "platform/Platform.h"

int main(int, char** argv) {
    return platform::runPlatform(argv[0], programMain);
}
