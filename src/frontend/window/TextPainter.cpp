/*
 * Draws texts into textures with SDL_ttf and keeps them between frames. Get looks up the owner's
 * entry and calls Render only when something about the text has changed; Render parses the colour
 * tags, wraps the characters into lines and blits runs of one colour onto a surface. EndFrame must
 * be called once a frame, as it counts the frames by which unused entries are dropped. The cache
 * owns the textures, and they belong to the renderer, so this object has to go before the renderer
 * does.
 */
#include "frontend/window/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/sys/Utf.h"

namespace {

// Noto Sans CJK covers Japanese and Latin; DejaVu keeps English readable where it is missing.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
// Together with the lower limit of 1 this also bounds the number of open fonts, one for each size
// in use.
constexpr int32_t kMaxPixelSize = 256;

Uint8 Channel(float v) {
  // Rounds to the nearest step: 0.5 becomes 128.
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// A half-open range of `glyphs_` with the sum of its advances in pixels. The space or line feed a
// line was broken at belongs to no line.
struct Line {
  size_t begin;
  size_t end;
  int32_t width;
};

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {
  if (TTF_Init() != 0) {
    eng::Log::Warning(std::string("Texts are not drawn: the font library did not start: ") + TTF_GetError());
    return;
  }
  for (const char* file : kFontFiles) {
    std::error_code ec;
    // With an error code a path that cannot be examined counts as missing instead of throwing.
    if (std::filesystem::is_regular_file(file, ec)) {
      fontPath_ = file;
      return;
    }
  }
  eng::Log::Warning("Texts are not drawn: no font found (install fonts-noto-cjk)");
}

TextPainter::~TextPainter() {
  for (auto& [owner, entry] : entries_) {
    if (entry.block.texture != nullptr) SDL_DestroyTexture(entry.block.texture);
  }
  // Fonts must be closed while the library is still running.
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (TTF_WasInit() > 0) TTF_Quit();
}

TTF_Font* TextPainter::Font(int32_t pixelSize) {
  if (fontPath_.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFontIndex(fontPath_.c_str(), pixelSize, 0);
  if (font == nullptr) eng::Log::Warning("Cannot open the font " + fontPath_ + ": " + TTF_GetError());
  // A failed open is stored as null, so each size is tried and warned about once.
  fonts_[pixelSize] = font;
  return font;
}

// The returned texture stays the cache's: it is destroyed when the same owner asks for something
// different, or by EndFrame after going unused. Callers should ask again each frame and not keep
// the block.
TextPainter::Block TextPainter::Get(const void* owner, std::string_view text, int32_t pixelSize, eng::Color color,
                                    int32_t wrapWidth, LineAlign align, int32_t maxVisible) {
  color.a = 1.f;  // alpha is the caller's, applied when drawn
  Entry& entry = entries_[owner];
  entry.lastUsed = frame_;
  // All inputs are compared, so a new object at a freed owner's address does not get the old text.
  // An entry without a texture, such as one for an empty text, does not match and goes through
  // Render again.
  if (entry.block.texture != nullptr && entry.text == text && entry.pixelSize == pixelSize && entry.color == color &&
      entry.wrapWidth == wrapWidth && entry.align == align && entry.maxVisible == maxVisible) {
    return entry.block;
  }
  if (entry.block.texture != nullptr) SDL_DestroyTexture(entry.block.texture);
  entry.text.assign(text);
  entry.pixelSize = pixelSize;
  entry.color = color;
  entry.wrapWidth = wrapWidth;
  entry.align = align;
  entry.maxVisible = maxVisible;
  entry.block = Render(text, pixelSize, color, wrapWidth, align, maxVisible);
  return entry.block;
}

void TextPainter::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry used in the frame just ended has an age of 1 here.
    if (frame_ - it->second.lastUsed <= kKeepFrames) {
      ++it;
      continue;
    }
    if (it->second.block.texture != nullptr) SDL_DestroyTexture(it->second.block.texture);
    it = entries_.erase(it);
  }
}

TextPainter::Block TextPainter::Render(std::string_view text, int32_t pixelSize, eng::Color color, int32_t wrapWidth,
                                       LineAlign align, int32_t maxVisible) {
  TTF_Font* font = Font(pixelSize);
  if (font == nullptr || text.empty()) return {};
  RichText::Parse(text, color, maxVisible, glyphs_);
  std::vector<int32_t> advances(glyphs_.size(), 0);
  for (size_t i = 0; i < glyphs_.size(); ++i) {
    int advance = 0;
    const char32_t c = glyphs_[i].codePoint;
    // A line feed, or a character whose metrics cannot be read, keeps an advance of 0.
    if (c != U'\n' && TTF_GlyphMetrics32(font, c, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
      advances[i] = advance;
    }
  }
  // Greedy wrapping: at the last space of a line when it has one, else between any two characters
  // (Japanese has no spaces).
  std::vector<Line> lines;
  size_t begin = 0;
  size_t lastSpace = SIZE_MAX;
  int32_t width = 0;
  for (size_t i = 0; i < glyphs_.size(); ++i) {
    const char32_t c = glyphs_[i].codePoint;
    if (c == U'\n') {
      lines.push_back({begin, i, width});
      begin = i + 1;
      width = 0;
      lastSpace = SIZE_MAX;
      continue;
    }
    // The last condition lets a character wider than the limit stand alone on its line; otherwise
    // empty lines would be pushed.
    if (wrapWidth > 0 && width + advances[i] > wrapWidth && i > begin) {
      // A space that opens the line is no place to break, as it would leave an empty line.
      const bool atSpace = lastSpace != SIZE_MAX && lastSpace > begin;
      const size_t end = atSpace ? lastSpace : i;
      int32_t kept = 0;
      // With advances of 10 and a limit of 50, "ab cdef" overflows at "e": the line "ab" keeps 20,
      // the space is dropped, and the new line starts at "c" with 20 already counted for "cd".
      for (size_t k = begin; k < end; ++k) kept += advances[k];
      lines.push_back({begin, end, kept});
      begin = atSpace ? lastSpace + 1 : i;
      width = 0;
      for (size_t k = begin; k < i; ++k) width += advances[k];
      lastSpace = SIZE_MAX;
    }
    if (c == U' ') lastSpace = i;
    width += advances[i];
  }
  // Runs even for an empty rest, so there is at least one line and a closing line feed adds an
  // empty one.
  lines.push_back({begin, glyphs_.size(), width});

  // Starts at 1 because a surface needs some width even when no character is visible.
  int32_t blockWidth = 1;
  for (const Line& line : lines) blockWidth = std::max(blockWidth, line.width);
  const int32_t lineSkip = std::max(1, TTF_FontLineSkip(font));
  const int32_t blockHeight = lineSkip * static_cast<int32_t>(lines.size());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, blockWidth, blockHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return {};
  SDL_FillRect(surface, nullptr, 0);
  std::string run;
  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    // Aligned within the widest line, not within `wrapWidth`: in a block of 100, a line of 40
    // starts at 0, 30 or 60.
    int32_t x = align == LineAlign::Left     ? 0
                : align == LineAlign::Center ? (blockWidth - line.width) / 2
                                             : blockWidth - line.width;
    const int32_t y = static_cast<int32_t>(l) * lineSkip;
    for (size_t k = line.begin; k < line.end;) {
      const eng::Color runColor = glyphs_[k].color;
      run.clear();
      size_t next = k;
      // Collects neighbours of one colour, since each SDL_ttf call draws in a single colour.
      for (; next < line.end && glyphs_[next].color == runColor; ++next) {
        eng::sys::Utf::AppendUtf8(run, glyphs_[next].codePoint);
      }
      const SDL_Color c{Channel(runColor.r), Channel(runColor.g), Channel(runColor.b), Channel(runColor.a)};
      if (SDL_Surface* part = TTF_RenderUTF8_Blended(font, run.c_str(), c)) {
        // Copies the pixels with their alpha. Blending onto the transparent surface would darken
        // the smoothed edges, which are blended again when the texture is drawn.
        SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
        SDL_Rect at{x, y, part->w, part->h};
        SDL_BlitSurface(part, nullptr, surface, &at);
        // Advances by the surface's own width, because SDL writes the clipped rectangle back into
        // `at`.
        x += part->w;
        SDL_FreeSurface(part);
      }
      k = next;
    }
  }
  Block block{SDL_CreateTextureFromSurface(renderer_, surface), blockWidth, blockHeight};
  SDL_FreeSurface(surface);
  return block;
}
