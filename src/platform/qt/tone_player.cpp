#include "platform/qt/tone_player.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <system_error>

namespace lotto {
namespace {

constexpr unsigned kSampleRateHz = 44100;
constexpr unsigned kLatencyUs = 50000;
constexpr int kChunkFrames = kSampleRateHz / 100;  // 10 ms: a stop is heard at once
constexpr std::int16_t kAmplitude = 6000;

// ALSA reports a missing device on stderr; silence is the answer here.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

TonePlayer::TonePlayer(std::string device) : device_(std::move(device)) {
  snd_lib_error_set_handler(quietAlsa);
  try {
    worker_ = std::thread(&TonePlayer::run, this);
  } catch (const std::system_error&) {
    // The system lets no thread start: the program runs on, silent.
  }
}

TonePlayer::~TonePlayer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void TonePlayer::start(int frequencyHz, std::chrono::milliseconds duration) {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({frequencyHz, duration});
  }
  wake_.notify_one();
}

void TonePlayer::run() {
  for (;;) {
    Tone tone{};
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      // Tested before the queue, so tones still waiting at the end are dropped.
      if (stopping_) break;
      tone = queue_.front();
      queue_.pop_front();
    }
    if (openDevice()) play(tone);
  }
  if (pcm_ != nullptr) {
    snd_pcm_drop(pcm_);
    snd_pcm_close(pcm_);
  }
}

bool TonePlayer::openDevice() {
  if (deviceTried_) return pcm_ != nullptr;
  deviceTried_ = true;
  if (snd_pcm_open(&pcm_, device_.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0) {
    pcm_ = nullptr;
    return false;
  }
  if (snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kSampleRateHz, 1, kLatencyUs) <
      0) {
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
  }
  return pcm_ != nullptr;
}

void TonePlayer::play(const Tone& tone) {
  const long total = static_cast<long>(kSampleRateHz) * tone.duration.count() / 1000;
  const long halfPeriod = std::max<long>(1, kSampleRateHz / (2L * tone.frequencyHz));
  // On the stack: the worker allocates nothing, which a lack of memory
  // would end the program for.
  std::array<std::int16_t, kChunkFrames> chunk{};
  for (long done = 0; done < total;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    const long frames = std::min<long>(kChunkFrames, total - done);
    for (long i = 0; i < frames; ++i) chunk[i] = ((done + i) / halfPeriod) % 2 == 0 ? kAmplitude : -kAmplitude;
    const snd_pcm_sframes_t written = snd_pcm_writei(pcm_, chunk.data(), static_cast<snd_pcm_uframes_t>(frames));
    if (written >= 0) {
      done += written;
    } else if (snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) {
      return;  // the device broke away: the rest of the tone is silent
    }
  }
}

}  // namespace lotto
