#include "foundation/LstringExtension.h"

std::vector<std::string> LstringExtension::Split(const MasterData::Lstring& text, char separator) {
  std::vector<std::string> parts;
  const std::string& s = text.current;
  for (size_t start = 0;;) {
    const size_t at = s.find(separator, start);
    parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}
