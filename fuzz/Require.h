#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

// A fuzz target's check: a broken promise ends the run, so the fuzzer keeps
// the input that broke it.
inline void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// The same, naming the text the promise was broken for.
inline void Require(bool condition, const char* what, const std::string& text) {
  if (condition) return;
  std::fprintf(stderr, "%s for text '%s'\n", what, text.c_str());
  std::abort();
}
