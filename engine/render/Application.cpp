/*
 * Opens web addresses in the user's browser and gives access to application-wide settings. The
 * Application object is a service of the current engine, created on first use. OpenURL checks the
 * address, records it and then launches the browser if that is enabled; the frame rate calls
 * simply pass through to Time.
 */
#include "engine/render/Application.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <cctype>

#include "engine/render/Texts.h"

namespace engine {

namespace {

// Only s is lowercased, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// xdg-open in a grandchild, so nothing waits for the browser and no zombie is left. The child
// learns whether the exec itself worked (a pipe that closes on exec stays silent) and exits
// with that, so a missing xdg-open is a failure the caller sees.
bool Launch(const std::string& url) {
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    int exec[2];
    if (pipe2(exec, O_CLOEXEC) != 0) return false;
    pid_t child = fork();
    if (child < 0) {
        close(exec[0]);
        close(exec[1]);
        return false;
    }
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) {
            close(exec[0]);
            execvp(argv[0], const_cast<char* const*>(argv));
            const char failed = 1;
            [[maybe_unused]] ssize_t ignored = write(exec[1], &failed, 1);
            _exit(127);
        }
        // The child's own write end has to go, or its read would never see the pipe close.
        close(exec[1]);
        char failed = 0;
        ssize_t got;
        while ((got = read(exec[0], &failed, 1)) < 0 && errno == EINTR) {}
        // If the second fork failed, the pipe also closes silently, so the grandchild's pid is
        // checked as well.
        _exit(grandchild > 0 && got == 0 ? 0 : 1);
    }
    // Both ends must be closed before waiting: with the write end still open here, the child would
    // wait for the pipe to close while this process waits for the child.
    close(exec[0]);
    close(exec[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Application& Application::Get() {
    Engine& e = Engine::Current();
    if (auto* a = e.GetService<Application>()) return *a;
    return e.AddService(std::make_unique<Application>());
}

void Application::Quit() { Get().quitRequested = true; }

bool Application::IsWebAddress(std::string_view url) {
    std::size_t rest;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return false;
    if (url.size() <= rest) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    return true;
}

void Application::OpenURL(std::string_view url) {
    Application& app = Get();
    Engine& e = Engine::Current();
    if (!IsWebAddress(url)) {
        e.log().Write(texts::kUrlRefused, LogLevel::Warning);
        return;
    }
    // Recorded before the launch, so the list also holds addresses whose launch failed or was
    // switched off.
    app.openedUrls.emplace_back(url);
    if (app.opensBrowser && !Launch(app.openedUrls.back())) e.log().Write(texts::kUrlFailed, LogLevel::Warning);
}

int Application::targetFrameRate() { return Time::targetFrameRate(); }

void Application::SetTargetFrameRate(int fps) { Time::SetTargetFrameRate(fps); }

}  // namespace engine
