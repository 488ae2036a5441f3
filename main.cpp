#include "game/ProgramLife.h"
#include "platform/startup/Platform.h"

int main(int, char** argv) {
    return platform::runPlatform(argv[0], programMain);
}
