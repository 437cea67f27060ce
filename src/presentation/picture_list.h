#pragma once
// The board's picture list, addressed by index. Each picture is loaded from the program's
// resources the first time it is asked for and kept; a missing one is an empty picture, which a
// layer simply does not draw.
#include <QImage>
#include <vector>

namespace dv {

class PictureList {
  public:
    PictureList();
    const QImage& At(int index);
    // Replaces a picture (tests, and pictures made by the program itself).
    void Set(int index, const QImage& picture);

  private:
    std::vector<QImage> pictures_;
    std::vector<bool> loaded_;
};

} // namespace dv
