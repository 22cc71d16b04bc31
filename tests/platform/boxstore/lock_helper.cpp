// A second process for the lock tests.
//   lock_helper open <dir> <name>   try to open the box: exit 0 opened, 3 lock held, 4 other error
//   lock_helper flock <path>        try flock(LOCK_EX|LOCK_NB): exit 0 taken, 3 refused
//   lock_helper fcntl <path>        try fcntl(F_SETLK, F_WRLCK): exit 0 taken, 3 refused
//   lock_helper hold <dir> <name>   open the box, print "ready", wait for a line on stdin

#include "box_fuzz_support.h"

#include <boxstore/box.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const std::string mode = argv[1];
    if (mode == "flock" || mode == "fcntl") {
        const int fd = ::open(argv[2], O_RDWR);
        if (fd < 0)
            return 4;
        if (mode == "flock")
            return ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 3;
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        return ::fcntl(fd, F_SETLK, &fl) == 0 ? 0 : 3;
    }
    if (argc < 4)
        return 2;
    try {
        auto box = boxstore::Box::open(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), boxfuzz::appLikeRegistry());
        if (mode == "hold") {
            std::cout << "ready" << std::endl;
            std::string line;
            std::getline(std::cin, line);
        }
        return 0;
    } catch (const boxstore::BoxError& e) {
        return e.kind() == boxstore::BoxError::Kind::LockHeld ? 3 : 4;
    }
}
