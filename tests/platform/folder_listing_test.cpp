// The descriptor a folder's listing reads through is closed on exec from the moment it is made,
// so a program that another thread starts while a listing runs does not inherit the folder.
// The listing hands its descriptor to fdopendir, which this program stands in front of to see
// the descriptor as it was made: fdopendir marks it closed on exec itself, but only once it has
// been open without the mark for a while. A program of its own, so that no other test runs
// with the stand-in.
#include "platform/folder_handle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>

namespace {

std::atomic<int> handedOver = 0;
std::atomic<int> inheritable = 0;

} // namespace

extern "C" DIR* fdopendir(int descriptor) {
    using Real = DIR* (*)(int);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fdopendir"));
    ++handedOver;
    const int flags = ::fcntl(descriptor, F_GETFD);
    if (flags >= 0 && (flags & FD_CLOEXEC) == 0)
        ++inheritable;
    return real(descriptor);
}

namespace corvana {
namespace {

// Both uses that list the folder: a listing, and a write looking for what cut-off writes of its
// file left behind.
TEST(FolderListing, ItsDescriptorIsClosedOnExecFromTheStart) {
    QTemporaryDir dir;
    QFile file(QDir(dir.path()).filePath(QStringLiteral("kept")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QString error;
    const std::optional<FolderHandle> folder = FolderHandle::Open(dir.path(), &error);
    ASSERT_TRUE(folder) << error.toStdString();
    const int before = handedOver;
    EXPECT_EQ(folder->List().size(), 1U);
    EXPECT_TRUE(folder->Replace(QStringLiteral("written"), "bytes", &error)) << error.toStdString();
    EXPECT_EQ(handedOver - before, 2);
    EXPECT_EQ(inheritable, 0);
}

} // namespace
} // namespace corvana
