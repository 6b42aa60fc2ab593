#pragma once
// Where the program's state lives, and how the layers are connected.
//
// State that lasts between calls is one record per layer, declared in the layer's header with
// its start values and reset by assigning a fresh one (resetEveryLayer does all of them). The
// folder named with a record owns it: only its code writes the record (assigns it or a member,
// increments one, calls a mutating member, binds a non-const reference or pointer to it); every
// other folder reads it, or changes it through the owner's functions.
//   record settings               settings          the working configuration
//   record screen                 screenState       the window stack and the keys read ahead
//   record storage                storageState      catalogue, loaded word list, puzzle numbers
//   record generator              generatorState    the puzzle grid, candidates, placement sets
//   record platform/files         sweptDirectories  directories this run has written in
//   record platform/print_channel printingModuleState  the printing module once loaded, kept
//                                                  over resets
//   record platform/keys          keyboard          the pending scan code and the idle state
//   record platform/random        generator         the random generator
//   record platform/screen        textScreen        screen memory, region, cursor and colours
//   record platform/screen        presentation      the screen as last shown on the display
//
// Folders that still write a record of another folder, each named here; the ownership test
// (scripts/check-record-owners.py) fails on any other write:
//   writer config                 settings          the configuration dialogs
//   writer play                   settings          the game's colours
//   writer screen                 settings          the frame's colours
//   writer shell                  settings          start-up's drive and path
//   writer storage                settings          the settings file, drive and path
//
// A hook is a pointer to a function or to an interface that a layer calls without knowing who
// answers, each with a working default. There are two kinds, and no other mutable object of
// static storage:
// - seams between layers: a plain function pointer, or an installed interface where a layer
//   needs several answers (the generator's hooks); each starts as the program's own answer, or
//   does nothing until connectLayers below puts in the one that reaches a layer above (a run
//   without a terminal, tests and benchmarks put in their own);
// - services: the platform reaches the host (terminal, files, printer, clock) and takes its
//   random draws through an installed interface with a real side, installed by default, and a
//   fake side that a test installs.
//   hook config              openMainScreen    redraws the title window and the main menu
//   hook generator           installed         progress line, word files, data-loss warning,
//                                              lock: the program's own or a test's
//   hook generator           programHooks      the program's own, installed by default
//   hook shell               batchHooks        the generator's hooks of a run without a
//                                              terminal: a data loss said on standard error
//   hook storage             answerDiskError   who answers a disk error; runs without a
//                                              terminal answer on standard error
//   hook storage             endIfSignalledWhileWaiting  a wait for the data lock ends on a signal
//   hook platform/files      installed         the data files: the host's or a test's fake
//   hook platform/files      hostFiles         the host's own data files, installed by default
//   hook platform/files      installedWriteSteps  before each step of an atomic write: the host's,
//                                                 or a test's that fails one
//   hook platform/files      hostWriteSteps    the host's write steps, which stop nothing
//   hook platform/keys       installed         the keyboard: terminal, headless or fake
//   hook platform/print_job  installed         the printer: its channel or a test's fake
//   hook platform/random     installed         the clock: the system's or a test's
//   hook platform/random     systemClock       the system's clock, installed by default
//   hook platform/random     installedDraws    the random draws: the seeded generator's or a
//                                              test's script
//   hook platform/random     seededDraws       the seeded generator's draws, installed by default
//   hook platform/screen     installed         the display: terminal, headless or fake
//
// A signal handler may touch only plain flags of its own, so these stand alone:
//   signal platform/keys     endingSignal      the signal that ends the program, once caught
//   signal platform/terminal terminalHeld      whether the terminal is to be given back
//   signal platform/terminal wakeUpPipe        wakes a wait for input when a signal arrives
//   signal platform/terminal resumedAfterStop  the terminal is to be set up again after a stop
//   signal platform/terminal stopReset         the reset written at a stop, and curses' handler
//
// A handler put in once for the whole process is marked by a constant set at its first use; a
// reset must not put it in twice, so these stand outside the records:
//   once   platform/terminal giveTerminalBackAtExit()::registered
//   once   platform/print_module releaseCachesAtExit()::registered
//
// The static-state test reads these lines and fails on any other writable object of static
// storage in the layers' libraries.

// Puts in the hooks that reach a layer above: the shell's main screen and the terminal's end on a
// signal.
void connectLayers();
