#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/settings/Settings.h"
#include "engine/store/Prefs.h"
#include "engine/store/SecurePrefs.h"
#include "engine/time/Engine.h"

namespace engine {

// The device's two key-value stores and the client settings, opened on first use for the
// current engine: `<store dir>/<profile>.plain.sqlite` and `<profile>.secure.sqlite`.
class DeviceStores : public Service {
public:
    static DeviceStores& Get();  // finds or adds the current engine's

    const Settings& settings();
    void UseSettings(Settings s);                         // before first use; tests and the app
    void UseDirectory(const std::filesystem::path& dir);  // the same, for the store folder only

    Prefs& plain();
    SecurePrefs& secure();
    // This device's identifier: 32 hex digits (128 random bits) made on first use and kept in
    // `<store dir>/device.id`, so every later run and every engine on the folder reads the same.
    std::string DeviceId();

    // Failures of the device's storage so far (a store that could not be opened, written or
    // read; each also throws or logs where it happened), and the last one's problem: the game
    // shows the player what to do about them.
    int problemCount() const { return problemCount_; }
    StoreProblem lastProblem() const { return lastProblem_; }

private:
    std::filesystem::path Directory();
    void Note(StoreProblem problem);
    int problemCount_ = 0;
    StoreProblem lastProblem_ = StoreProblem::Failing;
    std::optional<Settings> settings_;
    std::unique_ptr<Prefs> plain_;
    std::unique_ptr<SecurePrefs> secure_;
};

}  // namespace engine
