// Build-time tool: turns the pictures, icon and fonts into one C++ source of byte arrays, so the
// program is a single binary that never reads a picture at run time. For JPEGs it also reads the
// pixel size from the frame header, so natural sizes are known without decoding.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Size {
    int width = 0;
    int height = 0;
};

// Walks the JPEG markers up to the first start-of-frame and reads its dimensions.
Size jpegSize(const std::vector<unsigned char>& d) {
    size_t i = 2;
    while (i + 9 < d.size()) {
        if (d[i] != 0xFF) return {};
        unsigned char marker = d[i + 1];
        size_t length = (size_t(d[i + 2]) << 8) | d[i + 3];
        bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            return {(d[i + 7] << 8) | d[i + 8], (d[i + 5] << 8) | d[i + 6]};
        }
        i += 2 + length;
    }
    return {};
}

// A 24-bit BMP keeps its size at fixed offsets of the info header.
Size bmpSize(const std::vector<unsigned char>& d) {
    if (d.size() < 26) return {};
    auto le32 = [&](size_t o) {
        return int(d[o] | d[o + 1] << 8 | d[o + 2] << 16 | d[o + 3] << 24);
    };
    return {le32(18), le32(22)};
}

std::string baseName(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: embed_assets OUTPUT.cpp FILE... [--sizes-only FILE...]\n";
        return 2;
    }
    // Files after --sizes-only are listed with their pixel size but without their bytes: the web
    // build fetches them from its site instead.
    bool sizesOnly = false;
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Generated at build time from the asset files; do not edit.\n"
           "#include \"assets/embedded_assets.h\"\n\nnamespace show {\nnamespace {\n";
    std::vector<std::string> rows;
    for (int a = 2; a < argc; ++a) {
        if (std::string(argv[a]) == "--sizes-only") {
            sizesOnly = true;
            continue;
        }
        std::ifstream in(argv[a], std::ios::binary);
        if (!in) {
            std::cerr << "embed_assets: cannot read " << argv[a] << "\n";
            return 1;
        }
        std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), {});
        std::string name = baseName(argv[a]);
        Size size = endsWith(name, ".jpg")   ? jpegSize(data)
                    : endsWith(name, ".bmp") ? bmpSize(data)
                                             : Size{};
        if (sizesOnly) {
            rows.push_back("    {\"" + name + "\", nullptr, 0, " + std::to_string(size.width) +
                           ", " + std::to_string(size.height) + "},\n");
            continue;
        }
        out << "const unsigned char asset" << a << "[] = {";
        for (size_t i = 0; i < data.size(); ++i) {
            if (i % 24 == 0) out << "\n";
            out << int(data[i]) << ",";
        }
        out << "};\n";
        rows.push_back("    {\"" + name + "\", asset" + std::to_string(a) + ", sizeof asset" +
                       std::to_string(a) + ", " + std::to_string(size.width) + ", " +
                       std::to_string(size.height) + "},\n");
    }
    out << "}  // namespace\n\nconst EmbeddedAsset kEmbeddedAssets[] = {\n";
    for (const auto& r : rows) out << r;
    out << "};\nconst std::size_t kEmbeddedAssetCount = " << rows.size()
        << ";\n}  // namespace show\n";
    return out ? 0 : 1;
}
