#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>

// An X server of the benchmark's own: Xvfb on a display number that the server
// picks itself among the free ones, so that runs beside other X servers never
// collide. It dies with the benchmark, even when the benchmark is killed.
class XvfbServer {
 public:
  XvfbServer() = default;
  ~XvfbServer() { Stop(); }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // Starts Xvfb with one screen of width x height pixels at 24 bits and waits
  // at most `timeout` until it is ready for clients. On failure `error` says why.
  bool Start(int width, int height, std::chrono::milliseconds timeout, std::string& error);

  // The display name, ":N", once started.
  const std::string& Display() const { return display_; }

  // Asks the server to end, and kills it when it has not within a few seconds.
  void Stop();

 private:
  pid_t pid_ = -1;
  std::string display_;
};
