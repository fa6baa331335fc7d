#pragma once

#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "engine/time/Engine.h"

namespace engine {

// Polls one HttpClient each frame just before routines resume, so a reply that arrived
// resumes its routine in the same frame. Add it with engine.AddService(...), find it
// with engine.GetService<HttpService>().
class HttpService : public Service {
public:
    explicit HttpService(const Settings& settings) : client_(settings) {}

    HttpClient& client() { return client_; }
    void OnBeforeRoutines() override { client_.Poll(); }

private:
    HttpClient client_;
};

}  // namespace engine
