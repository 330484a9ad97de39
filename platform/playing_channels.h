#pragma once
// The sound outputs' common part: the channels a device holds while they play.

#include <memory>
#include <vector>

#include "platform/audio.h"

namespace strohvik {

class PlayingChannels {
 public:
  // Holds a channel that is about to play until it has stopped; lets go of those that
  // have (a paused one included, so a resumed channel is held once).
  void Hold(std::shared_ptr<TChannel> channel) {
    std::erase_if(held_, [](const auto& held) { return !held->Playing(); });
    held_.push_back(std::move(channel));
  }
  void Clear() { held_.clear(); }

 private:
  std::vector<std::shared_ptr<TChannel>> held_;
};

}  // namespace strohvik
