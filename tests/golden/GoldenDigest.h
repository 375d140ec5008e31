#pragma once
// What the golden run compares: one line per part of the game's state, each free of addresses, real
// time and paths, so the same run gives the same lines on any machine and build.
#include <string>

class GoldenDigest {
 public:
  // The loaded scenes and the kept-alive one: every node in tree order with its active flag, its
  // component types and the texts it shows.
  static std::string SceneTree();
  // "scene-tree <sha256>", "random <s0> <s1> <s2> <s3>", then "save <file> <sha256>" per save file in
  // `saveFolder`. A save file is digested decrypted: its IV is drawn fresh on every write.
  static std::string Compute(const std::string& saveFolder);
};
