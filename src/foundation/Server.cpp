/*
 * Picks the match-server host from the settings and remembers its index for the rest of the
 * process. GetCurrentHost goes through currentHostIndex, so the first caller of either makes the
 * choice and logs it.
 */
#include "foundation/Server.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/VarietyParam.h"

namespace Network {

namespace {

// The host index, chosen at the first use in the process.
eng::ProcessStatic<std::optional<int32_t>>& ChosenIndex() {
  static eng::ProcessStatic<std::optional<int32_t>> index;
  return index;
}

}  // namespace

std::string Server::Host::ToString() const {
  return "(" + name + ", " + baseUrl + ", " + (production ? "True" : "False") + ")";
}

int32_t Server::currentHostIndex() {
  auto& chosen = ChosenIndex().get();
  if (chosen) return *chosen;
  const std::vector<Host> hosts = VarietyParam::PvPServerHosts();
  // Stored before the search, so a failed one is remembered too and the warning is logged once.
  // With production flags false, true, true the index becomes 1.
  chosen = -1;
  for (size_t i = 0; i < hosts.size(); ++i) {
    if (!hosts[i].production) continue;
    chosen = static_cast<int32_t>(i);
    eng::Log::Info("Connecting server host: " + hosts[i].ToString());
    return *chosen;
  }
  eng::Log::Warning("No production host among the match-server hosts (setting PvPServerHosts)");
  return *chosen;
}

std::optional<Server::Host> Server::GetCurrentHost() {
  const int32_t index = currentHostIndex();
  const std::vector<Host> hosts = VarietyParam::PvPServerHosts();
  // The list is read afresh while the index stays fixed, so the index is checked against the
  // present length as well as for -1.
  if (index < 0 || static_cast<size_t>(index) >= hosts.size()) return std::nullopt;
  return hosts[static_cast<size_t>(index)];
}

}  // namespace Network
