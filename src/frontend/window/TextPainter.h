#pragma once
// Texts laid out and rendered with the Noto CJK font (Japanese and English alike), wrapped at a width,
// with their colour codes. A text is rendered once and kept while its owner keeps asking for it (and a
// few seconds after, so the labels of an animation's frames stay ready), so a steady screen renders none.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "frontend/window/RichText.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

class TextPainter {
 public:
  struct Block {
    SDL_Texture* texture = nullptr;  // none for an empty text or without a font
    int32_t width = 0;
    int32_t height = 0;
  };
  enum class LineAlign : int32_t { Left = 0, Center = 1, Right = 2 };

  explicit TextPainter(SDL_Renderer* renderer);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // The font file in use; empty when none was found (texts are then not drawn).
  const std::string& fontPath() const { return fontPath_; }
  // `owner` names the text across frames (its component). Lines wrap at `wrapWidth` pixels.
  Block Get(const void* owner, std::string_view text, int32_t pixelSize, eng::Color color, int32_t wrapWidth,
            LineAlign align, int32_t maxVisible = -1);
  // Frees the texts nobody asked for in the last kKeepFrames calls.
  void EndFrame();
  static constexpr int64_t kKeepFrames = 300;

 private:
  struct Entry {
    std::string text;
    int32_t pixelSize = 0;
    eng::Color color;
    int32_t wrapWidth = 0;
    LineAlign align = LineAlign::Left;
    int32_t maxVisible = -1;
    Block block;
    int64_t lastUsed = 0;
  };
  _TTF_Font* Font(int32_t pixelSize);
  Block Render(std::string_view text, int32_t pixelSize, eng::Color color, int32_t wrapWidth, LineAlign align,
               int32_t maxVisible);

  SDL_Renderer* renderer_;
  std::string fontPath_;
  std::map<int32_t, _TTF_Font*> fonts_;
  std::unordered_map<const void*, Entry> entries_;
  std::vector<RichGlyph> glyphs_;
  int64_t frame_ = 0;
};
