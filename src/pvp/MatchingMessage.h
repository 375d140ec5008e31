#pragma once
// The matching screen's dialog texts for a failed request, by its HTTP status and reply code.
#include <string>

namespace PvP {

class APIBase;

class MatchingMessage {
 public:
  // Maintenance, a banned player, or the failure with its error text.
  static std::string ForUpload(const APIBase& api);
  // An app too old for matching, no such opponent, or the failure with its error text.
  static std::string ForMatch(const APIBase& api);
};

}  // namespace PvP
