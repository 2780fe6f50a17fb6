#include "platform/text_layer.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/font.h"

namespace lotto {
namespace {

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }
int ceilDiv(int a, int b) { return -floorDiv(-a, b); }

// A cell stands as long as its middle pixel shows it: texts placed a pixel
// row into each other, or a box along their edge, leave them readable.
constexpr int kMiddleX = kCellWidth / 2;
constexpr int kMiddleY = kCellHeight / 2;

// The cells first..last of a text whose middles lie in x1..x2, y1..y2;
// first > last when there are none.
std::pair<int, int> coveredCells(const CanvasText& text, int x1, int y1, int x2, int y2) {
  const int lastMiddle = text.x + static_cast<int>(text.text.size() - 1) * kCellWidth + kMiddleX;
  if (text.y + kMiddleY < y1 || text.y + kMiddleY > y2 || text.x + kMiddleX > x2 || lastMiddle < x1) return {1, 0};
  return {std::max(0, ceilDiv(x1 - text.x - kMiddleX, kCellWidth)),
          std::min(static_cast<int>(text.text.size()) - 1, floorDiv(x2 - text.x - kMiddleX, kCellWidth))};
}

// A surface hides all of a word it cuts: what shows of it would read as
// another word ("4%" of "14%"). The cell at which the readable rest of the
// text begins when a surface covers the cell before `from` ...
std::size_t afterCutWord(const std::string& text, std::size_t from) {
  if (from >= text.size() || text[from - 1] == ' ' || text[from] == ' ') return from;
  return std::min(text.find(' ', from), text.size());
}

// ... and the cell before which it ends when one covers the cell at `end`.
std::size_t beforeCutWord(const std::string& text, std::size_t end) {
  if (end == 0 || text[end - 1] == ' ' || text[end] == ' ') return end;
  const std::size_t blank = text.rfind(' ', end - 1);
  return blank == std::string::npos ? 0 : blank + 1;
}

}  // namespace

TextLayer::TextLayer(int width, int height)
    : width_(width), height_(height), bands_(static_cast<std::size_t>((height + kCellHeight - 1) / kCellHeight)) {}

std::size_t TextLayer::band(int y) const {
  return static_cast<std::size_t>(std::clamp(y, 0, height_ - 1) / kCellHeight);
}

void TextLayer::draw(int x, int y, std::string_view text) {
  if (y <= -kCellHeight || y >= height_ || x >= width_) return;
  // Cells wholly left of the area are not seen; the canvas stops drawing at
  // the first cell that starts right of it.
  const auto first = static_cast<std::size_t>(x < 0 ? -x / kCellWidth : 0);
  const auto end = std::min(text.size(), static_cast<std::size_t>(ceilDiv(width_ - x, kCellWidth)));
  if (first >= end) return;
  text = text.substr(first, end - first);
  x += static_cast<int>(first) * kCellWidth;

  // The same text drawn again at its place stays as it stood.
  std::vector<CanvasText>& home = bands_[band(y)];
  const bool stoodThere = std::any_of(home.begin(), home.end(), [&](const CanvasText& standing) {
    return standing.x == x && standing.y == y && standing.text == text;
  });
  const bool cutAny = cut(x, y, x + static_cast<int>(text.size()) * kCellWidth - 1, y + kCellHeight - 1,
                          stoodThere ? text : std::string_view{}, Cover::Text);
  const bool added = !stoodThere && !blank(text);
  if (added) home.push_back({x, y, std::string(text)});
  if (cutAny || added) ++generation_;
}

void TextLayer::erase(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (cut(x1, y1, x2, y2, {}, Cover::Surface)) ++generation_;
}

bool TextLayer::cut(int x1, int y1, int x2, int y2, std::string_view kept, Cover cover) {
  bool cutAny = false;
  for (std::size_t b = band(y1 - kMiddleY); b <= band(y2 - kMiddleY); ++b) {
    std::vector<CanvasText>& texts = bands_[b];
    for (std::size_t i = 0; i < texts.size();) {
      CanvasText& text = texts[i];
      const auto [first, last] = coveredCells(text, x1, y1, x2, y2);
      if (first > last || (text.x == x1 && text.y == y1 && text.text == kept)) {
        ++i;
        continue;
      }
      cutAny = true;
      // What is left of the text on either side stands on as texts of their own.
      const auto end = static_cast<std::size_t>(first);
      const auto from = static_cast<std::size_t>(last) + 1;
      const std::size_t rightFrom = cover == Cover::Surface ? afterCutWord(text.text, from) : from;
      CanvasText right{text.x + static_cast<int>(rightFrom) * kCellWidth, text.y, text.text.substr(rightFrom)};
      text.text.resize(cover == Cover::Surface ? beforeCutWord(text.text, end) : end);
      if (blank(text.text)) {
        std::swap(text, texts.back());
        texts.pop_back();
      } else {
        ++i;
      }
      if (!blank(right.text)) texts.push_back(std::move(right));
    }
  }
  return cutAny;
}

std::vector<CanvasText> TextLayer::copy(int x1, int y1, int x2, int y2) const {
  std::vector<CanvasText> copied;
  if (x1 > x2 || y1 > y2) return copied;
  for (std::size_t b = band(y1 - kMiddleY); b <= band(y2 - kMiddleY); ++b)
    for (const CanvasText& text : bands_[b]) {
      const auto [first, last] = coveredCells(text, x1, y1, x2, y2);
      if (first > last) continue;
      const int length = last - first + 1;
      std::string cells = text.text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(length));
      if (!blank(cells)) copied.push_back({text.x + first * kCellWidth - x1, text.y - y1, std::move(cells)});
    }
  return copied;
}

void TextLayer::paste(int x, int y, int width, int height, const std::vector<CanvasText>& texts) {
  if (width > 0 && height > 0) erase(x, y, x + width - 1, y + height - 1);
  for (const CanvasText& text : texts) draw(x + text.x, y + text.y, text.text);
}

std::vector<CanvasText> TextLayer::texts() const {
  std::vector<CanvasText> all;
  for (const auto& texts : bands_) all.insert(all.end(), texts.begin(), texts.end());
  std::sort(all.begin(), all.end(),
            [](const CanvasText& a, const CanvasText& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
  return all;
}

}  // namespace lotto
