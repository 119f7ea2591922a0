#include "app/ConsoleText.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// The name of the locale's encoding, empty where the locale says nothing of
// its own: the plain C locale calls its encoding ASCII.
std::string LocaleEncoding() {
  const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return {};
  std::string name = ::nl_langinfo_l(CODESET, locale);
  ::freelocale(locale);
  if (name == "ANSI_X3.4-1968" || name == "ASCII" || name == "UTF-8") return {};
  return name;
}

// The UTF-8 bytes in the encoding named; nothing where iconv knows no such
// encoding.
std::optional<std::string> Converted(const QByteArray& utf8, const std::string& encoding) {
  const iconv_t converter = ::iconv_open((encoding + "//TRANSLIT").c_str(), "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string result;
  std::vector<char> in(utf8.begin(), utf8.end());
  char* from = in.data();
  std::size_t left = in.size();
  char buffer[256];
  while (left > 0) {
    char* to = buffer;
    std::size_t room = sizeof buffer;
    const std::size_t done = ::iconv(converter, &from, &left, &to, &room);
    result.append(buffer, static_cast<std::size_t>(to - buffer));
    if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // A character that cannot be written even as a near one.
      result += '?';
      const auto lead = static_cast<unsigned char>(*from);
      std::size_t skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      skip = std::min(skip, left);
      from += skip;
      left -= skip;
    }
  }
  char* to = buffer;
  std::size_t room = sizeof buffer;
  ::iconv(converter, nullptr, nullptr, &to, &room);
  result.append(buffer, static_cast<std::size_t>(to - buffer));
  ::iconv_close(converter);
  return result;
}

}  // namespace

std::string ForConsole(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  const std::string encoding = LocaleEncoding();
  if (!encoding.empty())
    if (auto converted = Converted(utf8, encoding)) return *converted;
  return utf8.toStdString();
}

std::string ForConsoleFromLatin1(const std::string& text) {
  return ForConsole(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

std::string OnOneLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      line += escape;
    } else {
      line += c;
    }
  }
  return line;
}
