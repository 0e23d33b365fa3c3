#pragma once

#include "engine/core/Event.h"

namespace zorvane {

// Connects the models to each other for as long as it lives; start-up makes one for the run.
// The kanji model's draws and readings read the learning list and the settings, the word
// model's flat list is bounded by the kanji queue's unlock limit once a queue was set up, and
// switching easy mode restarts the level-up counts; a dictionary switch (the start-up's among
// them) prepares the word searches of the rounds to come. While the favorites are the learning
// list's source, each change of the favorites rebuilds the learning list, once.
class ModelWiring {
  public:
    ModelWiring();
    ~ModelWiring();
    ModelWiring(const ModelWiring&) = delete;
    ModelWiring& operator=(const ModelWiring&) = delete;

  private:
    engine::Subscription easyModeSet;
    engine::Subscription queueSetUp;
    engine::Subscription dictionarySwitched;
    engine::Subscription favoritesChanged;
    bool isQueueSetUp = false;
};

}  // namespace zorvane
