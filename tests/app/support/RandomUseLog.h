#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

// What a random-use run plays: the seed of its generator and the number of
// actions, from VORLEK_RANDOM_SEED and VORLEK_RANDOM_ACTIONS when set.
struct RandomUseSettings {
  unsigned seed = 0;
  int actions = 0;
  std::string problem;  // a variable that is set but holds no number

  static RandomUseSettings FromEnvironment(unsigned defaultSeed, int defaultActions) {
    RandomUseSettings s;
    s.seed = defaultSeed;
    s.actions = defaultActions;
    unsigned long long value = 0;
    if (Read("VORLEK_RANDOM_SEED", value, s.problem)) s.seed = static_cast<unsigned>(value);
    if (Read("VORLEK_RANDOM_ACTIONS", value, s.problem)) s.actions = static_cast<int>(value);
    return s;
  }

 private:
  static bool Read(const char* name, unsigned long long& value, std::string& problem) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    if (*end != '\0' || value > 0x7FFFFFFFull) {
      problem += std::string(name) + "='" + text + "' is no number below 2^31; ";
      return false;
    }
    return true;
  }
};

// The last actions of a run with everything the program asked and was told
// meanwhile, so that a failure shows what led to it.
class ActionLog {
 public:
  explicit ActionLog(std::size_t keep) : keep_(keep) {}

  void Begin(int action, const std::string& what) {
    entries_.push_back("#" + std::to_string(action) + " " + what);
    if (entries_.size() > keep_) entries_.pop_front();
  }
  // Adds to the entry of the action being played.
  void Note(const std::string& what) {
    if (!entries_.empty()) entries_.back() += " | " + what;
  }

  std::string Tail() const {
    std::string out;
    for (const std::string& e : entries_) out += "  " + e + "\n";
    return out;
  }

 private:
  std::size_t keep_;
  std::deque<std::string> entries_;
};

// Ends the run when one action does not come to an end: a hang inside the
// program would otherwise only meet the test driver's timeout, without the
// seed and the action that would replay it.
class Watchdog {
 public:
  Watchdog(unsigned seed, std::chrono::seconds limit)
      : seed_(seed), limit_(limit), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void Begin(int action, const std::string& what) {
    std::lock_guard<std::mutex> lock(mutex_);
    action_ = action;
    what_ = what;
    started_ = std::chrono::steady_clock::now();
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
      wake_.wait_for(lock, std::chrono::seconds(1));
      if (stop_ || action_ == 0 || std::chrono::steady_clock::now() - started_ < limit_) continue;
      std::fprintf(stderr,
                   "random use: action #%d has not ended after %lld s: %s\n"
                   "replay with VORLEK_RANDOM_SEED=%u VORLEK_RANDOM_ACTIONS=%d\n",
                   action_, static_cast<long long>(limit_.count()), what_.c_str(), seed_, action_);
      std::fflush(stderr);
      std::abort();
    }
  }

  const unsigned seed_;
  const std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  int action_ = 0;
  std::string what_;
  std::chrono::steady_clock::time_point started_;
  std::thread thread_;  // last: it starts once everything above exists
};
