#pragma once
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace physics_test {

// Writes every trigger call its object gets into a shared log, as "self>kind:other".
struct Recorder : engine::Component {
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(engine::Collider& o) override {
        log->push_back(gameObject().name + ">enter:" + o.gameObject().name);
    }
    void OnTriggerStay(engine::Collider& o) override {
        log->push_back(gameObject().name + ">stay:" + o.gameObject().name);
    }
    void OnTriggerExit(engine::Collider& o) override {
        log->push_back(gameObject().name + ">exit:" + o.gameObject().name);
    }
};

}  // namespace physics_test
