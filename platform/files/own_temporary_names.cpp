/*
 * Builds and takes apart the names of files in the making. OwnFileName joins the cut name, the
 * kind's infix, the process ID and a random suffix; ParseOwnFileName undoes this from the end
 * backwards, since the name in front may itself hold dots, dashes or digits. Both use the same
 * infixes, suffix length and alphabet, which must stay in step.
 */
#include "platform/files/own_temporary_names.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <random>

namespace {

constexpr size_t kSuffixLength = 6;
constexpr size_t kMaxName = 200;
constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string_view Infix(TOwnFileKind kind) { return kind == TOwnFileKind::Temporary ? ".tmp-" : ".commit-"; }

std::string RandomSuffix() {
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  // The process ID is mixed in because a forked child inherits both seed and counter.
  std::minstd_rand rng(seed ^ (static_cast<unsigned>(getpid()) << 8) ^ counter++);
  std::string suffix(kSuffixLength, '0');
  for (char& c : suffix) c = kDigits[rng() % kDigits.size()];
  return suffix;
}

}  // namespace

std::optional<pid_t> ParseProcessId(std::string_view text) {
  // INT32_MAX, 2147483647, has ten digits, so longer texts are refused at once; ten digits can
  // still exceed it, hence the range check below.
  if (text.empty() || text.size() > 10 || text.front() == '0') return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0 || value > INT32_MAX)
    return std::nullopt;
  return static_cast<pid_t>(value);
}

std::string_view OwnFileNamePart(std::string_view name) { return name.substr(0, kMaxName); }

std::string OwnFileName(TOwnFileKind kind, std::string_view name) {
  std::string result = ".";
  result.append(OwnFileNamePart(name)).append(Infix(kind)).append(std::to_string(getpid()));
  return result.append("-").append(RandomSuffix());
}

std::optional<TOwnFileName> ParseOwnFileName(std::string_view fileName) {
  if (fileName.size() < 1 + kSuffixLength || fileName.front() != '.') return std::nullopt;
  const std::string_view suffix = fileName.substr(fileName.size() - kSuffixLength);
  if (suffix.find_first_not_of(kDigits) != std::string_view::npos) return std::nullopt;
  const std::string_view rest = fileName.substr(1, fileName.size() - 1 - kSuffixLength);
  if (rest.empty() || rest.back() != '-') return std::nullopt;
  // For ".a.tmp-12-abc123" rest is "a.tmp-12-"; the search skips the last dash and the digits, so
  // pidStart is 6 and named becomes "a.tmp-".
  const size_t pidStart = rest.find_last_not_of("0123456789", rest.size() - 2) + 1;
  const std::optional<pid_t> pid = ParseProcessId(rest.substr(pidStart, rest.size() - 1 - pidStart));
  if (!pid) return std::nullopt;
  const std::string_view named = rest.substr(0, pidStart);
  for (TOwnFileKind kind : {TOwnFileKind::Temporary, TOwnFileKind::CommitMarker}) {
    const std::string_view infix = Infix(kind);
    // Strictly longer, so that an infix with no name before it is refused.
    if (named.size() > infix.size() && named.ends_with(infix)) {
      return TOwnFileName{kind, std::string(named.substr(0, named.size() - infix.size())), *pid};
    }
  }
  return std::nullopt;
}

// Signal 0 delivers nothing and only tests for the process; EPERM means it exists but may not be
// signalled.
bool ProcessAlive(pid_t pid) { return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM); }
