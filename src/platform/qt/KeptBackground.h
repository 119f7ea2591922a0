#pragma once
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

// A picture kept tile by tile, to be put back a tile at a time: a tile of one
// colour costs one value, any other its pixels. The chart's grid is mostly
// white, so it is kept in a fraction of a copy's memory.
class KeptBackground {
 public:
  // Keeps an image of 32 bits a pixel in square tiles of `tile` canvas pixels
  // (tile times the image's device pixel ratio in image pixels). Any other
  // image, or none, keeps nothing.
  void Keep(const QImage& image, int tile);
  void Drop();
  // The kept picture fits the image: same size, pixel format and ratio.
  bool Fits(const QImage& image) const;
  // Puts the tiles of tile row `row`, columns first .. last - 1, back into the
  // image, which must fit.
  void Restore(QImage& image, int row, int first, int last) const;
  // The memory the pixels take.
  std::size_t Bytes() const { return pixels_.size() * sizeof(std::uint32_t) + tiles_.size() * sizeof(Tile); }

 private:
  struct Tile {
    std::uint32_t colour = 0;
    std::int32_t offset = -1;  // into pixels_; -1 for a tile of one colour
  };
  // The image pixels where each tile begins along an axis of `size` pixels,
  // and where the last one ends.
  std::vector<int> Edges(int count, int size) const;
  void FindUniformTiles(const QImage& image, int row);

  QSize size_;
  QImage::Format format_ = QImage::Format_Invalid;
  double ratio_ = 1;
  int tile_ = 0;
  int columns_ = 0, rows_ = 0;
  std::vector<int> xEdges_, yEdges_;
  std::vector<Tile> tiles_;
  std::vector<std::uint32_t> pixels_;
};
