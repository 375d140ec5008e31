#pragma once
// What the golden run compares: one line per part of the game's state, each free of addresses, real
// time and paths, so the same run gives the same lines on any machine and build. Beside the digest, the
// scene tree and the records it hashes, as text, so that a regenerated digest comes with a readable diff.
#include <string>

class GoldenDigest {
 public:
  struct Taken {
    // "scene-tree <sha256>", "random <s0> <s1> <s2> <s3>", then "save <file> <sha256>" per save file.
    std::string digest;
    // The loaded scenes and the kept-alive one: every node in tree order with its active flag, its
    // component types and the texts it shows.
    std::string sceneTree;
    // Each digested save file's decrypted record, one member per line.
    std::string records;
  };

  // The game's state now, with the save files in `saveFolder`. A save file is digested decrypted (its IV
  // is drawn fresh on every write); the game record is left out unless `withGameRecord`.
  static Taken Take(const std::string& saveFolder, bool withGameRecord = true);
};
