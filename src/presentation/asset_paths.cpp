#include "presentation/asset_paths.h"

namespace dv {

// The pictures and clips are not part of the program yet: every picture is missing (its layer
// shows nothing) and every clip is silent.
QString PictureResource(int) {
    return {};
}
QString ClipResource(std::string_view) {
    return {};
}
double ClipSeconds(std::string_view) {
    return 0;
}

} // namespace dv
