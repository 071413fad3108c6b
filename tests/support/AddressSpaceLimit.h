#pragma once

#include <QFile>
#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLABY_TESTS_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLABY_TESTS_UNDER_ASAN 1
#endif
#endif

#ifdef Q_OS_LINUX
#include <sys/resource.h>

namespace quillaby::testing {

// Whether a lowered address-space limit can stand for a machine short of
// memory: the address sanitizer reserves terabytes of address space.
inline bool addressSpaceCanBeLimited()
{
#ifdef QUILLABY_TESTS_UNDER_ASAN
    return false;
#else
    return true;
#endif
}

// The address space this process has mapped, in bytes; 0 when unknown.
inline rlim_t mappedBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return static_cast<rlim_t>(line.mid(7).trimmed().split(' ').value(0).toULongLong()) * 1024;
    }
    return 0;
}

// Lets this process map at most `headroom` bytes more than it maps now, as a
// machine short of memory would: larger allocations fail. For a child process
// (a death test) only, since it is never lifted. False when it could not be set.
inline bool limitAddressSpaceToHeadroom(rlim_t headroom)
{
    const rlim_t mapped = mappedBytes();
    const rlimit limit{mapped + headroom, mapped + headroom};
    return mapped > 0 && setrlimit(RLIMIT_AS, &limit) == 0;
}

} // namespace quillaby::testing
#endif
