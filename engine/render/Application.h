#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Engine.h"

namespace engine {

// The running program as the game sees it: quitting, opening a web page, the frame-rate cap.
class Application : public Service {
public:
    static Application& Get();  // the current engine's, added on first use

    static void Quit();  // the run loop ends after this frame
    // Opens an http(s) address in the browser when a window exists; every address asked for is
    // listed in openedUrls (headless runs and tests read it). Other addresses are refused.
    static void OpenURL(std::string_view url);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);  // -1: uncapped

    static bool IsWebAddress(std::string_view url);

    bool quitRequested = false;
    bool opensBrowser = false;  // set by the app when it has a window
    std::vector<std::string> openedUrls;
};

}  // namespace engine
