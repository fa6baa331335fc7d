/*
 * Holds the clip cache, the current backend and the list of sources that may have voices. Get
 * creates the service on first use; it starts silent and moves to the mixer when a real display is
 * running. Sources enter the list through Track, and each render refreshes them. A backend switch
 * stops the listed sources first, because their voice ids belong to the old backend.
 */
#include "engine/audio/AudioService.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

namespace {

std::filesystem::path GeneratedSoundsDir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("LANEWING_SOUNDS"); env && *env) return env;
#ifdef LANEWING_GENERATED_SOUNDS
    return LANEWING_GENERATED_SOUNDS;
#else
    return "sounds";
#endif
}

// A window on a real display means someone is there to listen.
bool DisplayRuns() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    // These two are SDL's video drivers that show nothing on a screen.
    return driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
}

}  // namespace

// The silent backend goes in first, so backend_ is never null and OpenDevice has a type to test.
AudioService::AudioService() : backend_(std::make_unique<SilentAudioBackend>(Engine::Current().clock())) {
    if (DisplayRuns()) OpenDevice();
}

AudioService::~AudioService() {
    // A listed source may outlive the service; with a null pointer its StopVoices skips the
    // backend.
    for (AudioSource* s : sources_) s->service_ = nullptr;
}

AudioService& AudioService::Get() {
    Engine& e = Engine::Current();
    if (auto* s = e.GetService<AudioService>()) return *s;
    return e.AddService(std::make_unique<AudioService>());
}

bool AudioService::OpenDevice() {
    // Any backend that is not the silent one counts as open, including one put in place by
    // UseBackend.
    if (!dynamic_cast<SilentAudioBackend*>(backend_.get())) return true;
    std::string error;
    auto mixer = MixerAudioBackend::Open(error);
    if (!mixer) {
        Engine::Current().log().Write("Audio: no sound device (" + error + "); playing silently", LogLevel::Warning);
        return false;
    }
    UseBackend(std::move(mixer));
    return true;
}

void AudioService::UseBackend(std::unique_ptr<AudioBackend> b) {
    // StopVoices untracks the source and so changes sources_, hence the loop over a copy. It must
    // run before the assignment below destroys the backend that owns the voices.
    for (AudioSource* s : std::vector<AudioSource*>(sources_)) s->StopVoices();
    backend_ = std::move(b);
}

AudioClipRef AudioService::LoadClip(std::string_view name) {
    // Only successful loads are cached; a name that failed is looked for on disk again.
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    std::string file = std::string(name) + ".wav";
    std::filesystem::path path = Engine::Current().assets().root() / "sounds" / file;
    // A file in the assets wins over a generated one of the same name.
    if (!std::filesystem::exists(path)) path = GeneratedSoundsDir() / file;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DataError("sound '" + std::string(name) + "': no sounds/" + file +
                        " in the assets and none made by the build in " + GeneratedSoundsDir().string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip =
        std::make_shared<const AudioClip>(AudioClip::FromWav(std::string(name), std::move(bytes), path.string()));
    clips_.emplace(std::string(name), clip);
    return clip;
}

void AudioService::Track(AudioSource& s) {
    // Keeps each source in the list once, however many sounds it starts.
    if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

void AudioService::Untrack(AudioSource& s) { std::erase(sources_, &s); }

void AudioService::OnRender() {
    // Refresh untracks a source with no voices left, so this loop also needs a copy.
    for (AudioSource* s : std::vector<AudioSource*>(sources_)) s->Refresh();
}

}  // namespace engine
