#include "sound_decoder.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "ffmpeg_call.h"
#include "stop_requests.h"

namespace show {

namespace {

constexpr AVRational kSampleTime{1, kExportSampleRate};
// A packet worth this many times the samples it gave has lost sound: more than the spread of
// packet sizes in a file of variable bit rate.
constexpr int64_t kLostRatio = 4;

// Lets FFmpeg's reading give up as soon as a stop is asked for, however long a call would take.
int interrupted(void*) { return stopRequested() ? 1 : 0; }

}  // namespace

SoundDecoder::SoundDecoder(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        throw UnplayableSound(errno == ENOENT ? "no such file" : std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) throw UnplayableSound("not a regular file");
    if (info.st_size == 0) throw UnplayableSound("the file is empty");
    open(path);
}

void SoundDecoder::open(const std::string& path) {
    AVFormatContext* format = checkMade(avformat_alloc_context(), "cannot read a sound");
    format->interrupt_callback = {interrupted, nullptr};
    // On failure FFmpeg frees the context itself.
    const int opened = avformat_open_input(&format, path.c_str(), nullptr, nullptr);
    throwIfStopped();
    if (opened < 0) throw UnplayableSound("not a sound file");
    format_.reset(format);
    const int found = avformat_find_stream_info(format, nullptr);
    throwIfStopped();
    if (found < 0) throw UnplayableSound("not a sound file");
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) throw UnplayableSound("holds no sound");
    timeBase_ = format->streams[stream_]->time_base;
    codec_.reset(checkMade(avcodec_alloc_context3(decoder), "cannot decode a sound"));
    if (avcodec_parameters_to_context(codec_.get(), format->streams[stream_]->codecpar) < 0 ||
        avcodec_open2(codec_.get(), decoder, nullptr) < 0) {
        throw UnplayableSound("its sound cannot be decoded");
    }
    SwrContext* resampler = nullptr;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    const int made = swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_FLT, kExportSampleRate,
                                         &codec_->ch_layout, codec_->sample_fmt,
                                         codec_->sample_rate, 0, nullptr);
    resampler_.reset(resampler);
    if (made < 0 || swr_init(resampler) < 0) throw UnplayableSound("its sound cannot be converted");
    packet_.reset(checkMade(av_packet_alloc(), "cannot decode a sound"));
    frame_.reset(checkMade(av_frame_alloc(), "cannot decode a sound"));
}

bool SoundDecoder::next(std::vector<float>& piece) {
    piece.clear();
    while (piece.empty()) {
        if (flushed_) return false;
        throwIfStopped();
        if (av_read_frame(format_.get(), packet_.get()) < 0) {
            throwIfStopped();
            avcodec_send_packet(codec_.get(), nullptr);
            receive(piece);
            resample(nullptr, piece);
            flushed_ = true;
            continue;
        }
        if (packet_->stream_index == stream_) decodePacket(piece);
        av_packet_unref(packet_.get());
    }
    return true;
}

// Decodes one packet. Its bytes, with any skipped before it, are worth as many samples as the
// bytes of the good packets before were: FFmpeg reads past bytes that are no sound, skipping them
// or taking them into a packet. A packet that gives far fewer samples than its bytes are worth, or
// none, lost the rest, which becomes silence.
void SoundDecoder::decodePacket(std::vector<float>& piece) {
    const int64_t frameSamples =
        packet_->duration > 0
            ? av_rescale_q(packet_->duration, timeBase_, kSampleTime)
            : av_rescale(codec_->frame_size, kExportSampleRate, codec_->sample_rate);
    const int64_t skipped =
        nextByte_ >= 0 && packet_->pos > nextByte_ ? packet_->pos - nextByte_ : 0;
    const int64_t bytes = skipped + packet_->size;
    const size_t before = piece.size();
    const bool decoded = avcodec_send_packet(codec_.get(), packet_.get()) >= 0 && receive(piece);
    const auto produced = static_cast<int64_t>(piece.size() - before);
    const int64_t worth = bytesRead_ > 0 ? bytes * samplesRead_ / bytesRead_ : frameSamples;
    if (!decoded || worth > kLostRatio * std::max(produced, frameSamples)) {
        silence(std::max<int64_t>(std::max(worth, frameSamples) - produced, 0), piece);
    } else {
        bytesRead_ += bytes;
        samplesRead_ += produced;
    }
    nextByte_ = packet_->pos >= 0 ? packet_->pos + packet_->size : -1;
}

void SoundDecoder::silence(int64_t samples, std::vector<float>& piece) {
    piece.insert(piece.end(), static_cast<size_t>(samples), 0.0f);
    lost_ += samples;
}

// Takes every frame the decoder has ready; false when one failed to decode.
bool SoundDecoder::receive(std::vector<float>& piece) {
    for (;;) {
        const int result = avcodec_receive_frame(codec_.get(), frame_.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
        if (result < 0) return false;
        resample(frame_.get(), piece);
        av_frame_unref(frame_.get());
    }
}

// Resamples one decoded frame (or, with none, what the resampler still holds) onto the end.
void SoundDecoder::resample(const AVFrame* frame, std::vector<float>& piece) {
    const int inCount = frame ? frame->nb_samples : 0;
    const int room = swr_get_out_samples(resampler_.get(), inCount);
    if (room <= 0) return;
    const size_t at = piece.size();
    piece.resize(at + static_cast<size_t>(room));
    auto* out = reinterpret_cast<uint8_t*>(piece.data() + at);
    const int made =
        swr_convert(resampler_.get(), &out, room,
                    frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, inCount);
    piece.resize(at + static_cast<size_t>(made > 0 ? made : 0));
}

}  // namespace show
