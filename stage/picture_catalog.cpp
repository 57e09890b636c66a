/*
 * Builds a name-keyed map from the embedded asset list, skipping entries whose width is not
 * positive; get returns a reference into it, throwing for unknown names.
 */
#include "picture_catalog.h"

#include <stdexcept>

#include "assets/embedded_assets.h"

namespace show {

PictureCatalog::PictureCatalog() {
    for (std::size_t i = 0; i < kEmbeddedAssetCount; ++i) {
        const EmbeddedAsset& a = kEmbeddedAssets[i];
        if (a.width > 0) pictures_[a.name] = Picture{a.name, a.width, a.height};
    }
}

const Picture& PictureCatalog::get(const std::string& file) const {
    auto it = pictures_.find(file);
    if (it == pictures_.end()) throw std::runtime_error("picture not built in: " + file);
    return it->second;
}

}  // namespace show
