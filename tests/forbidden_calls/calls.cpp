// Compiled as a source of the logic by check.cmake: every line marked
// "refused" fails to compile, naming FORBIDDEN_CALL_use_the_platform_layer,
// and the lines marked "kept" compile. Each call has a function of its own:
// the compiler names an undeclared name once in each function.
#include <algorithm>
#include <vector>

#include "game/lotto.h"

namespace lotto {

void call01() { std::system("x"); }                                // refused
void call02() { system("x"); }                                     // refused
void call03() { std::exit(1); }                                    // refused
void call04() { exit(1); }                                         // refused
void call05() { std::_Exit(1); }                                   // refused
void call06() { std::abort(); }                                    // refused
void call07() { abort(); }                                         // refused
void call08() { std::fopen("x", "r"); }                            // refused
void call09() { std::freopen("x", "r", stdin); }                   // refused
void call10() { popen("x", "r"); }                                 // refused
void call11() { std::getenv("HOME"); }                             // refused
void call12() { setenv("HOME", "/", 1); }                          // refused
void call13() { std::time(nullptr); }                              // refused
void call14() { std::clock(); }                                    // refused
void call15() { sleep(1); }                                        // refused
void call16() { usleep(1); }                                       // refused
void call17() { std::rand(); }                                     // refused
void call18() { std::srand(1); }                                   // refused
void call19() { std::printf("x"); }                                // refused
void call20() { std::fprintf(stderr, "x"); }                       // refused
void call21() { std::puts("x"); }                                  // refused
void call22() { std::remove("x"); }                                // refused
void call23() { std::rename("x", "y"); }                           // refused
void call24() { fork(); }                                          // refused
void call25() { execv("x", nullptr); }                             // refused
void call26() { execvp("x", nullptr); }                            // refused
void call27() { kill(1, SIGTERM); }                                // refused
void call28() { std::raise(SIGTERM); }                             // refused
void call29() { std::signal(SIGTERM, SIG_IGN); }                   // refused
void call30() { ::write(1, "x", 1); }                              // refused
void call31() { read(0, nullptr, 1); }                             // refused
void call32() { ::open("x", O_RDONLY); }                           // refused
void call33() { open("x", O_CREAT, 0600); }                        // refused
void call34() { close(3); }                                        // refused
void call35() { dup(1); }                                          // refused
void call36() { pipe(nullptr); }                                   // refused
void call37() { truncate("x", 0); }                                // refused
void call38() { link("x", "y"); }                                  // refused
void call39() { access("x", R_OK); }                               // refused
void call40() { stat("x", nullptr); }                              // refused
void call42() { std::fwrite("x", 1, 1, stdout); }                  // refused
void call43() { std::fputs("x", stdout); }                         // refused
void call44() { std::fputc(1, stdout); }                           // refused
void call45() { std::putchar(1); }                                 // refused
void call46() { std::fflush(stdout); }                             // refused
void call47() { std::fclose(stdout); }                             // refused
void call48() { std::fread(nullptr, 1, 1, stdin); }                // refused
void call49() { std::fgets(nullptr, 1, stdin); }                   // refused
void call50() { std::getchar(); }                                  // refused
void call51() { std::vprintf("x", nullptr); }                      // refused
void call52() { dprintf(1, "x"); }                                 // refused
void call53() { std::tmpfile(); }                                  // refused
void call54() { mkstemp(nullptr); }                                // refused
void call55() { unlink("x"); }                                     // refused
void call56() { rmdir("x"); }                                      // refused
void call57() { mkdir("x", 0700); }                                // refused
void call58() { getcwd(nullptr, 0); }                              // refused
void call59() { lseek(1, 0, SEEK_SET); }                           // refused
void call60() { fsync(1); }                                        // refused
void call61() { ftruncate(1, 0); }                                 // refused
void call62() { dup2(1, 2); }                                      // refused
void call63() { isatty(1); }                                       // refused
void call64() { mmap(nullptr, 1, PROT_READ, MAP_PRIVATE, 0, 0); }  // refused
void call65() { munmap(nullptr, 1); }                              // refused
void call66() { clock_gettime(CLOCK_MONOTONIC, nullptr); }         // refused
void call67() { gettimeofday(nullptr, nullptr); }                  // refused
void call68() { waitpid(1, nullptr, 0); }                          // refused
void call69() { sigaction(SIGTERM, nullptr, nullptr); }            // refused
void call70() { alarm(1); }                                        // refused

// Other functions of the same names.
struct Table {
  int operator()(int row, int column) const { return row * column; }
};
struct Stream {
  int write(int text) const { return text; }
  int open() const { return 1; }
  void close() const {}
};

int membersOfTheSameNames(const Stream& stream) {
  stream.open();           // kept
  stream.close();          // kept
  return stream.write(1);  // kept
}

int callsOfOtherFunctions(std::vector<int>& values) {
  values.erase(std::remove(values.begin(), values.end(), 0), values.end());  // kept
  const Table system;
  return system(2, 3);  // kept
}

}  // namespace lotto
