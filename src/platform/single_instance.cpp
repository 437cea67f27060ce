#include "platform/single_instance.h"

#include <QDir>

namespace dv {

SingleInstance::SingleInstance(const QString& lockFolder)
    : lock_(std::make_unique<QLockFile>(QDir(lockFolder).filePath(QStringLiteral("Dorvanta.lock")))) {
    lock_->setStaleLockTime(0);  // only a live process holds the lock
}

bool SingleInstance::Acquire(int retryMs) {
    if (lock_->tryLock(0)) return true;
    return lock_->tryLock(retryMs);
}

}  // namespace dv
