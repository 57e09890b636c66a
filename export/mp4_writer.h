#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "captions/webvtt_reader.h"
#include "ffmpeg_call.h"
#include "show_plan.h"
#include "sound_encoder.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace show {

// The pixels of one picture in memory: 32 bits a pixel, blue in the lowest byte (SDL's XRGB8888).
struct FramePixels {
    const uint8_t* pixels = nullptr;
    int pitch = 0;
};

// Writes an MP4 file with FFmpeg's libraries: H.264 video (yuv420p, tuned for still pictures,
// every picture an IDR frame), AAC sound, a mov_text caption track and chapters, with the index
// at the front (+faststart). A picture is one frame that lasts until the next (variable frame
// rate). The sound is encoded on threads of their own while the pictures are drawn; pictures and
// captions are handed over in the order of the video's timeline. Any failure throws ExportError.
// The file is complete only after finish().
class Mp4Writer {
public:
    Mp4Writer(const std::string& path, int width, int height, const std::vector<Chapter>& chapters);
    Mp4Writer(const Mp4Writer&) = delete;
    Mp4Writer& operator=(const Mp4Writer&) = delete;

    ~Mp4Writer();
    // Starts encoding `samples` samples of sound, mono at the export's rate, from `source`, which
    // is called on the sound's threads.
    void encodeSoundInBackground(SoundSource source, int64_t samples);
    // A picture, shown from `ms` for `durationMs`.
    void addPicture(const FramePixels& picture, int64_t ms, int64_t durationMs);
    void addCaption(const CaptionCue& cue);
    // Flushes the encoders and writes the index.
    void finish();

private:
    void openVideo(int width, int height);
    void openCaptions();
    void addChapters(const std::vector<Chapter>& chapters);
    // Writes the sound's packets up to this sample, waiting for the sound's encoders.
    void writeSoundUpTo(int64_t sample);
    // Sends a picture (nullptr to flush) and writes every packet the encoder gives back.
    void encodeVideo(AVFrame* frame);
    void write(AVPacket* packet, AVStream* stream);

    std::string path_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* video_ = nullptr;
    AVCodecContext* captions_ = nullptr;
    AVStream* videoStream_ = nullptr;
    AVStream* audioStream_ = nullptr;
    AVStream* captionStream_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVFrame* picture_ = nullptr;
    AVPacket* packet_ = nullptr;
    SoundEncoder sound_;
    // How long each frame handed to the video encoder shows, by its time: the encoder does not
    // carry durations through, and the last one sets the video's length.
    std::map<int64_t, int64_t> frameDurations_;
};

}  // namespace show
