#pragma once
// What a MessagePack document may hold. The reader refuses a document past any of them before it
// allocates for it, and a writer given the same limits refuses to write one, so a document that one
// writes the other reads.
#include <cstddef>
#include <cstdint>

namespace eng::codec {

struct MsgPackLimits {
  size_t maxBytes = 16u << 20;
  uint32_t maxArray = 1u << 16;  // elements of one array
  uint32_t maxMap = 1u << 16;    // entries of one map
  uint32_t maxStr = 1u << 20;
  uint32_t maxBin = 1u << 20;
  uint32_t maxExt = 1u << 20;
  uint32_t maxDepth = 32;
  // The whole document: every value counts as one element (a map entry as two), and the bytes of all
  // texts, buffers and extensions together; both are what decoding builds.
  uint64_t maxElements = 1u << 20;
  uint64_t maxPayload = 16u << 20;
  // What the document's reader builds from it (see MsgPackNode::Build).
  uint64_t maxBuilt = 64u << 20;
  // Texts must be well-formed UTF-8. A writer replaces each ill-formed sequence by U+FFFD instead.
  bool utf8 = true;
};

}  // namespace eng::codec
