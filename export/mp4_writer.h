#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "captions/webvtt_reader.h"
#include "show_plan.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

// Why the export failed, in words for the user.
class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The pixels of one picture in memory: 32 bits a pixel, blue in the lowest byte (SDL's XRGB8888).
struct FramePixels {
    const uint8_t* pixels = nullptr;
    int pitch = 0;
};

// Writes an MP4 file with FFmpeg's libraries: H.264 video (yuv420p, tuned for still pictures,
// an IDR frame at every new picture), AAC sound, a mov_text caption track and chapters, with the
// index at the front (+faststart). Frames carry their own times (variable frame rate). Video,
// sound and captions are handed over in the order of the video's timeline; any failure throws
// ExportError. The file is complete only after finish().
class Mp4Writer {
public:
    Mp4Writer(const std::string& path, int width, int height, const std::vector<Chapter>& chapters);
    ~Mp4Writer();
    Mp4Writer(const Mp4Writer&) = delete;
    Mp4Writer& operator=(const Mp4Writer&) = delete;

    // A new picture, shown from `ms` for `durationMs`; it starts with a key frame.
    void addPicture(const FramePixels& picture, int64_t ms, int64_t durationMs);
    // The last picture again, from `ms` for `durationMs`.
    void repeatPicture(int64_t ms, int64_t durationMs);
    // The next samples of the sound, mono at the export's rate.
    void addSound(const float* samples, size_t count);
    void addCaption(const CaptionCue& cue);
    // Flushes the encoders and writes the index.
    void finish();

private:
    void openVideo(int width, int height);
    void openAudio();
    void openCaptions();
    void addChapters(const std::vector<Chapter>& chapters);
    void encodeVideo(int64_t ms, int64_t durationMs, bool keyFrame);
    void encodeAudioFrame(int count);
    // Sends a frame (nullptr to flush) and writes every packet the encoder gives back.
    void encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame);
    void write(AVPacket* packet, AVStream* stream);

    std::string path_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* video_ = nullptr;
    AVCodecContext* audio_ = nullptr;
    AVCodecContext* captions_ = nullptr;
    AVStream* videoStream_ = nullptr;
    AVStream* audioStream_ = nullptr;
    AVStream* captionStream_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVFrame* picture_ = nullptr;
    AVFrame* sound_ = nullptr;
    AVPacket* packet_ = nullptr;
    // Samples waiting for a whole frame of the AAC encoder.
    std::vector<float> pendingSound_;
    int64_t soundSamples_ = 0;
    // How long each frame handed to the video encoder shows, by its time: the encoder does not
    // carry durations through, and the last one sets the video's length.
    std::map<int64_t, int64_t> frameDurations_;
};
