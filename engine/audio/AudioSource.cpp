/*
 * Turns a source's settings into voices on the current backend: one main voice for the clip and a
 * list of one-shots. Play and PlayOneShot go through Backend, which refuses an inactive source and
 * tracks an active one. The service then calls Refresh on each render to pass on volume changes
 * and drop ended voices. StopVoices clears all voice state on stop, disable and destroy.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioService.h"
#include "engine/core/World.h"

namespace engine {

float AudioSource::Level() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

AudioBackend* AudioSource::Backend(const char* what) {
    if (!isActiveAndEnabled()) {
        // Logged once, then held back until OnEnable clears the flag.
        if (!warned_) World::Current().LogFailure(this, what, "the audio source is disabled or its object inactive");
        warned_ = true;
        return nullptr;
    }
    if (!service_) service_ = &AudioService::Get();
    service_->Track(*this);
    return &service_->backend();
}

void AudioSource::Play() {
    AudioBackend* b = Backend("Play");
    if (!b) return;
    if (main_) b->Stop(main_);
    main_ = 0;
    // paused_ covers the whole source, so restarting the clip must also resume the one-shots.
    if (paused_) {
        for (const Shot& s : shots_) b->SetPaused(s.voice, false);
        paused_ = false;
    }
    // When the backend has no free channel this stores 0, the same as having no main voice.
    if (clip) main_ = b->Play(*clip, Level(), loop);
    applied_ = Level();
}

void AudioSource::PlayOneShot(const AudioClipRef& sound, float volumeScale) {
    if (!sound) return;
    AudioBackend* b = Backend("PlayOneShot");
    if (!b) return;
    float scale = std::max(0.0f, volumeScale);
    // The product is capped, not the scale: volume 0.5 with scale 3 plays at 1.0. The raw scale is
    // stored, so lowering volume to 0.2 later gives 0.6.
    if (VoiceId v = b->Play(*sound, std::min(1.0f, Level() * scale), false)) {
        // A one-shot started on a paused source waits with the others until UnPause or Play.
        if (paused_) b->SetPaused(v, true);
        shots_.push_back({v, scale});
    }
}

void AudioSource::StopVoices() {
    if (service_) {
        AudioBackend& b = service_->backend();
        if (main_) b.Stop(main_);
        for (const Shot& s : shots_) b.Stop(s.voice);
        service_->Untrack(*this);
    }
    main_ = 0;
    shots_.clear();
    paused_ = false;
}

void AudioSource::Stop() { StopVoices(); }

void AudioSource::Pause() {
    // Without a service no sound has been started, so pausing then leaves no mark on a later Play.
    if (!service_ || paused_) return;
    AudioBackend& b = service_->backend();
    if (main_) b.SetPaused(main_, true);
    for (const Shot& s : shots_) b.SetPaused(s.voice, true);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!service_ || !paused_) return;
    AudioBackend& b = service_->backend();
    if (main_) b.SetPaused(main_, false);
    for (const Shot& s : shots_) b.SetPaused(s.voice, false);
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    if (!service_ || paused_) return false;
    const AudioBackend& b = service_->backend();
    if (main_ && b.IsPlaying(main_)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [&](const Shot& s) { return b.IsPlaying(s.voice); });
}

void AudioSource::Refresh() {
    if (!service_) return;
    AudioBackend& b = service_->backend();
    float level = Level();
    // applied_ starts at -1, outside the range of Level, so the first comparison always differs.
    if (level != applied_) {
        if (main_) b.SetVolume(main_, level);
        for (const Shot& s : shots_) b.SetVolume(s.voice, std::min(1.0f, level * s.scale));
        applied_ = level;
    }
    // Backends report a paused voice as not playing; going on would drop every paused voice as
    // ended.
    if (paused_) return;
    if (main_ && !b.IsPlaying(main_)) {
        // The voice has ended already; Stop lets the backend forget its record of it.
        b.Stop(main_);
        main_ = 0;
    }
    std::erase_if(shots_, [&](const Shot& s) {
        if (b.IsPlaying(s.voice)) return false;
        b.Stop(s.voice);
        return true;
    });
    if (!main_ && shots_.empty()) service_->Untrack(*this);
}

void AudioSource::OnEnable() {
    warned_ = false;
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { StopVoices(); }

void AudioSource::OnDestroy() { StopVoices(); }

}  // namespace engine
