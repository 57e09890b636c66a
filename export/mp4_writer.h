#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "captions/webvtt_reader.h"
#include "ffmpeg_handles.h"
#include "repeated_frames.h"
#include "show_plan.h"
#include "sound_encoder.h"

namespace show {

// The pixels of one picture in memory: 32 bits a pixel, blue in the lowest byte (SDL's XRGB8888).
struct FramePixels {
    const uint8_t* pixels = nullptr;
    int pitch = 0;
};

// Writes an MP4 file with FFmpeg's libraries: H.264 video (yuv420p, tuned for still pictures) at
// a constant frame rate, AAC sound, a mov_text caption track and chapters, with the index at the
// front (+faststart). A frame with a new picture is a key frame, where a decoder can start after
// a seek, and so is one at least every ten seconds; a frame that repeats the one before is a
// frame of skipped blocks, written without the encoder after its first (see RepeatedFrames). The
// sound is encoded on threads of their own while the pictures are drawn; frames and captions are
// handed over in the order of the video's timeline. Any failure throws ExportError. The file is
// complete only after finish().
class Mp4Writer {
public:
    // Writes to `path`; messages name the file as `shownPath` (the name it will have).
    Mp4Writer(const std::string& path, const std::string& shownPath, int width, int height,
              int framesPerSecond, const std::vector<Chapter>& chapters);
    Mp4Writer(const Mp4Writer&) = delete;
    Mp4Writer& operator=(const Mp4Writer&) = delete;

    // Starts encoding `samples` samples of sound, mono at the export's rate, from `source`, which
    // is called on the sound's threads.
    void encodeSoundInBackground(SoundSource source, int64_t samples);
    // The next frame: a new picture when `changed`, else the last picture again.
    void addFrame(const FramePixels& picture, bool changed);
    // A caption of at most kLongestCaption bytes.
    void addCaption(const CaptionCue& cue);
    // Flushes the encoders and writes the index.
    void finish();

private:
    void openVideo(int width, int height, int framesPerSecond);
    void openCaptions();
    void addChapters(const std::vector<Chapter>& chapters);
    // Writes the sound's packets up to this sample, waiting for the sound's encoders.
    void writeSoundUpTo(int64_t sample);
    // Sends a frame (nullptr to flush) and writes every packet the encoder gives back.
    void encodeVideo(AVFrame* frame);
    // Writes the next frame as a repeat of the one before.
    void writeRepeat();
    void write(AVPacket* packet, AVStream* stream);

    std::string shownPath_;
    OutputHandle format_;
    CodecHandle video_;
    CodecHandle captions_;
    AVStream* videoStream_ = nullptr;
    AVStream* audioStream_ = nullptr;
    AVStream* captionStream_ = nullptr;
    ScalerHandle scaler_;
    FrameHandle picture_;
    PacketHandle packet_;
    SoundEncoder sound_;
    // None when the encoder's stream is not one they can follow: every frame is then encoded.
    std::optional<RepeatedFrames> repeats_;
    int64_t frames_ = 0;
    int64_t sinceKey_ = 0;
    // Frames sent to the encoder whose packets it has not given back yet.
    int64_t encoderHolds_ = 0;
};

}  // namespace show
