// The boundary of the platform layer, checked by the compiler: the build
// reads this header before every source of the logic, and a call there that
// reaches files, streams, the terminal, processes, time, the environment,
// signals or memory maps fails to compile, naming
// FORBIDDEN_CALL_use_the_platform_layer. The platform, the program's entry
// and the tests do not read it.
#pragma once

// Every standard header that the logic uses or that declares these names is
// read first: a name taken below would break a header read after it.
#include <fcntl.h>
#include <immintrin.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

// The number of a call's arguments, 0 to 6.
#define LOTTO_ARGUMENT_COUNT(...) LOTTO_ARGUMENT_COUNT_(__VA_OPT__(__VA_ARGS__, ) 6, 5, 4, 3, 2, 1, 0, )
#define LOTTO_ARGUMENT_COUNT_(a, b, c, d, e, f, count, ...) count
#define LOTTO_JOIN(a, b) LOTTO_JOIN_(a, b)
#define LOTTO_JOIN_(a, b) a##b

// A name that other functions share is refused only with the C library's
// single argument: std::remove(first, last, value) and a table's
// system(row, column) stay. The name passed on is not replaced again.
#define LOTTO_REFUSED_WITH_ONE(name, ...) \
  LOTTO_JOIN(LOTTO_WITH_ARGUMENTS_, LOTTO_ARGUMENT_COUNT(__VA_ARGS__))(name, __VA_ARGS__)
#define LOTTO_WITH_ARGUMENTS_1(name, ...) FORBIDDEN_CALL_use_the_platform_layer
#define LOTTO_WITH_ARGUMENTS_0(name, ...) name()
#define LOTTO_WITH_ARGUMENTS_2(name, ...) name(__VA_ARGS__)
#define LOTTO_WITH_ARGUMENTS_3 LOTTO_WITH_ARGUMENTS_2
#define LOTTO_WITH_ARGUMENTS_4 LOTTO_WITH_ARGUMENTS_2
#define LOTTO_WITH_ARGUMENTS_5 LOTTO_WITH_ARGUMENTS_2
#define LOTTO_WITH_ARGUMENTS_6 LOTTO_WITH_ARGUMENTS_2

#define system(...) LOTTO_REFUSED_WITH_ONE(system, __VA_ARGS__)
#define remove(...) LOTTO_REFUSED_WITH_ONE(remove, __VA_ARGS__)

// Names that members may share are refused only with the arguments of the
// C library's call: a stream's write(text) or open() stay.
#define LOTTO_PROBE() ~, 1
#define LOTTO_SECOND(a, b, ...) b
#define LOTTO_IS_PROBE(...) LOTTO_SECOND(__VA_ARGS__, 0, )
#define LOTTO_EQUAL_1_1 LOTTO_PROBE()
#define LOTTO_EQUAL_2_2 LOTTO_PROBE()
#define LOTTO_EQUAL_3_3 LOTTO_PROBE()
// 1 where the call has `count` arguments, else 0.
#define LOTTO_HAS_ARGUMENTS(count, ...) \
  LOTTO_IS_PROBE(LOTTO_JOIN(LOTTO_JOIN(LOTTO_EQUAL_, LOTTO_ARGUMENT_COUNT(__VA_ARGS__)), LOTTO_JOIN(_, count)))
#define LOTTO_REFUSE_1(name, ...) FORBIDDEN_CALL_use_the_platform_layer
#define LOTTO_REFUSE_0(name, ...) name(__VA_ARGS__)
#define LOTTO_REFUSED_WITH(count, name, ...) \
  LOTTO_JOIN(LOTTO_REFUSE_, LOTTO_HAS_ARGUMENTS(count, __VA_ARGS__))(name, __VA_ARGS__)

#define LOTTO_OR_0_0 0
#define LOTTO_OR_0_1 1
#define LOTTO_OR_1_0 1
#define LOTTO_OR_1_1 1
#define open(...)                                                                                                  \
  LOTTO_JOIN(LOTTO_REFUSE_, LOTTO_JOIN(LOTTO_OR_, LOTTO_JOIN(LOTTO_HAS_ARGUMENTS(2, __VA_ARGS__),                  \
                                                             LOTTO_JOIN(_, LOTTO_HAS_ARGUMENTS(3, __VA_ARGS__))))) \
  (open, __VA_ARGS__)
#define read(...) LOTTO_REFUSED_WITH(3, read, __VA_ARGS__)
#define write(...) LOTTO_REFUSED_WITH(3, write, __VA_ARGS__)
#define close(...) LOTTO_REFUSED_WITH(1, close, __VA_ARGS__)
#define dup(...) LOTTO_REFUSED_WITH(1, dup, __VA_ARGS__)
#define pipe(...) LOTTO_REFUSED_WITH(1, pipe, __VA_ARGS__)
#define truncate(...) LOTTO_REFUSED_WITH(2, truncate, __VA_ARGS__)
#define link(...) LOTTO_REFUSED_WITH(2, link, __VA_ARGS__)
#define access(...) LOTTO_REFUSED_WITH(2, access, __VA_ARGS__)
#define stat(...) LOTTO_REFUSED_WITH(2, stat, __VA_ARGS__)

// Files and the terminal.
#define fopen(...) FORBIDDEN_CALL_use_the_platform_layer
#define freopen(...) FORBIDDEN_CALL_use_the_platform_layer
#define popen(...) FORBIDDEN_CALL_use_the_platform_layer
#define pclose(...) FORBIDDEN_CALL_use_the_platform_layer
#define rename(...) FORBIDDEN_CALL_use_the_platform_layer
#define printf(...) FORBIDDEN_CALL_use_the_platform_layer
#define fprintf(...) FORBIDDEN_CALL_use_the_platform_layer
#define puts(...) FORBIDDEN_CALL_use_the_platform_layer
#define perror(...) FORBIDDEN_CALL_use_the_platform_layer
#define vprintf(...) FORBIDDEN_CALL_use_the_platform_layer
#define vfprintf(...) FORBIDDEN_CALL_use_the_platform_layer
#define dprintf(...) FORBIDDEN_CALL_use_the_platform_layer
#define fwrite(...) FORBIDDEN_CALL_use_the_platform_layer
#define fputs(...) FORBIDDEN_CALL_use_the_platform_layer
#define fputc(...) FORBIDDEN_CALL_use_the_platform_layer
#define putc(...) FORBIDDEN_CALL_use_the_platform_layer
#define putchar(...) FORBIDDEN_CALL_use_the_platform_layer
#define fread(...) FORBIDDEN_CALL_use_the_platform_layer
#define fgets(...) FORBIDDEN_CALL_use_the_platform_layer
#define fgetc(...) FORBIDDEN_CALL_use_the_platform_layer
#define getc(...) FORBIDDEN_CALL_use_the_platform_layer
#define getchar(...) FORBIDDEN_CALL_use_the_platform_layer
#define scanf(...) FORBIDDEN_CALL_use_the_platform_layer
#define fscanf(...) FORBIDDEN_CALL_use_the_platform_layer
#define fflush(...) FORBIDDEN_CALL_use_the_platform_layer
#define fclose(...) FORBIDDEN_CALL_use_the_platform_layer
#define fseek(...) FORBIDDEN_CALL_use_the_platform_layer
#define ftell(...) FORBIDDEN_CALL_use_the_platform_layer
#define tmpfile(...) FORBIDDEN_CALL_use_the_platform_layer
#define tmpnam(...) FORBIDDEN_CALL_use_the_platform_layer
#define mkstemp(...) FORBIDDEN_CALL_use_the_platform_layer
#define mkdtemp(...) FORBIDDEN_CALL_use_the_platform_layer
#define creat(...) FORBIDDEN_CALL_use_the_platform_layer
#define openat(...) FORBIDDEN_CALL_use_the_platform_layer
#define pread(...) FORBIDDEN_CALL_use_the_platform_layer
#define pwrite(...) FORBIDDEN_CALL_use_the_platform_layer
#define lseek(...) FORBIDDEN_CALL_use_the_platform_layer
#define fsync(...) FORBIDDEN_CALL_use_the_platform_layer
#define fdatasync(...) FORBIDDEN_CALL_use_the_platform_layer
#define ftruncate(...) FORBIDDEN_CALL_use_the_platform_layer
#define dup2(...) FORBIDDEN_CALL_use_the_platform_layer
#define unlink(...) FORBIDDEN_CALL_use_the_platform_layer
#define unlinkat(...) FORBIDDEN_CALL_use_the_platform_layer
#define renameat(...) FORBIDDEN_CALL_use_the_platform_layer
#define symlink(...) FORBIDDEN_CALL_use_the_platform_layer
#define mkdir(...) FORBIDDEN_CALL_use_the_platform_layer
#define rmdir(...) FORBIDDEN_CALL_use_the_platform_layer
#define chdir(...) FORBIDDEN_CALL_use_the_platform_layer
#define getcwd(...) FORBIDDEN_CALL_use_the_platform_layer
#define chmod(...) FORBIDDEN_CALL_use_the_platform_layer
#define chown(...) FORBIDDEN_CALL_use_the_platform_layer
#define opendir(...) FORBIDDEN_CALL_use_the_platform_layer
#define readdir(...) FORBIDDEN_CALL_use_the_platform_layer
#define isatty(...) FORBIDDEN_CALL_use_the_platform_layer
#define ioctl(...) FORBIDDEN_CALL_use_the_platform_layer

// Memory maps.
#define mmap(...) FORBIDDEN_CALL_use_the_platform_layer
#define munmap(...) FORBIDDEN_CALL_use_the_platform_layer
#define mprotect(...) FORBIDDEN_CALL_use_the_platform_layer

// The end of the program: the logic ends by returning its exit code.
#define exit(...) FORBIDDEN_CALL_use_the_platform_layer
#define _Exit(...) FORBIDDEN_CALL_use_the_platform_layer
#define quick_exit(...) FORBIDDEN_CALL_use_the_platform_layer
#define atexit(...) FORBIDDEN_CALL_use_the_platform_layer
#define abort(...) FORBIDDEN_CALL_use_the_platform_layer

// The environment.
#define getenv(...) FORBIDDEN_CALL_use_the_platform_layer
#define setenv(...) FORBIDDEN_CALL_use_the_platform_layer
#define putenv(...) FORBIDDEN_CALL_use_the_platform_layer

// Time and chance: the seeded draws and the platform's pauses only.
#define time(...) FORBIDDEN_CALL_use_the_platform_layer
#define clock(...) FORBIDDEN_CALL_use_the_platform_layer
#define sleep(...) FORBIDDEN_CALL_use_the_platform_layer
#define usleep(...) FORBIDDEN_CALL_use_the_platform_layer
#define nanosleep(...) FORBIDDEN_CALL_use_the_platform_layer
#define gettimeofday(...) FORBIDDEN_CALL_use_the_platform_layer
#define clock_gettime(...) FORBIDDEN_CALL_use_the_platform_layer
#define rand(...) FORBIDDEN_CALL_use_the_platform_layer
#define srand(...) FORBIDDEN_CALL_use_the_platform_layer

// Processes and signals.
#define fork(...) FORBIDDEN_CALL_use_the_platform_layer
#define vfork(...) FORBIDDEN_CALL_use_the_platform_layer
#define waitpid(...) FORBIDDEN_CALL_use_the_platform_layer
#define posix_spawn(...) FORBIDDEN_CALL_use_the_platform_layer
#define posix_spawnp(...) FORBIDDEN_CALL_use_the_platform_layer
#define execl(...) FORBIDDEN_CALL_use_the_platform_layer
#define execle(...) FORBIDDEN_CALL_use_the_platform_layer
#define execlp(...) FORBIDDEN_CALL_use_the_platform_layer
#define execv(...) FORBIDDEN_CALL_use_the_platform_layer
#define execve(...) FORBIDDEN_CALL_use_the_platform_layer
#define execvp(...) FORBIDDEN_CALL_use_the_platform_layer
#define execvpe(...) FORBIDDEN_CALL_use_the_platform_layer
#define kill(...) FORBIDDEN_CALL_use_the_platform_layer
#define raise(...) FORBIDDEN_CALL_use_the_platform_layer
#define signal(...) FORBIDDEN_CALL_use_the_platform_layer
#define sigaction(...) FORBIDDEN_CALL_use_the_platform_layer
#define alarm(...) FORBIDDEN_CALL_use_the_platform_layer
