// Audio engine: the shared player wired to resource lookup and to the event recorder.
#include "engine/scene/AudioEngine.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Clock.h"
#include "engine/headless/EventRecorder.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
AudioPlayer* g_player = nullptr;

void recordRequest(const AudioRequest& request) {
    std::vector<std::string> args;
    if (!request.path.empty()) args.push_back(request.path);
    std::istringstream in(request.arguments());
    std::string pair;
    while (in >> pair) args.push_back(pair);
    if (request.id != 0 || request.operation == "playEffect")
        args.push_back("id=" + std::to_string(request.id));
    EventRecorder::instance().record("sound", request.operation, args);
}
}  // namespace

AudioPlayer& AudioEngine::player() {
    if (!g_player) {
        g_player = new AudioPlayer();
        g_player->setPathResolver([](const std::string& name) {
            std::string path = FileUtils::instance().fullPath(name);
            // Unknown names go to the player as they are, which logs them once.
            return path.empty() ? name : path;
        });
        g_player->setListener(recordRequest);
        // Headless frames run on the virtual clock, so effects end by it too.
        g_player->setClock(
            [] { return Clock::isVirtual() ? Clock::virtualSeconds() : std::nan(""); });
    }
    return *g_player;
}

bool AudioEngine::hasPlayer() {
    return g_player != nullptr;
}

void AudioEngine::end() {
    if (!g_player) return;
    g_player->shutDown();
    delete g_player;
    g_player = nullptr;
}

}  // namespace engine
