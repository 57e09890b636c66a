#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ffmpeg_handles.h"

namespace show {

// The export's audio format: mono, as every sound of the show is, at the CD rate.
constexpr int kExportSampleRate = 44100;

// Why a sound file cannot be played, in words for the user.
class UnplayableSound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes one sound file with FFmpeg piece by piece, mono at the export's rate, so that no more
// than a piece is ever held. A stretch the file has lost (bytes that are not sound between two
// packets, a packet that does not decode) comes out as silence as long as it was, so that what
// follows keeps its time and the captions stay with the speech. Every decoder of the same file
// gives the same samples. A stop asked for by a signal interrupts it (ExportError).
class SoundDecoder {
public:
    // Opens the file; throws UnplayableSound when it is missing, not a regular file (a named pipe
    // would block), empty or not a sound FFmpeg reads.
    explicit SoundDecoder(const std::string& path);
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // Replaces `piece` with the next samples; false, with `piece` empty, after the last.
    bool next(std::vector<float>& piece);
    // Samples of silence put in for lost stretches so far.
    int64_t lostSamples() const { return lost_; }

private:
    void open(const std::string& path);
    void decodePacket(std::vector<float>& piece);
    void silence(int64_t samples, std::vector<float>& piece);
    bool receive(std::vector<float>& piece);
    void resample(const AVFrame* frame, std::vector<float>& piece);

    InputHandle format_;
    CodecHandle codec_;
    ResamplerHandle resampler_;
    PacketHandle packet_;
    FrameHandle frame_;
    int stream_ = -1;
    AVRational timeBase_{1, 1};
    // Where the last packet's bytes ended, and the bytes and samples of the good packets so far.
    int64_t nextByte_ = -1;
    int64_t bytesRead_ = 0;
    int64_t samplesRead_ = 0;
    int64_t lost_ = 0;
    bool flushed_ = false;
};

}  // namespace show
