#pragma once

namespace testing_support {

// The processor time this process has used so far, user and system, in seconds.
double ProcessCpuSeconds();

}  // namespace testing_support
