// Which text stands where on the canvas: every text drawn, less the cells
// that later texts, boxes and pictures painted over. The pixels cannot tell
// a text from a picture of one; this layer is what a screen reader reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lotto {

// A run of character cells with its top-left corner at (x, y).
struct CanvasText {
  int x = 0;
  int y = 0;
  std::string text;  // code page 1252, blanks and all

  bool operator==(const CanvasText&) const = default;
};

class TextLayer {
 public:
  TextLayer(int width, int height);

  // A text drawn at (x, y) takes the cells whose middle it covers and
  // stands there, unless it is blanks only; its cells off the area are dropped.
  void draw(int x, int y, std::string_view text);
  // The pixels x1..x2, y1..y2 inclusive were painted over by a box or a
  // picture. A text it covers in part keeps the whole words that show: what
  // shows of a word it cuts is not read.
  void erase(int x1, int y1, int x2, int y2);
  // The cells of texts whose middle lies in x1..x2, y1..y2, relative to (x1, y1).
  std::vector<CanvasText> copy(int x1, int y1, int x2, int y2) const;
  // A picture of width x height with these texts was put at (x, y).
  void paste(int x, int y, int width, int height, const std::vector<CanvasText>& texts);

  // Every text standing, top to bottom, then left to right.
  std::vector<CanvasText> texts() const;
  // Grows with every change, so a reader looks again only when it moved.
  std::uint64_t generation() const { return generation_; }

 private:
  // Texts are kept by the band of cell rows their top lies in, so that a
  // change looks only at the texts of its own bands.
  std::size_t band(int y) const;
  // What covers cells: a text, whose cells are read as they stand, or a
  // surface (a box or a picture) laid over the texts.
  enum class Cover { Text, Surface };
  // Cuts the cells whose middle lies in the rectangle out of the texts, but
  // for the text `kept` at (x1, y1); true if any.
  bool cut(int x1, int y1, int x2, int y2, std::string_view kept, Cover cover);

  int width_;
  int height_;
  std::vector<std::vector<CanvasText>> bands_;
  std::uint64_t generation_ = 0;
};

}  // namespace lotto
