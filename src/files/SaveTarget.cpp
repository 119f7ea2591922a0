#include "files/SaveTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace {

// As many links in a row as the kernel itself follows before it calls it a loop.
constexpr int kMaxLinks = 40;

// The text of a link, or nothing when it cannot be read.
std::optional<std::string> LinkText(const std::string& link) {
  std::string text(PATH_MAX, '\0');
  const ssize_t n = ::readlink(link.c_str(), text.data(), text.size());
  if (n < 0 || static_cast<std::size_t>(n) >= text.size()) return std::nullopt;
  text.resize(static_cast<std::size_t>(n));
  return text;
}

// A link's target as a path: a relative one lies in the link's own folder.
std::string Resolve(const std::string& link, const std::string& target) {
  if (target.empty() || target.front() == '/') return target;
  const std::size_t slash = link.rfind('/');
  return slash == std::string::npos ? target : link.substr(0, slash + 1) + target;
}

}  // namespace

std::optional<std::string> SaveTarget(const std::string& path) {
  std::string current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat st;
    if (::lstat(current.c_str(), &st) != 0) {
      // A folder on the way that loops cannot be written through either; any
      // other failure is the write's to report.
      if (errno == ELOOP) return std::nullopt;
      return current;
    }
    if (!S_ISLNK(st.st_mode)) return current;
    // A link that cannot be read cannot be followed; writing over it would
    // replace the link.
    const std::optional<std::string> target = LinkText(current);
    if (!target) return std::nullopt;
    current = Resolve(current, *target);
  }
  return std::nullopt;
}
