/*
 * Turns the running game's state into text that two runs can be compared by. Take first walks the
 * scenes into an indented tree, then adds the random generator's state, then goes through the save
 * files in the order of BackupContainer::FileNames. Each file is read and decrypted once; its
 * plain bytes are hashed for the digest and also decoded as MessagePack into readable lines for
 * the records. A file that is absent or cannot be decrypted becomes a line of its own rather than
 * an error. The describing functions share one output stream and call each other recursively, with
 * the depth setting the indent.
 */
#include "golden/GoldenDigest.h"

#include <openssl/sha.h>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>

#include "engine/codec/MsgPackDocument.h"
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
    // Two digits for each byte, with the leading zero kept (0x0a gives "0a"), so the result is 64
    // characters long. The third char of the buffer is for the terminator.
    std::snprintf(byte, sizeof byte, "%02x", c);
    hex += byte;
  }
  return hex;
}

// Writes a node before its children, two spaces deeper per level. Sibling order and component
// order are therefore part of the hash, and swapping two children changes it.
void DescribeNode(const eng::GameObject& go, int depth, std::ostringstream& out) {
  out << std::string(2 * depth, ' ') << go.name() << (go.activeSelf() ? "" : " (inactive)") << " [";
  for (size_t i = 0; i < go.componentCount(); ++i) {
    const eng::ComponentType* type = go.GetComponentAt(i)->componentType();
    out << (i ? " " : "") << (type ? type->name : std::string("?"));
  }
  out << ']';
  // The text is written unescaped, so a line break in it spreads the node over several lines.
  // Texts of inactive nodes are included.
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
  // sizeof counts the terminating zero as well: 37 - 1 = 36.
  constexpr size_t kLength = sizeof kShape - 1;
  // The subtraction is unsigned, so `at` must not lie beyond the end; the caller's loop sees to
  // that. With 40 bytes and `at` 5, 35 are left and the answer is no.
  if (text.size() - at < kLength) return false;
  for (size_t i = 0; i < kLength; ++i) {
    const char c = static_cast<char>(text[at + i]);
    // The cast to unsigned char is required: isxdigit is undefined for the negative values that
    // bytes from 0x80 up can take as plain char.
    if (kShape[i] == '-' ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::vector<uint8_t> WithoutGameId(std::vector<uint8_t> plain) {
  constexpr size_t kLength = 36;
  for (size_t at = 0; at < plain.size(); ++at) {
    if (!IsGuidAt(plain, at)) continue;
    // Overwrites in place and keeps the dashes, so the length stays the same and the MessagePack
    // around the id still decodes.
    for (size_t i = 0; i < kLength; ++i)
      if (plain[at + i] != '-') plain[at + i] = '0';
    // Moves to the id's last character; the loop's own increment then steps past it, 35 + 1 = 36.
    at += kLength - 1;
  }
  return plain;
}

std::string SceneTree() {
  std::ostringstream out;
  eng::Engine* engine = eng::Engine::current();
  // Take can be called with no game running, as when only save files are compared, so this too
  // yields a fixed text.
  if (engine == nullptr) return "no engine\n";
  const eng::SceneSet& scenes = engine->scenes();
  for (const auto& scene : scenes.loaded()) {
    DescribeScene(*scene, scene.get() == scenes.active() ? "scene (active) " : "scene ", out);
  }
  if (const eng::SceneData* keep = scenes.persistent()) DescribeScene(*keep, "kept ", out);
  return out.str();
}

// A save file's decrypted document, or why there is none.
struct SaveFile {
  // Exactly one of the two is set: the document, or the word that stands in the digest in its
  // place.
  std::optional<std::vector<uint8_t>> plain;
  const char* missing = nullptr;
};

SaveFile ReadSaveFile(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code overload does not throw; a path that cannot be examined counts as absent.
  if (!std::filesystem::exists(path, ec)) return {std::nullopt, "absent"};
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto plain = Crypto::Decrypt(bytes);
  if (!plain) return {std::nullopt, "undecryptable"};
  // Only this file has its ids zeroed. A GUID in any other save file goes into the hash as it is.
  return {path.filename() == "Daza.sd" ? WithoutGameId(std::move(*plain)) : std::move(*plain), nullptr};
}

// The shortest text that reads back as the same value; a record's floats are mostly single precision.
std::string Number(double value) {
  char text[32];
  const float single = static_cast<float>(value);
  // A float 0.1 widened to double is 0.10000000149011612; it survives the trip through float and
  // so prints as "0.1". A double 0.1 does not survive it and takes the second branch, which also
  // prints "0.1", so the records can look alike where the hashes differ.
  const auto end = static_cast<double>(single) == value ? std::to_chars(text, text + sizeof text, single).ptr
                                                        : std::to_chars(text, text + sizeof text, value).ptr;
  // to_chars writes no terminator, so the string is built from the end pointer it returns.
  return std::string(text, end);
}

std::string Hex(std::span<const uint8_t> bytes) {
  std::string hex;
  char byte[3];
  for (uint8_t b : bytes) {
    std::snprintf(byte, sizeof byte, "%02x", b);
    hex += byte;
  }
  return hex;
}

// Declared ahead because DescribeEntry and KeyText call it, and it calls both of them.
void DescribeValue(const eng::codec::MsgPackNode& node, int depth, std::ostringstream& out);

// A scalar on the line of its key; a map or array below it, one entry a line.
void DescribeEntry(const std::string& key, const eng::codec::MsgPackNode& value, int depth, std::ostringstream& out) {
  using Type = eng::codec::MsgPackNode::Type;
  out << std::string(2 * depth, ' ') << key;
  // Empty containers do not count as nested, so they stay on the key's line as "{}" or "[]".
  const bool nested =
      (value.type() == Type::Map && value.MapSize() > 0) || (value.type() == Type::Array && value.ArraySize() > 0);
  if (nested) {
    out << '\n';
    DescribeValue(value, depth + 1, out);
    return;
  }
  out << ' ';
  DescribeValue(value, depth, out);
  out << '\n';
}

std::string KeyText(const eng::codec::MsgPackNode& key) {
  using Type = eng::codec::MsgPackNode::Type;
  // String keys are written without quotes, so the key "3" and the integer key 3 both appear as
  // "3:".
  if (key.type() == Type::Str) return std::string(key.AsStr()) + ':';
  std::ostringstream out;
  DescribeValue(key, 0, out);
  return out.str() + ':';
}

// A scalar or an empty container is written without a line break, which DescribeEntry adds.
// Entries of a filled one end their own lines and use `depth` as given, already raised by the
// caller.
void DescribeValue(const eng::codec::MsgPackNode& node, int depth, std::ostringstream& out) {
  using Type = eng::codec::MsgPackNode::Type;
  switch (node.type()) {
    case Type::Nil: out << "nil"; break;
    case Type::Bool: out << (node.AsBool() ? "true" : "false"); break;
    // An integer that does not fit int64_t makes AsInt throw; it is then printed as a real and may
    // be rounded.
    case Type::Int: try { out << node.AsInt(INT64_MIN, INT64_MAX);
      } catch (const eng::codec::MsgPackError&) {
        out << Number(node.AsReal());
      }
      break;
    case Type::Float: out << Number(node.AsReal()); break;
    case Type::Str: out << '"' << node.AsStr() << '"'; break;
    case Type::Bin: out << "bin " << Hex(node.AsBin()); break;
    // The content is not shown, so a change inside an extension value appears in the hash but not
    // in the records.
    case Type::Ext: out << "ext"; break;
    case Type::Map:
      if (node.MapSize() == 0) out << "{}";
      for (uint32_t i = 0; i < node.MapSize(); ++i)
        DescribeEntry(KeyText(node.MapKey(i)), node.MapValue(i), depth, out);
      break;
    case Type::Array:
      if (node.ArraySize() == 0) out << "[]";
      for (uint32_t i = 0; i < node.ArraySize(); ++i)
        DescribeEntry('[' + std::to_string(i) + ']', node.ArrayAt(i), depth, out);
      break;
  }
}

std::string DescribeRecord(const std::vector<uint8_t>& plain) {
  std::ostringstream out;
  try {
    const auto document = eng::codec::MsgPackDocument::Decode(plain);
    // The root has an empty key because Take has just written the file name on this line. The
    // bytes 81 a1 61 01 after "Daza.sd" give a line break and then "  a: 1".
    DescribeEntry("", document.root(), 0, out);
  } catch (const eng::codec::MsgPackError& e) {
    out << " not a record: " << e.what() << '\n';
  }
  return out.str();
}

}  // namespace

GoldenDigest::Taken GoldenDigest::Take(const std::string& saveFolder, bool withGameRecord) {
  Taken taken;
  taken.sceneTree = SceneTree();
  std::ostringstream digest, records;
  digest << "scene-tree " << Sha256Hex(taken.sceneTree.data(), taken.sceneTree.size()) << '\n';
  const eng::Random::State s = eng::Random::state();
  digest << "random " << s.s0 << ' ' << s.s1 << ' ' << s.s2 << ' ' << s.s3 << '\n';
  for (const char* name : BackupContainer::FileNames) {
    // A skipped file leaves no line at all, unlike one that is absent. The string_view makes this
    // a comparison of characters, not of pointers.
    if (!withGameRecord && std::string_view(name) == "Daza.sd") continue;
    const SaveFile file = ReadSaveFile(std::filesystem::path(saveFolder) / name);
    if (!file.plain) {
      digest << "save " << name << ' ' << file.missing << '\n';
      records << name << ' ' << file.missing << '\n';
      continue;
    }
    // The hash covers the plain bytes, not the text below, so a value encoded differently changes
    // the digest even if it reads the same.
    digest << "save " << name << ' ' << Sha256Hex(file.plain->data(), file.plain->size()) << '\n';
    records << name << DescribeRecord(*file.plain);
  }
  // The backup container holds the save files as written, IVs and all: only whether it is there.
  const auto backup =
      std::filesystem::path(saveFolder) / std::filesystem::path(GameDataManager::zipDataPath()).filename();
  // Only the file name of zipDataPath is used, so the check looks in `saveFolder` and no folder
  // gets into the digest.
  std::error_code ec;
  digest << "save " << backup.filename().string() << ' ' << (std::filesystem::exists(backup, ec) ? "present" : "absent")
         << '\n';
  taken.digest = digest.str();
  taken.records = records.str();
  return taken;
}
