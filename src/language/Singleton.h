#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

namespace zorvane {

// The base of the data controllers: Instance finds the one active T of the scene, or makes one
// on a node kept across scene loads. Once a T is destroyed, Instance gives nothing for the rest
// of the run. A derived class that overrides OnDestroy calls this one.
template <class T>
class Singleton : public engine::Behaviour {
  public:
    static T* Instance() {
        if (applicationIsQuitting) {
            LOG_WARNING(Singleton,
                        "Instance '{}' already destroyed on application quit. Won't create again "
                        "- returning null.",
                        TypeName());
            return nullptr;
        }
        std::lock_guard guard(_lock);
        if (!_instance) {
            Find();
        }
        return _instance.Get();
    }

    void OnDestroy() override { applicationIsQuitting = true; }

    // Forgets the instance and the quitting flag (tests).
    static void ResetClassState() {
        _instance.Reset();
        applicationIsQuitting = false;
    }

  protected:
    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
    static inline bool applicationIsQuitting = false;

  private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
        return status == 0 ? name.get() : typeid(T).name();
    }

    static void Find() {
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) {
            LOG_ERROR(Singleton, "no scene to find or make a {} in", TypeName());
            return;
        }
        const std::vector<T*> found = scene->FindObjectsOfType<T>();
        if (!found.empty()) {
            _instance = found.front();
        }
        if (found.size() > 1) {
            LOG_ERROR(Singleton,
                      "Something went really wrong  - there should never be more than 1 "
                      "singleton! Reopenning the scene might fix it.");
        } else if (found.empty()) {
            engine::Node& node = scene->CreateNode("(singleton) " + TypeName());
            _instance = node.AddComponent<T>();
            node.KeepAcrossLoads();
            LOG(Singleton, "An instance of {} is needed in the scene, so '{}' was created.",
                TypeName(), node.name);
        } else {
            LOG(Singleton, "Using instance already created: {}", found.front()->node().name);
        }
    }
};

}  // namespace zorvane
