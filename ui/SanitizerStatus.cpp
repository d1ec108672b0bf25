// Built into every program and test of the sanitizer build, and only there.
//
// Each sanitizer ends a program with a status of its own, never the programs' error status 1,
// so that no report can pass for an expected error: 41 for an address error, 42 for undefined
// behaviour, 43 for a leak, and 44 when the address or leak checker's runtime dies of an error
// of its own (an unreadable suppressions file, a leak check that cannot stop the threads), so
// that such a death never passes for a leak. The test preset names the first three too, and
// the `exitcode` of ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS still overrides each. The
// address checker and the leak checker share one status in their runtime (whichever of their
// variables names `exitcode` last sets it for both); here each ends with its own. The
// undefined-behaviour checker has a runtime of its own and does not come here.
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

// The statuses when no variable names them, read by the runtimes before the program starts.
// Weak, as this file may reach one link twice (directly and through a static library).
extern "C" __attribute__((weak)) const char* __asan_default_options() {
  return "exitcode=41";
}
extern "C" __attribute__((weak)) const char* __ubsan_default_options() {
  return "exitcode=42";
}
extern "C" __attribute__((weak)) const char* __lsan_default_options() {
  return "exitcode=43";
}

namespace {

constexpr int kAddressStatus = 41;
constexpr int kLeakStatus = 43;
constexpr int kRuntimeErrorStatus = 44;

// The `exitcode` named in the sanitizer options held in `variable`, or `fallback`.
int ExitCodeIn(const char* variable, int fallback) {
  const char* options = std::getenv(variable);
  int status = fallback;
  static constexpr char kName[] = "exitcode=";
  for (const char* at = options; at != nullptr && (at = std::strstr(at, kName)) != nullptr;
       at += sizeof kName - 1) {
    const bool starts_option = at == options || std::strchr(": ,\t", at[-1]) != nullptr;
    if (starts_option) {
      status = std::atoi(at + sizeof kName - 1);  // the last one wins, as in the runtime
    }
  }
  return status;
}

int address_status = kAddressStatus;
int leak_status = kLeakStatus;

// The runtime dies for an address report, for a leak report, or for an error of its own.
void EndWithOwnStatus() {
  _exit(__asan_report_present() != 0 ? address_status : kRuntimeErrorStatus);
}

void EndWithLeakStatus() {
  _exit(leak_status);
}

[[maybe_unused]] const bool registered = [] {
  address_status = ExitCodeIn("ASAN_OPTIONS", kAddressStatus);
  leak_status = ExitCodeIn("LSAN_OPTIONS", kLeakStatus);
  __sanitizer_set_death_callback(&EndWithOwnStatus);
  return true;
}();

}  // namespace

// Called by the runtimes with every text they print. The leak checker reports no other way
// that it found leaks, so its report's heading is what tells a leak from the runtime's own
// fatal errors. The status is kept in the callback rather than in a flag, because a loaded
// module may hold a second copy of this file, whose callback may be the one registered.
extern "C" __attribute__((weak)) void __sanitizer_on_print(const char* text) {
  if (std::strstr(text, "LeakSanitizer: detected memory leaks") != nullptr) {
    __sanitizer_set_death_callback(&EndWithLeakStatus);
  }
}
