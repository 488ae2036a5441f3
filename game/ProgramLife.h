// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's life around the game: entry, start values, exit.

void programMain();
// What programMain does before its event loop: the platform started, the
// sequence allocated and its release registered, MainWindow loaded (its
// created event first opens the rules window and waits for it to close).
void startProgram();
void allocateSequence();
void releaseSequence();
void onMainWindowCreated();
