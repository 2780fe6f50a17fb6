// Square-wave tones on an ALSA device, played by a worker thread so that the
// window goes on handling events. The thread starts with the player: a tone
// needs no thread of its own, which a limit on threads or memory might
// refuse during a run. Without a device, or without that thread, the tones
// are silent.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

typedef struct _snd_pcm snd_pcm_t;

namespace lotto {

class TonePlayer {
 public:
  explicit TonePlayer(std::string device = "default");
  ~TonePlayer();
  TonePlayer(const TonePlayer&) = delete;
  TonePlayer& operator=(const TonePlayer&) = delete;

  // Queues a tone and returns at once; the caller takes its time itself.
  void start(int frequencyHz, std::chrono::milliseconds duration);

 private:
  struct Tone {
    int frequencyHz;
    std::chrono::milliseconds duration;
  };

  void run();
  bool openDevice();
  void play(const Tone& tone);

  std::string device_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Tone> queue_;
  bool stopping_ = false;
  std::thread worker_;
  // Owned by the worker thread.
  snd_pcm_t* pcm_ = nullptr;
  bool deviceTried_ = false;
};

}  // namespace lotto
