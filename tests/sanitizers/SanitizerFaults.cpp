// A program that makes one fault of the kind its argument names, for the test of the statuses
// with which the sanitizers end a program.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Volatile, so that the compiler can neither see the faults coming nor leave them out.
volatile int sink = 0;
void* volatile held = nullptr;

int UseAfterFree() {
  int* value = new int(7);
  delete value;
  sink = *value;
  return 0;
}

int SignedOverflow() {
  volatile int big = 2147483647;
  sink = big + 1;
  return 0;
}

// The only pointer to the block is dropped, so the block is lost when the program ends.
int Leak() {
  held = std::malloc(64);
  held = nullptr;
  return 0;
}

int OwnError() {
  std::fputs("sanitizer_faults: the program's own error\n", stderr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const struct {
    const char* name;
    int (*run)();
  } faults[] = {
      {"use-after-free", UseAfterFree},
      {"signed-overflow", SignedOverflow},
      {"leak", Leak},
      {"own-error", OwnError},
  };
  for (const auto& fault : faults) {
    if (argc == 2 && std::strcmp(argv[1], fault.name) == 0) {
      return fault.run();
    }
  }
  std::fputs("usage: sanitizer_faults use-after-free|signed-overflow|leak|own-error\n", stderr);
  return 2;
}
