// Preloaded (LD_PRELOAD) by the memory benchmark: around each Argon2id derivation of the save's
// key (libsodium's crypto_pwhash) it notes the time and the process's resident and peak
// resident memory, then sets the peak back to what is resident, so that the peak noted at the
// end, and before each later derivation, is that of everything else. It writes them to
// $SKYACRE_PEAK_LOG when the process ends, one line each (a derivation the game runs in a child
// process writes its own line as it ends, its peak counted as what both processes hold at once:
// the child's own pages at its peak and the game's resident memory as the derivation ends):
//   derivation START_NS END_NS RSS_BEFORE_KIB PEAK_BEFORE_KIB PEAK_DURING_KIB RSS_AFTER_KIB
//   end END_NS PEAK_KIB
// Times are CLOCK_MONOTONIC, comparable with the window benchmark's presents.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

long long now_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// A field of a process's status in KiB ("VmRSS", "VmHWM"); -1 when it cannot be read.
long long status_kib(const char* field, const char* status = "/proc/self/status") {
  std::FILE* f = std::fopen(status, "r");
  if (f == nullptr) return -1;
  char line[256];
  long long kib = -1;
  const std::size_t n = std::strlen(field);
  while (std::fgets(line, sizeof line, f) != nullptr)
    if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
      kib = std::atoll(line + n + 1);
      break;
    }
  std::fclose(f);
  return kib;
}

void reset_peak() {
  std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
  if (f == nullptr) return;
  std::fputs("5", f);
  std::fclose(f);
}

struct Derivation {
  long long start_ns, end_ns, rss_before, peak_before, peak_during, rss_after;
};

class Log final {
 public:
  Log() { derivations_.reserve(16); }
  ~Log() {
    const char* file = std::getenv("SKYACRE_PEAK_LOG");
    if (file == nullptr) return;
    std::FILE* out = std::fopen(file, "a");
    if (out == nullptr) return;
    for (const Derivation& d : derivations_) write(out, d);
    std::fprintf(out, "end %lld %lld\n", now_ns(), status_kib("VmHWM"));
    std::fclose(out);
  }
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;
  void note(const Derivation& d) {
    if (getpid() != pid_) {
      // A child of the game's ends with _exit: no destructor writes for it.
      Derivation both = d;
      const std::string game_status = "/proc/" + std::to_string(pid_) + "/status";
      both.peak_during = d.peak_during - d.rss_before + status_kib("VmRSS", game_status.c_str());
      if (const char* file = std::getenv("SKYACRE_PEAK_LOG"))
        if (std::FILE* out = std::fopen(file, "a")) {
          write(out, both);
          std::fclose(out);
        }
      return;
    }
    const std::lock_guard lock(mutex_);
    derivations_.push_back(d);
  }

 private:
  static void write(std::FILE* out, const Derivation& d) {
    std::fprintf(out, "derivation %lld %lld %lld %lld %lld %lld\n", d.start_ns, d.end_ns,
                 d.rss_before, d.peak_before, d.peak_during, d.rss_after);
  }

  const pid_t pid_ = getpid();
  std::mutex mutex_;
  std::vector<Derivation> derivations_;
};

Log& log() {
  static Log the_log;
  return the_log;
}

// Made when the library loads, so that a run with no derivation still writes its peak.
const bool log_made = (static_cast<void>(log()), true);

}  // namespace

extern "C" int crypto_pwhash(unsigned char* out, unsigned long long outlen, const char* passwd,
                             unsigned long long passwdlen, const unsigned char* salt,
                             unsigned long long opslimit, std::size_t memlimit, int alg) {
  using Real = int (*)(unsigned char*, unsigned long long, const char*, unsigned long long,
                       const unsigned char*, unsigned long long, std::size_t, int);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "crypto_pwhash"));
  Log& the_log = log();
  Derivation d{};
  d.start_ns = now_ns();
  d.rss_before = status_kib("VmRSS");
  d.peak_before = status_kib("VmHWM");
  const int result = real(out, outlen, passwd, passwdlen, salt, opslimit, memlimit, alg);
  d.peak_during = status_kib("VmHWM");
  d.rss_after = status_kib("VmRSS");
  d.end_ns = now_ns();
  reset_peak();
  the_log.note(d);
  return result;
}
