#pragma once
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "toolkit/handle.h"

namespace show {

// FFmpeg's objects, each freed with FFmpeg's own function when its handle goes. The functions
// that free through a pointer to the pointer get a one-line wrapper that takes the pointer.
namespace ffmpeg_free {
inline void frame(AVFrame* frame) { av_frame_free(&frame); }
inline void packet(AVPacket* packet) { av_packet_free(&packet); }
inline void codec(AVCodecContext* codec) { avcodec_free_context(&codec); }
inline void input(AVFormatContext* input) { avformat_close_input(&input); }
inline void resampler(SwrContext* resampler) { swr_free(&resampler); }
// An output file: its writing is closed before the container is freed.
inline void output(AVFormatContext* output) {
    if (output->pb) avio_closep(&output->pb);
    avformat_free_context(output);
}
}  // namespace ffmpeg_free

using FrameHandle = Handle<AVFrame, ffmpeg_free::frame>;
using PacketHandle = Handle<AVPacket, ffmpeg_free::packet>;
using CodecHandle = Handle<AVCodecContext, ffmpeg_free::codec>;
using InputHandle = Handle<AVFormatContext, ffmpeg_free::input>;
using OutputHandle = Handle<AVFormatContext, ffmpeg_free::output>;
using ResamplerHandle = Handle<SwrContext, ffmpeg_free::resampler>;
using ScalerHandle = Handle<SwsContext, sws_freeContext>;

}  // namespace show
