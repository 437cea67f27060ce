#include "presentation/picture_list.h"

#include "presentation/asset_paths.h"
#include "presentation/board_skins.h"

namespace dv {

PictureList::PictureList() : pictures_(Picture::Count), loaded_(Picture::Count, false) {}

const QImage& PictureList::At(int index) {
    static const QImage none;
    if (index < 0 || index >= Picture::Count) return none;
    if (!loaded_[index]) {
        loaded_[index] = true;
        const QString path = PictureResource(index);
        if (!path.isEmpty()) {
            QImage img(path);
            if (!img.isNull())
                pictures_[index] = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    }
    return pictures_[index];
}

void PictureList::Set(int index, const QImage& picture) {
    if (index < 0 || index >= Picture::Count) return;
    pictures_[index] = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    loaded_[index] = true;
}

} // namespace dv
