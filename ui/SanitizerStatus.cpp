// Built into every program and test of the sanitizer build, and only there.
//
// The address checker and the leak checker share one exit status in their runtime (whichever of
// ASAN_OPTIONS and LSAN_OPTIONS names `exitcode` last sets it for both). Here each ends with the
// `exitcode` of its own variable, so that a status tells an address error from a leak, and both
// from the programs' own error status 1. The undefined-behaviour checker has a runtime and a
// status of its own (UBSAN_OPTIONS) and does not come here.
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// The `exitcode` named in the sanitizer options held in `variable`, or -1 when it names none.
int ExitCodeIn(const char* variable) {
  const char* options = std::getenv(variable);
  int status = -1;
  static constexpr char kName[] = "exitcode=";
  for (const char* at = options; at != nullptr && (at = std::strstr(at, kName)) != nullptr;
       at += sizeof kName - 1) {
    const bool starts_option = at == options || std::strchr(": ,\t", at[-1]) != nullptr;
    if (starts_option)
      status = std::atoi(at + sizeof kName - 1);  // the last one wins, as there
  }
  return status;
}

int address_status = -1;
int leak_status = -1;

void EndWithOwnStatus() {
  // Without an address error reported, the runtime dies for its leak report.
  const int status = __asan_report_present() != 0 ? address_status : leak_status;
  if (status >= 0)
    _exit(status);
}

[[maybe_unused]] const bool registered = [] {
  address_status = ExitCodeIn("ASAN_OPTIONS");
  leak_status = ExitCodeIn("LSAN_OPTIONS");
  __sanitizer_set_death_callback(&EndWithOwnStatus);
  return true;
}();

}  // namespace
