#pragma once
#include "app/CommandLine.h"

// `vorlek --sweep`: opens the schema as "Openen" does (the same checks and
// refusals, numbers in the file with the system's decimal separator), sweeps
// Z_in over the band and writes it as CSV or Touchstone to standard output or
// to the file asked for (replaced in one step). Needs no display and creates
// no application object. A message that Open would show is a warning line on
// standard error; a refusal is one line there, nothing on standard output,
// and exit status 2. Gives the exit status.
int RunHeadlessSweep(const SweepRequest& request);
