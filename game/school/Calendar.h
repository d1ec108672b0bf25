#pragma once

#include <cstdint>
#include <string>

namespace school {

// One day forward on the school calendar: every February has 28 days, and reaching
// 21 March starts the next school year while the date stays 21 March.
void AdvanceDate(std::int16_t& schoolYear, std::int16_t& month, std::int16_t& day);

// The main window's labels, in plain decimal digits: "1年目", "4月7日".
std::string YearLabel(std::int16_t year);
std::string DateLabel(std::int16_t month, std::int16_t day);

}  // namespace school
