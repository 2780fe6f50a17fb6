// Compiled as a source of the logic by check.cmake: every line marked
// "refused" fails to compile, naming FORBIDDEN_CALL_use_the_platform_layer,
// and the lines marked "kept" compile. Each call has a function of its own:
// the compiler names an undeclared name once in each function.
#include <algorithm>
#include <vector>

#include "game/lotto.h"

namespace lotto {

void call01() { std::system("x"); }               // refused
void call02() { system("x"); }                    // refused
void call03() { std::exit(1); }                   // refused
void call04() { exit(1); }                        // refused
void call05() { std::_Exit(1); }                  // refused
void call06() { std::abort(); }                   // refused
void call07() { abort(); }                        // refused
void call08() { std::fopen("x", "r"); }           // refused
void call09() { std::freopen("x", "r", stdin); }  // refused
void call10() { popen("x", "r"); }                // refused
void call11() { std::getenv("HOME"); }            // refused
void call12() { setenv("HOME", "/", 1); }         // refused
void call13() { std::time(nullptr); }             // refused
void call14() { std::clock(); }                   // refused
void call15() { sleep(1); }                       // refused
void call16() { usleep(1); }                      // refused
void call17() { std::rand(); }                    // refused
void call18() { std::srand(1); }                  // refused
void call19() { std::printf("x"); }               // refused
void call20() { std::fprintf(stderr, "x"); }      // refused
void call21() { std::puts("x"); }                 // refused
void call22() { std::remove("x"); }               // refused
void call23() { std::rename("x", "y"); }          // refused
void call24() { fork(); }                         // refused
void call25() { execv("x", nullptr); }            // refused
void call26() { execvp("x", nullptr); }           // refused
void call27() { kill(1, SIGTERM); }               // refused
void call28() { std::raise(SIGTERM); }            // refused
void call29() { std::signal(SIGTERM, SIG_IGN); }  // refused

// Other functions of the same names.
struct Table {
  int operator()(int row, int column) const { return row * column; }
};

int callsOfOtherFunctions(std::vector<int>& values) {
  values.erase(std::remove(values.begin(), values.end(), 0), values.end());  // kept
  const Table system;
  return system(2, 3);  // kept
}

}  // namespace lotto
