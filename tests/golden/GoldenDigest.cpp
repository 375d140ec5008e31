#include "golden/GoldenDigest.h"

#include <openssl/sha.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "savedata/BackupContainer.h"
#include "savedata/Crypto.h"
#include "savedata/GameDataManager.h"

namespace {

std::string Sha256Hex(const void* data, size_t size) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(static_cast<const unsigned char*>(data), size, digest);
  std::string hex;
  char byte[3];
  for (unsigned char c : digest) {
    std::snprintf(byte, sizeof byte, "%02x", c);
    hex += byte;
  }
  return hex;
}

void DescribeNode(const eng::GameObject& go, int depth, std::ostringstream& out) {
  out << std::string(2 * depth, ' ') << go.name() << (go.activeSelf() ? "" : " (inactive)") << " [";
  for (size_t i = 0; i < go.componentCount(); ++i) {
    const eng::ComponentType* type = go.GetComponentAt(i)->componentType();
    out << (i ? " " : "") << (type ? type->name : std::string("?"));
  }
  out << ']';
  if (const auto* text = go.GetComponent<eng::Text>(); text && !text->text().empty())
    out << " \"" << text->text() << '"';
  out << '\n';
  const eng::Transform* t = go.transform();
  for (int i = 0; i < t->childCount(); ++i) DescribeNode(*t->GetChild(i)->gameObject(), depth + 1, out);
}

void DescribeScene(const eng::SceneData& scene, const char* label, std::ostringstream& out) {
  out << label << scene.name << '\n';
  for (const auto& root : scene.roots) DescribeNode(*root, 1, out);
}

// A new game's id is drawn from the system's entropy: every id in the form of a GUID is digested as zeros.
// (Scanned by hand: std::regex trips GCC's uninitialised-use warning in the sanitizer build.)
bool IsGuidAt(const std::vector<uint8_t>& text, size_t at) {
  static constexpr char kShape[] = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  constexpr size_t kLength = sizeof kShape - 1;
  if (text.size() - at < kLength) return false;
  for (size_t i = 0; i < kLength; ++i) {
    const char c = static_cast<char>(text[at + i]);
    if (kShape[i] == '-' ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::vector<uint8_t> WithoutGameId(std::vector<uint8_t> plain) {
  constexpr size_t kLength = 36;
  for (size_t at = 0; at < plain.size(); ++at) {
    if (!IsGuidAt(plain, at)) continue;
    for (size_t i = 0; i < kLength; ++i)
      if (plain[at + i] != '-') plain[at + i] = '0';
    at += kLength - 1;
  }
  return plain;
}

std::string SaveFileDigest(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return "absent";
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto plain = Crypto::Decrypt(bytes);
  if (!plain) return "undecryptable";
  const std::vector<uint8_t> digested = path.filename() == "Daza.sd" ? WithoutGameId(*plain) : *plain;
  return Sha256Hex(digested.data(), digested.size());
}

}  // namespace

std::string GoldenDigest::SceneTree() {
  std::ostringstream out;
  eng::Engine* engine = eng::Engine::current();
  if (engine == nullptr) return "no engine\n";
  const eng::SceneSet& scenes = engine->scenes();
  for (const auto& scene : scenes.loaded()) {
    DescribeScene(*scene, scene.get() == scenes.active() ? "scene (active) " : "scene ", out);
  }
  if (const eng::SceneData* keep = scenes.persistent()) DescribeScene(*keep, "kept ", out);
  return out.str();
}

std::string GoldenDigest::Compute(const std::string& saveFolder) {
  std::ostringstream out;
  const std::string tree = SceneTree();
  out << "scene-tree " << Sha256Hex(tree.data(), tree.size()) << '\n';
  const eng::Random::State s = eng::Random::state();
  out << "random " << s.s0 << ' ' << s.s1 << ' ' << s.s2 << ' ' << s.s3 << '\n';
  for (const char* name : BackupContainer::FileNames) {
    out << "save " << name << ' ' << SaveFileDigest(std::filesystem::path(saveFolder) / name) << '\n';
  }
  // The backup container holds the save files as written, IVs and all: only whether it is there.
  const auto backup =
      std::filesystem::path(saveFolder) / std::filesystem::path(GameDataManager::zipDataPath()).filename();
  std::error_code ec;
  out << "save " << backup.filename().string() << ' ' << (std::filesystem::exists(backup, ec) ? "present" : "absent")
      << '\n';
  return out.str();
}
