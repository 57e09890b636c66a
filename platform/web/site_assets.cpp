// Pictures in the browser. Only what the first frame needs is built into the program; every other
// picture is listed with its pixel size but no bytes, and fetched from the site's pictures folder:
// ahead of time once the first frame is on screen, or when first asked for.
#include "site_assets.h"

#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "assets/embedded_assets.h"
#include "site_fetch.h"

namespace show {

namespace {

// Long enough for the largest picture on a slow connection when it was not fetched ahead.
constexpr std::chrono::milliseconds kPictureWaitLimit{8000};

struct FetchedAsset {
    std::vector<unsigned char> bytes;
    EmbeddedAsset asset;
};

// The pictures fetched so far. They stand in for the program's own built-in data, which lives as
// long as the program: so do they.
std::map<std::string, FetchedAsset>& fetchedAssets() {
    static std::map<std::string, FetchedAsset> fetched;
    return fetched;
}

const EmbeddedAsset* fetched(const EmbeddedAsset& listed) {
    auto& assets = fetchedAssets();
    auto it = assets.find(listed.name);
    if (it != assets.end()) return &it->second.asset;
    auto bytes = fetchSiteFile(std::string("pictures/") + listed.name, kPictureWaitLimit);
    if (!bytes) return nullptr;
    FetchedAsset& entry = assets[listed.name];
    entry.bytes = std::move(*bytes);
    entry.asset = listed;
    entry.asset.data = entry.bytes.data();
    entry.asset.size = entry.bytes.size();
    return &entry.asset;
}

}  // namespace

const EmbeddedAsset* findEmbeddedAsset(const char* name) {
    for (std::size_t i = 0; i < kEmbeddedAssetCount; ++i) {
        const EmbeddedAsset& asset = kEmbeddedAssets[i];
        if (std::strcmp(asset.name, name) != 0) continue;
        return asset.data ? &asset : fetched(asset);
    }
    return nullptr;
}

std::vector<std::string> siteOnlyPictures() {
    std::vector<std::string> urls;
    for (std::size_t i = 0; i < kEmbeddedAssetCount; ++i) {
        if (!kEmbeddedAssets[i].data)
            urls.push_back(std::string("pictures/") + kEmbeddedAssets[i].name);
    }
    return urls;
}

}  // namespace show
