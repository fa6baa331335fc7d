#pragma once

namespace engine {

class Registry;

// Makes the audio components loadable from scene and template data.
void RegisterAudioTypes(Registry& registry);

}  // namespace engine
