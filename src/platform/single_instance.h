#pragma once
#include <QLockFile>
#include <memory>

namespace dv {

// Keeps a second copy of the game from running: the first copy holds a lock named after the
// product; a second copy waits two seconds for it once and then gives up.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockFolder);
    // True when this copy may run; waits up to retryMs once when another copy holds the lock.
    bool Acquire(int retryMs = 2000);

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace dv
