#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace show {

// The samples of one sound file, mono at the export's sample rate.
struct DecodedSound {
    std::vector<float> samples;
    double seconds() const;
};

// The export's audio format: mono, as every sound of the show is, at the CD rate.
constexpr int kExportSampleRate = 44100;

// The show's sound files decoded with FFmpeg, each once however often it plays ("Graphic.mp3"
// serves three slides). A file that is missing or cannot be decoded is silent, as it is to the
// live player.
class SoundBank {
public:
    // The decoded file, or nullptr when it cannot be played.
    const DecodedSound* find(const std::string& path);

private:
    std::map<std::string, std::unique_ptr<DecodedSound>> sounds_;
};

// Decodes a whole file; nullptr when it cannot be opened or holds no decodable audio.
std::unique_ptr<DecodedSound> decodeSound(const std::string& path);

}  // namespace show
