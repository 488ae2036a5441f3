#pragma once

// The program's life around the game: entry, start values, exit.

int programMain();
void allocateSequence();
void releaseSequence();
void onMainWindowCreated();
