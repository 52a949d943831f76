// A live-ops server for the game's checks: it serves canned answers from a
// folder, prints each request it hears, and runs the game pointed at itself.
//
//   lexiburst-fixture-server [--refuse] FOLDER -- GAME ARGS...
//
// POST PATH answers FOLDER/PATH.json, GET PATH answers FOLDER/PATH, anything
// else 404. Each request is printed as "[FixtureServer] METHOD PATH BODY".
// The game gets "--liveops-server" and the server's address (with --refuse a
// port where nothing listens); the exit code is the game's.

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/loopback_server.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using lexiburst::test::LoopbackServer;
using lexiburst::test::RecordedRequest;
using lexiburst::test::ScriptedResponse;

// The file a request names, or none when it names nothing inside the folder.
std::optional<fs::path> FileFor(const fs::path& folder, const RecordedRequest& request) {
    std::string relative = request.path;
    while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
    if (relative.empty()) return std::nullopt;
    if (request.method == "POST") relative += ".json";
    else if (request.method != "GET") return std::nullopt;
    std::error_code ec;
    const fs::path file = fs::weakly_canonical(folder / relative, ec);
    if (ec) return std::nullopt;
    // "..", or a link, must not reach past the folder.
    const auto [end, unused] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    if (end != folder.end() || !fs::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// The JSON it serves may name the server and times relative to now:
// "{{base}}" becomes the server's address, "{{now+SECONDS}}" the Unix time
// of serving plus SECONDS (a bare number, for where a number goes).
std::string FillPlaceholders(std::string text, const std::string& base) {
    for (std::size_t at = text.find("{{base}}"); at != std::string::npos; at = text.find("{{base}}", at + base.size()))
        text.replace(at, 8, base);
    const std::string open = "{{now+";
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        const std::size_t close = text.find("}}", at);
        if (close == std::string::npos) break;
        const std::string digits = text.substr(at + open.size(), close - at - open.size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
            at = close;
            continue;
        }
        const long long now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        const std::string value = std::to_string(now + std::stoll(digits));
        text.replace(at, close + 2 - at, value);
        at += value.size();
    }
    return text;
}

int Usage() {
    std::cerr << "usage: lexiburst-fixture-server [--refuse] FOLDER -- GAME ARGS...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool refuse = false;
    std::size_t next = 0;
    if (next < args.size() && args[next] == "--refuse") {
        refuse = true;
        ++next;
    }
    if (next + 2 >= args.size() || args[next + 1] != "--") return Usage();
    std::error_code ec;
    const fs::path folder = fs::canonical(args[next], ec);
    if (ec || !fs::is_directory(folder)) {
        std::cerr << "lexiburst-fixture-server: no folder " << args[next] << "\n";
        return 2;
    }

    std::mutex printing;
    LoopbackServer server;
    server.Fallback([&](const RecordedRequest& request) {
        {
            std::lock_guard lock(printing);
            std::cout << "[FixtureServer] " << request.method << " " << request.path << " " << OneLine(request.body)
                      << std::endl;
        }
        const auto file = FileFor(folder, request);
        if (!file) return ScriptedResponse(404, "no fixture for " + request.method + " " + request.path);
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream body;
        body << in.rdbuf();
        if (file->extension() == ".json")
            return ScriptedResponse(200, FillPlaceholders(body.str(), server.BaseUrl()), "application/json");
        return ScriptedResponse(200, body.str(), "text/plain");
    });

    std::vector<std::string> command(args.begin() + static_cast<std::ptrdiff_t>(next + 2), args.end());
    command.push_back("--liveops-server");
    command.push_back(refuse ? "http://127.0.0.1:" + std::to_string(LoopbackServer::RefusedPort()) : server.BaseUrl());
    std::vector<char*> childArgs;
    for (auto& arg : command) childArgs.push_back(arg.data());
    childArgs.push_back(nullptr);

    std::cout.flush();
    pid_t child = 0;
    if (posix_spawnp(&child, childArgs[0], nullptr, nullptr, childArgs.data(), environ) != 0) {
        std::perror("lexiburst-fixture-server: cannot start the game");
        return 2;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return 2;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
