#pragma once

// Start-up measurement: with the environment variable
// VORLEK_QUIT_AFTER_FIRST_PAINT set to anything but "" or "0", the program ends
// as soon as its first finished picture is on the screen, so that a benchmark
// can time the start-up from outside. Without the variable nothing changes.

// Whether the environment asks for the quit after the first paint.
bool QuitAfterFirstPaintRequested();

// Called after every paint that shows the finished window. The first call, when
// the quit is requested, ends the event loop with exit code 0 once the updates
// that paint scheduled have reached the screen; every other call does nothing.
void NoteFirstPaint();
