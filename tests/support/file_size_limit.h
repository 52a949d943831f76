#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace lexiburst::test {

// Makes every write to a regular file beyond `bytes` fail, as on a full
// disk (the kernel answers EFBIG), for as long as it lives. The signal the
// kernel would send as well is ignored, so the write just fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes) {
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_previous);
        rlimit limit = _previous;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _previous{};
    void (*_previousHandler)(int) = nullptr;
};

}  // namespace lexiburst::test
