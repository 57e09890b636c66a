// Pictures in the browser. Only what the first frame needs is built into the program; every other
// picture is listed with its pixel size but no bytes, and fetched from the site's pictures folder:
// ahead of time once the first frame is on screen, or when first asked for.
#include "site_assets.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "assets/embedded_assets.h"
#include "site_fetch.h"

namespace show {

namespace {

struct FetchedAsset {
    std::vector<unsigned char> bytes;
    EmbeddedAsset asset;
};

// The pictures fetched so far, and why those that could not be fetched were not. They stand in for
// the program's own built-in data, which lives as long as the program: so do they.
struct FetchedAssets {
    std::map<std::string, FetchedAsset> fetched;
    std::map<std::string, std::string> problems;
};

FetchedAssets& fetchedAssets() {
    static FetchedAssets assets;
    return assets;
}

const EmbeddedAsset* fetched(const EmbeddedAsset& listed) {
    auto& assets = fetchedAssets();
    auto it = assets.fetched.find(listed.name);
    if (it != assets.fetched.end()) return &it->second.asset;
    std::string problem;
    auto bytes = fetchSiteFile(std::string("pictures/") + listed.name, problem);
    if (!bytes) {
        assets.problems[listed.name] = "cannot fetch it: " + problem;
        return nullptr;
    }
    FetchedAsset& entry = assets.fetched[listed.name];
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

const char* missingAssetReason(const char* name) {
    const auto& problems = fetchedAssets().problems;
    auto it = problems.find(name);
    return it != problems.end() ? it->second.c_str() : "not part of the program nor of the site";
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
